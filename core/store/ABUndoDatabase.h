#pragma once

// The undo book of an address book: it keeps what the book's last undoable
// edit took away so that Undo can put it back: the records of a deletion,
// or an address changed in a list as it was and as the change left it.
// Undo books live in the "undo" folder of the program's data folder, each
// named by a 64-bit hash of its book's path ("<16 hex digits>.UND" after a
// deletion, ".UNE" after a change), so that an undo book is never the book
// itself nor any other address book (not even one named like an undo book),
// and books whose names differ only in their extension keep apart. A book
// has at most one undo book: a new one of either kind ends the other.

#include <cstdint>
#include <string>

#include "core/store/ABWorkDatabase.h"

class CABUndoDatabase : public CABWorkDatabase {
 public:
  static constexpr const char* kFolder = "undo/";
  static constexpr const char* kExtension = ".UND";
  static constexpr const char* kChangeExtension = ".UNE";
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
  // Starts a new, empty undo book, deleting the book's earlier one (of
  // either kind) first; false when the drive lacks room or the engine
  // refuses.
  bool OpenOrCreate();
  // Opens the existing undo book (for Undo).
  bool Open();
  // True when the drive of the undo books has more than kMinFreeBytes free
  // (their folder is made when missing).
  static bool HasFreeSpace();
  // freeBlocks x blockSize > kMinFreeBytes, computed without overflow.
  static bool IsEnoughSpace(uint64_t freeBlocks, uint64_t blockSize);

  // Deletes the book's undo book when there is one; false only when that fails.
  static bool DeleteUndoFile(const std::string& bookPath);
  // True when the book has an undo book (Undo is then possible).
  static bool UndoFileExists(const std::string& bookPath);
  // True when the book's undo book keeps a change.
  static bool KeepsChange(const std::string& bookPath);

 private:
  static bool Exists(const std::string& bookPath, Kind kind);

  std::string m_bookPath;
};
