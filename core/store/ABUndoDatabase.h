#pragma once

// The undo books of an address book: they keep what the book's undoable
// edits took away so that Undo can put it back. The undo book of a deletion
// keeps the records of the last deletion; the undo book of a change keeps an
// address changed in a list as it was and as the change left it. A book has
// at most one of each: a new deletion ends both earlier ones, a new change
// only the earlier change, so a change never costs the undo of a deletion,
// and a change's undo book, when there is one, is the newer of the two.
//
// Undo books live in the "undo" folder of the program's data folder, each
// named by a 64-bit hash of its book's path ("<16 hex digits>.UND" for a
// deletion, ".UNE" for a change), so that an undo book is never the book
// itself nor any other address book (not even one named like an undo book),
// and books whose names differ only in their extension keep apart.
//
// An undo book is written whole: it is built under a name of its own
// ("<name>.new") and only then put in place of the earlier one, so that a
// crash leaves the earlier undo book or the new one, never one half made.
// One that cannot be read is set aside under a dated name, and the user is
// told where it is kept.

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/ABWorkDatabase.h"

class CABUndoDatabase : public CABWorkDatabase {
 public:
  static constexpr const char* kFolder = "undo/";
  static constexpr const char* kExtension = ".UND";
  static constexpr const char* kChangeExtension = ".UNE";
  // The name an undo book is built under, after its own.
  static constexpr const char* kNewSuffix = ".new";
  // What the undo book keeps.
  enum class Kind { kDeletion, kChange };
  // Room the undo book's drive must have beyond this many bytes.
  static constexpr uint64_t kMinFreeBytes = 51200;

  // The undo book of that kind of the book at bookPath (the same path on
  // every run); false for an empty path.
  static bool UndoPathFor(const std::string& bookPath, std::string& undoPath, Kind kind = Kind::kDeletion);

  // Sets the undo book from the book's path and starts the session; false
  // when a session has already started.
  bool Begin(const std::string& bookPath, Kind kind = Kind::kDeletion);
  // Starts a new, empty undo book under its building name; the book's
  // earlier one stays in place until Publish. False when the drive lacks
  // room or the engine refuses.
  bool OpenOrCreate();
  // Closes the new undo book and puts it in place of the earlier one of its
  // kind, which it replaces whole (a deletion's also ends the book's undo
  // book of a change). False when it could not be put in place; it is then
  // gone and the earlier one stays.
  bool Publish();
  // Closes and removes the new undo book; the earlier one stays.
  void Discard();
  // Opens the undo book in place (for Undo).
  bool Open();
  Kind GetKind() const { return m_kind; }
  // After Open failed: whether the file in place is no readable book (a
  // folder, bytes of something else, a damaged book), rather than one that
  // cannot be opened now.
  bool IsUnreadable() const;
  // The undo book in place, which cannot be read, moved to a free dated name
  // beside it and the user told where it is kept; false when it could not be
  // moved (it is then left where it is).
  bool SetAside();

  // The undo book of a deletion: its ledger (UndoLedger), added last, names
  // the deleted addresses' ids in the book.
  bool AddLedger(const std::vector<int32_t>& ids);
  // The ids the open undo book's ledger names (none for an undo book made
  // without one); false when its last record cannot be read or its ledger
  // is damaged.
  bool ReadLedger(std::vector<int32_t>& ids);

  // True when the drive of the undo books has more than kMinFreeBytes free
  // (their folder is made when missing).
  static bool HasFreeSpace();
  // freeBlocks x blockSize > kMinFreeBytes, computed without overflow.
  static bool IsEnoughSpace(uint64_t freeBlocks, uint64_t blockSize);

  // Deletes the book's undo books when there are any (and any left half
  // built); anything else found in an undo book's place (a folder) is set
  // aside. False only when that fails.
  static bool DeleteUndoFile(const std::string& bookPath);
  // The same for the book's undo book of one kind.
  static bool DeleteUndoFile(const std::string& bookPath, Kind kind);
  // True when the book has an undo book (Undo is then possible).
  static bool UndoFileExists(const std::string& bookPath);
  // True when the book's undo book of that kind is there.
  static bool Exists(const std::string& bookPath, Kind kind);
  // True when the book's undo book keeps a change.
  static bool KeepsChange(const std::string& bookPath) { return Exists(bookPath, Kind::kChange); }

 private:
  // Moves what is at path to a dated name and tells the user; false when it
  // could not be moved.
  static bool SetAsideAt(const std::string& path);
  // Removes the file at path (a regular file, and the files SQLite keeps
  // beside it) or sets aside anything else there; false when that fails.
  static bool Clear(const std::string& path);

  std::string m_bookPath;
  std::string m_undoPath;
  Kind m_kind = Kind::kDeletion;
};
