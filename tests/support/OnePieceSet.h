#pragma once

#include <gtest/gtest.h>

#include <string>

#include "exchange/backup/BackupSetWriter.h"

// Writes a file as a one-piece backup set at basePath ("<basePath>.001"),
// on a volume that never needs a second disk.
inline void MakeOnePieceSet(const std::string& file, const std::string& basePath) {
  class NoSecondDisk : public IBackupDiskPrompt {
   public:
    bool InsertBackupDisk(int, BackupError) override { return false; }
  };
  CVolumeSpace space;
  NoSecondDisk prompt;
  CBackupSetWriter writer(space, prompt, nullptr);
  ASSERT_EQ(writer.CreateFirstPiece(basePath), BackupError::kOk);
  ASSERT_EQ(writer.BackupFile(file), BackupError::kOk);
}
