#pragma once

#include <string>

#include "exchange/backup/BackupDiskPrompt.h"

// Asks the user for the next disk of a backup set, in message boxes with OK
// (try again) and Cancel (give up). A "disk" is whatever volume is mounted
// at the set's folder when the user answers OK.
class CBackupDiskPrompts : public IBackupDiskPrompt, public IRestoreDiskPrompt {
 public:
  // The set's base path, named when its volume's space cannot be read.
  void SetBasePath(const std::string& basePath) { basePath_ = basePath; }

  bool InsertBackupDisk(int pieceNumber, BackupError reason) override;
  // A missing piece is asked for; a piece that is not the one wanted gets
  // the invalid-disk message.
  bool InsertRestoreDisk(int pieceNumber, BackupError reason) override;

 private:
  std::string basePath_;
};
