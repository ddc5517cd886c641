/*
 * Turns the engine's requests for another disk into message boxes, and the button pressed into
 * true to go on or false to give up.
 */
#include "exchange/backupui/BackupDiskPrompts.h"

#include <wx/defs.h>

#include "exchange/backupui/BackupMessages.h"
#include "resources/StringIds.h"

namespace {

constexpr long kDiskStyle = wxOK | wxCANCEL | wxICON_INFORMATION;

bool AskForDisk(int pieceNumber) {
  return CBackupMessages::Show(kMsgInsertBackupDisk, kDiskStyle, std::to_string(pieceNumber)) == wxOK;
}

}  // namespace

bool CBackupDiskPrompts::InsertBackupDisk(int pieceNumber, BackupError reason) {
  // This box only informs and its result is not used; the answer comes from the disk question that
  // follows.
  if (reason == BackupError::kFreeSpaceUnreadable)
    CBackupMessages::Show(kMsgBackupDriveUnreadable, wxOK | wxICON_EXCLAMATION, basePath_);
  return AskForDisk(pieceNumber);
}

bool CBackupDiskPrompts::InsertRestoreDisk(int pieceNumber, BackupError reason) {
  // Only this question names the piece number; the other reasons share one text without it.
  if (reason == BackupError::kPieceMissing) return AskForDisk(pieceNumber);
  return CBackupMessages::Show(kMsgInvalidBackupDisk, kDiskStyle) == wxOK;
}
