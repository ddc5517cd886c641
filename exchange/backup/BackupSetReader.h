#pragma once

// Reads a backup set back into a book file. The chosen file is piece 1;
// later pieces are found beside it by number (base.002, ...) and asked for
// while they are missing or are not the right piece. Every piece is outside
// input: heads, numbers, tails and lengths are checked before they are used,
// and the data of all pieces must add up to exactly the stream length that
// piece 1 gives.
//
// A set restores only a file named as an address book, never one of the
// program's own files. Before anything is written the stream is expanded
// once without output, which bounds the book's size (a crafted stream
// expands to a hundred times its length) and tells how much room it needs;
// then it is expanded under a temporary name, checked to open as an address
// book, and only then replaces a file of its name.
//
//   kClosed --Open ok--> kOpen --RestoreInto--> kDone
//      |
//      +--Open fails--> kClosed (Open may be called again)

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "exchange/backup/BackupDiskPrompt.h"
#include "exchange/backup/BackupError.h"
#include "exchange/backup/BackupProgress.h"
#include "exchange/backup/BookFileCheck.h"
#include "exchange/backup/VolumeSpace.h"
#include "platform/durable/PosixFile.h"

class CBackupSetReader {
 public:
  // The most a restored book may hold: twice what the engine's largest book
  // (its most records, each at its largest) takes.
  static constexpr uint64_t kLargestBook =
      2 * uint64_t{kMaxBookRecords} * (kAddrRecSize + kAddrRecExtSize + kCardMarksRecSize);

  // progress may be null; space tells the target's free room, check whether
  // the expanded file is an address book.
  CBackupSetReader(IRestoreDiskPrompt& prompt, IBackupProgress* progress, IVolumeSpace& space,
                   const IBookFileCheck& check);

  // Opens piece 1 for reading only and reads its head and tail. kNotABackup
  // when it lacks the signature, kNotABookName when the set holds a file
  // that is not named as an address book.
  BackupError Open(const std::string& piecePath);
  // The file name the set restores, without any folder (valid after Open,
  // also when it gave kNotABookName).
  const std::string& BookName() const { return bookName_; }
  // Restores the book as folder/BookName().
  BackupError RestoreInto(const std::string& folder);

 private:
  enum class State { kClosed, kOpen, kDone };
  void MoveTo(State next);

  BackupError ReadHead();
  BackupError ReadEarlierHead();
  BackupError ReadFirstTail();
  // Collects the stream of all pieces (ReadPieces).
  BackupError ReadPieces(std::vector<uint8_t>& stream);
  BackupError ReadSinglePiece(std::vector<uint8_t>& stream);
  BackupError ReadLaterPieces(std::vector<uint8_t>& stream);
  // Reads the open later piece `number`; sets `last` when it ends the set.
  BackupError ReadLaterPiece(int number, std::vector<uint8_t>& stream, bool& last);
  // Opens piece `number`, asking for it until it is usable or the user
  // gives up.
  BackupError OpenNextRestorePiece(int number);
  BackupError TryPiece(const std::string& path, int number);
  BackupError AppendData(uint64_t from, uint64_t to, std::vector<uint8_t>& stream);
  BackupError ExpandInto(const std::vector<uint8_t>& stream, const std::string& path);
  // The size the stream expands to, refused above kLargestBook.
  BackupError MeasureBook(const std::vector<uint8_t>& stream, uint64_t& size) const;
  BackupError CheckRoom(const std::string& path, uint64_t size) const;

  // The open piece holds the signature at `offset` (CheckBackupSignature).
  bool CheckBackupSignature(uint64_t offset) const;
  // The number in the field of `size` bytes at `offset`.
  std::optional<uint64_t> ReadNumber(uint64_t offset, size_t size) const;

  IRestoreDiskPrompt& prompt_;
  IBackupProgress* progress_;
  IVolumeSpace& space_;
  const IBookFileCheck& check_;
  State state_ = State::kClosed;
  std::string firstPiecePath_;
  CPosixFile piece_;
  uint64_t pieceSize_ = 0;
  std::string bookName_;
  uint64_t streamLength_ = 0;
  uint64_t dataOffset_ = 0;
  // Piece 1's tail: 1 for a set of one piece, else the next piece's number.
  int firstTail_ = 0;
};
