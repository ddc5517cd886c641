#pragma once

// How the backup and restore ask the user for the room or the file of a
// set's next piece in the set's folder ("Piece #%s of the backup belongs in
// the folder of the first piece."). The commands implement these with their
// message boxes; a "disk" is whatever volume is then found at the set's
// folder.

#include "exchange/backup/BackupError.h"

class IBackupDiskPrompt {
 public:
  virtual ~IBackupDiskPrompt() = default;
  // Piece `pieceNumber` needs a disk with more room: kDiskFull, or
  // kFreeSpaceUnreadable when the volume's space could not be read (the
  // command then shows that first). True for OK (try again), false for
  // Cancel (the backup ends).
  virtual bool InsertBackupDisk(int pieceNumber, BackupError reason) = 0;
};

class IRestoreDiskPrompt {
 public:
  virtual ~IRestoreDiskPrompt() = default;
  // Piece `pieceNumber` is not usable: kPieceMissing, kNotABackup (no
  // signature), kWrongPiece (another piece number) or kPieceTruncated.
  // True to try again, false to abandon the restore.
  virtual bool InsertRestoreDisk(int pieceNumber, BackupError reason) = 0;
};
