#pragma once

// Opens one of the programs' own stores (a book, the settings, the
// printouts, the call log, the reminder file, a note left by a command) and
// says what it found, so that every store meets a file it cannot use in the
// same way and the window layer tells the user one message that names the
// file and the cause (StoreFindings::Cause).
//
// The file system is asked first (Examine): no file, a folder in the file's
// place, a file that may not be read, an empty file, a file that can be read
// but not written, a file whose folder cannot be written. Then the store's
// own reader reads the bytes, for writing where they can be written, and
// says whether they are sound, damaged, or a sound file of another kind (an
// address book, say, where the settings belong).
//
// A file that cannot be used is kept for the user: it is set aside under a
// dated name (CDurableFile::SetAside) and a fresh store is made in its
// place; where it cannot be moved (its folder cannot be written) it is left
// as it is, named, and the program goes on without it. A sound file that
// cannot be written is used read only. A file the reader could not read for
// a passing reason (another program holds it, the disk refused a read) is
// left alone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The marks the programs' SQLite files carry in their header (SQLite's
// application_id), by which a file of one kind is known in the place of
// another.
namespace StoreMarks {
constexpr uint32_t kAddressBook = 0x4B764142;  // "KvAB": books, the call log
constexpr uint32_t kUndoBook = 0x4B765542;     // "KvUB": the undo books of a book
constexpr uint32_t kKeyedFile = 0x4B433430;    // "KC40": the settings, the printouts
}  // namespace StoreMarks

enum class StoreFinding {
  kSound,           // a plain file that can be read and written, its bytes sound
  kMissing,         // no file has the name
  kDamaged,         // the store's reader refused the bytes
  kEmpty,           // the file holds no byte
  kOtherKind,       // sound bytes of another kind of file
  kUnreadable,      // the file may not be read
  kReadOnlyFile,    // the file can be read but not written
  kReadOnlyFolder,  // the folder holding the file cannot be written
  kFolder,          // a folder, or something else that is no plain file, has the name
  kNotRead,         // the bytes could not be read just now (held by another program, a disk error)
};

namespace StoreFindings {

// What the file system says of the file at path, for this process's own
// rights (its effective ids and capabilities): kMissing, kFolder,
// kUnreadable, kEmpty, kReadOnlyFile, kReadOnlyFolder, else kSound.
StoreFinding Examine(const std::string& path);
// Whether the file cannot be used at all, so that it is set aside for a
// fresh one.
bool NeedsSettingAside(StoreFinding found);
// Whether the file can be read but not written.
bool IsReadOnly(StoreFinding found);
// The cause as the user is told it, a phrase that follows the file's name
// ("could not be read: it is a folder, not a file"); empty for kSound and
// kMissing.
const char* Cause(StoreFinding found);
// The mark in the header of the SQLite file at path; 0 when the file holds
// no SQLite header.
uint32_t SqliteMarkOf(const std::string& path);
// A message about a file: the text with its "%s" marks replaced by the
// values in turn (the file's path, the cause, where it was kept).
std::string Filled(std::string text, const std::vector<std::string>& values);

}  // namespace StoreFindings

class CStoreOpener {
 public:
  // What a store's reader made of a file it was given.
  enum class Verdict {
    kSound,
    kDamaged,    // the bytes are not the store's
    kOtherKind,  // the bytes are sound, of another kind of the programs' files
    kNotRead,    // nothing could be said of the bytes (locked, disk error)
  };

  // One store's own steps.
  struct Store {
    // Opens the file at path, for writing when writable, and says what it
    // found; the store is open when it answers kSound.
    std::function<Verdict(const std::string& path, bool writable)> read;
    // Makes and opens a fresh store at path, where no file is; false when it
    // could not. Empty for a store that is never made here (it is then
    // only read).
    std::function<bool(const std::string& path)> make;
    // Moves the unusable file aside, returning where it went, or empty when
    // it could not be moved. Empty for CDurableFile::SetAside.
    std::function<std::string(const std::string& path)> setAside;
    // The marks of the store's own files (StoreMarks): a file whose reader
    // refused it but whose header carries another of the programs' marks is
    // a file of another kind.
    std::vector<uint32_t> marks;
  };

  struct Outcome {
    StoreFinding found = StoreFinding::kSound;
    bool open = false;   // the store is open (read only when found IsReadOnly)
    std::string keptAs;  // where the file found was set aside
    bool leftInPlace = false;  // a file that cannot be used could not be moved: it is as it was, unused
  };

  // Examines the file at path, reads it through the store and, where it
  // cannot be used, sets it aside and makes a fresh store; says what it
  // found and did.
  static Outcome Open(const std::string& path, const Store& store);
  // Sets the file found unusable aside and makes a fresh store in its place.
  static Outcome StartAfresh(const std::string& path, StoreFinding found, const Store& store);

 private:
  static Outcome Read(const std::string& path, StoreFinding found, const Store& store);
  static StoreFinding Refused(const std::string& path, const Store& store);
};
