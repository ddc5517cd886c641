#pragma once

// The undo books of an address book: they keep what the book's undoable
// edits took away so that Undo can put it back. The undo book of a deletion
// keeps the records of the last deletion; the undo book of a change keeps an
// address changed in a list as it was and as the change left it. A book has
// at most one of each: a new deletion ends both earlier ones, a new change
// only the earlier change, so a change never costs the undo of a deletion.
//
// Undo books live in the "undo" folder of the program's data folder, each
// named by a 64-bit hash of its book's path ("<16 hex digits>.UND" for a
// deletion, ".UNE" for a change), so that an undo book is never the book
// itself nor any other address book (not even one named like an undo book),
// and books whose names differ only in their extension keep apart. An undo
// book is a file of the engine's undo kind, never taken for an address book
// nor an address book for it.
//
// An undo book is committed in the same transaction as the edit it undoes:
// the new undo is built apart ("<name>.new") and then, in the book's batch,
// takes the place of the undo book's content, marked with the book's change
// count; an Undo that gives it back marks it spent in its own commit. So an
// edit that never commits changes no undo, and which undo is the newer is the
// data of those commits (the marks), never whether a file is there. An undo
// book that cannot be used (damaged, of another kind, from an earlier
// version, unreadable, read-only, in a read-only folder) is named to the user
// with its cause, set aside under a dated name when it can be moved, and the
// other one goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "core/store/ABWorkDatabase.h"
#include "kordex/Kordex32.h"
#include "platform/durable/StoreOpener.h"

class CABUndoDatabase : public CABWorkDatabase {
 public:
  static constexpr const char* kFolder = "undo/";
  static constexpr const char* kExtension = ".UND";
  static constexpr const char* kChangeExtension = ".UNE";
  // The name a new undo is built under, after its undo book's own.
  static constexpr const char* kNewSuffix = ".new";
  // What the undo book keeps (the kind its mark names).
  enum class Kind : int32_t { kDeletion = 1, kChange = 2 };
  // Room the undo book's drive must have beyond this many bytes.
  static constexpr uint64_t kMinFreeBytes = 51200;

  // What is found in an undo book's place.
  struct Found {
    enum class State {
      kNone,     // no undo book, or one with nothing to give back
      kUsable,   // an undo book to give back (open, for Undo)
      kTrouble,  // one that could not be used: the user was told why
    };
    State state = State::kNone;
    int64_t sequence = 0;  // kUsable: the higher, the newer
  };

  // The undo book of that kind of the book at bookPath (the same path on
  // every run); false for an empty path.
  static bool UndoPathFor(const std::string& bookPath, std::string& undoPath, Kind kind = Kind::kDeletion);

  // Sets the undo book from the book's path and starts the session; false
  // when a session has already started.
  bool Begin(const std::string& bookPath, Kind kind = Kind::kDeletion);
  Kind GetKind() const { return m_kind; }

  // ---- A new undo (an edit) ------------------------------------------------
  // Makes the undo book in place ready to take a new undo (an empty one is
  // made when there is none; one that cannot be used is named to the user
  // and set aside) and starts the new undo, empty, under its building name.
  // False when the drive lacks room or no undo book can be made.
  bool OpenOrCreate();
  // In the book's open batch: the new undo takes the place of what the undo
  // book kept, marked as the newest undo, committed or dropped with the
  // batch. The new undo is closed first.
  bool JoinTo(CABDatabase& book);
  // Closes and removes the new undo (after the book's batch ended).
  void Discard();

  // ---- Undo ----------------------------------------------------------------
  // Opens the undo book in place through the store opener and says what was
  // found; left open only when kUsable (every address of it readable, of its
  // kind). One that cannot be used is named to the user with its cause and
  // set aside when it can be moved (else left where it is, unused).
  Found Inspect();
  // The sequence of the undo book in place, read as it stands (nothing is
  // set aside, nobody told); -1 when it has nothing to give back or cannot
  // be read.
  int64_t Sequence() const;
  // The open undo book's content turned out damaged: it is closed, set
  // aside and named as Inspect does.
  void Refuse();
  // In the book's open batch: the undo book has given everything back.
  bool SpendIn(CABDatabase& book) const;
  // In the book's open batch: the records of ids (the undo book's own ids)
  // were given back; spent when none is left.
  bool TakeIn(CABDatabase& book, const std::vector<int32_t>& ids) const;

  // True when the drive of the undo books has more than kMinFreeBytes free
  // (their folder is made when missing).
  static bool HasFreeSpace();
  // freeBlocks x blockSize > kMinFreeBytes, computed without overflow.
  static bool IsEnoughSpace(uint64_t freeBlocks, uint64_t blockSize);

  // Deletes the book's undo books when there are any (and any left half
  // built), when the book is closed; anything else found in an undo book's
  // place (a folder) is set aside. False only when that fails.
  static bool DeleteUndoFile(const std::string& bookPath);
  // The same for the book's undo book of one kind.
  static bool DeleteUndoFile(const std::string& bookPath, Kind kind);
  // True when the book has an undo book with anything to give back, or one
  // that Undo has to name (Undo is then offered).
  static bool UndoFileExists(const std::string& bookPath);
  // The same for the book's undo book of that kind. The undo book is read
  // in full (every page checked) only when its file is not as it was at the
  // last read: written since, replaced or removed, by this program or any
  // other; asked again at every idle time, it costs a look at the file.
  static bool Exists(const std::string& bookPath, Kind kind);
  // True when the book's undo book keeps a change.
  static bool KeepsChange(const std::string& bookPath) { return Exists(bookPath, Kind::kChange); }

 private:
  // The undo book as a store of the opener: read by Judge; made empty when
  // make (for a new undo), else never made.
  CStoreOpener::Store AsStore(bool make);
  // Opens the undo book in place through the opener; one found read only is
  // of no use (its mark must be written) and is set aside as well. The user
  // is told what could not be used. When the outcome is open, the undo book
  // is open in this session and m_mark holds its mark.
  CStoreOpener::Outcome OpenInPlace(bool make);
  // The store's reader: opens the undo book at path in this session and
  // judges its bytes (open only when kSound).
  CStoreOpener::Verdict Judge(const std::string& path);
  // Every address of the open undo book and its card marks can be read.
  bool IsWhole();
  // Removes the file at path (a regular file, and the files SQLite keeps
  // beside it) or sets aside anything else there; false when that fails.
  static bool Clear(const std::string& path);

  std::string m_bookPath;
  std::string m_undoPath;
  Kind m_kind = Kind::kDeletion;
  kordex::UndoMark m_mark;
};
