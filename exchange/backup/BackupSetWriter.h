#pragma once

// Writes one book file as a backup set. The backup command first makes
// piece 1 (when the user has chosen the target, so that a target that
// cannot be written or has no room is refused at once), then closes the
// book and writes the set.
//
// The compressed stream goes into the current piece while the volume has
// room for it and the piece's tail; otherwise the piece is filled up to the
// volume's free space, closed with the next piece's number, and the user is
// asked for a disk with room for all the rest plus 1000 bytes, so a set
// written here has at most two pieces. Each piece is written under a
// temporary name and put in place when complete; a failed backup leaves no
// unfinished piece behind.
//
//   kIdle --CreateFirstPiece ok--> kPieceOpen --BackupFile ok--> kFinished
//     |                               |
//     +--CreateFirstPiece fails--> kFailed <--BackupFile fails--+

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/durable/DurableFile.h"
#include "exchange/backup/BackupDiskPrompt.h"
#include "exchange/backup/BackupError.h"
#include "exchange/backup/BackupProgress.h"
#include "exchange/backup/VolumeSpace.h"

class CBackupSetWriter {
 public:
  // A target volume must have more than this free to start a backup.
  static constexpr uint64_t kMinFreeToStart = 1024;
  // A new disk must hold the rest of the set and this much more.
  static constexpr uint64_t kSpareOnNewDisk = 1000;

  // progress may be null.
  CBackupSetWriter(IVolumeSpace& space, IBackupDiskPrompt& prompt, IBackupProgress* progress);

  // Makes piece 1 of the set at basePath (piece basePath.001).
  BackupError CreateFirstPiece(const std::string& basePath);
  // Compresses the book into the set begun by a successful
  // CreateFirstPiece; kOk when every piece is in place.
  BackupError BackupFile(const std::string& bookPath);
  // Pieces the set has so far.
  int PieceCount() const { return pieceNumber_; }

 private:
  enum class State { kIdle, kPieceOpen, kFinished, kFailed };
  void MoveTo(State next);
  BackupError Fail(BackupError error);

  BackupError WriteSet(const std::string& bookPath);
  BackupError CompressBook(const std::string& bookPath, std::vector<uint8_t>& stream);
  BackupError WriteFirstHead(const std::string& bookName, uint64_t streamLength);
  // Spreads the stream over the current piece and, when it lacks room, a
  // new one.
  BackupError WriteStream(const std::vector<uint8_t>& stream);
  // Closes the current piece with the next number as its tail, waits for a
  // disk with room for `needed` more bytes and starts the next piece.
  BackupError OpenNextBackupPiece(uint64_t needed);
  // True when the set's volume has more than `needed` bytes free; keeps
  // the free byte count (none when the system cannot tell).
  bool HasFreeSpace(uint64_t needed);
  // Why the last HasFreeSpace failed: kDiskFull or kFreeSpaceUnreadable.
  BackupError SpaceShortage() const;
  BackupError StartPiece();
  BackupError WriteToPiece(const uint8_t* data, size_t size);
  BackupError WriteToPiece(const std::string& bytes);
  BackupError FinishSet();

  IVolumeSpace& space_;
  IBackupDiskPrompt& prompt_;
  IBackupProgress* progress_;
  State state_ = State::kIdle;
  std::string basePath_;
  int pieceNumber_ = 0;
  std::unique_ptr<CDurableFile> piece_;
  std::optional<uint64_t> freeBytes_;
};
