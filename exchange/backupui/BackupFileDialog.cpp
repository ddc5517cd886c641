/*
 * Lets the user name a backup set and starts it. The constructor puts the backup command's own
 * texts on a standard save dialog. After OK, OnFileNameOK reduces the chosen name to the base path
 * and has the writer create the first piece, turning each failure into a message and a refusal.
 */
#include "exchange/backupui/BackupFileDialog.h"

#include <filesystem>

#include "core/services/WindowText.h"
#include "core/ui/FileChooserText.h"
#include "exchange/backup/BackupLayout.h"
#include "exchange/backup/BackupSetWriter.h"
#include "exchange/backupui/BackupMessages.h"
#include "exchange/backupui/FileDialogText.h"
#include "resources/StringIds.h"

CBackupFileDialog::CBackupFileDialog(wxWindow* parent, const std::string& folder, const std::string& name)
    : wxFileDialog(parent, CFileDialogText::Title(), wxString::FromUTF8(folder), wxString::FromUTF8(name),
                   CFileDialogText::Wildcard(kStrBackupFilter), wxFD_SAVE | wxFD_OVERWRITE_PROMPT) {
  FileChooserText::SetAcceptButton(*this, WindowTableText(kStrBackupButton));
  FileChooserText::SetFolderLabel(*this, WindowTableText(kStrBackupFolderLabel));
  FileChooserText::SetTypeLabel(*this, WindowTableText(kStrBackupTypeLabel));
  FileChooserText::SelectWholeName(*this);
}

bool CBackupFileDialog::OnFileNameOK(CBackupSetWriter& writer) {
  const std::filesystem::path chosen(GetPath().utf8_string());
  const std::string extension = chosen.extension().string();
  // Whatever follows the last dot counts as the extension, so "my.book" is refused, while "ABBACK"
  // and "ABBACK.001" pass.
  if (!extension.empty() && extension != kFirstPieceExtension) {
    CBackupMessages::Show(kMsgBackupExtension, CBackupMessages::kErrorStyle);
    return true;
  }
  // Calling replace_extension without an argument removes the extension, here from a copy:
  // "/media/ABBACK.001" becomes "/media/ABBACK".
  basePath_ = (extension.empty() ? chosen : std::filesystem::path(chosen).replace_extension()).string();
  switch (writer.CreateFirstPiece(basePath_)) {
    case BackupError::kOk:
      return false;
    case BackupError::kFreeSpaceUnreadable:
      // Two boxes: the first names the path whose free space could not be read, the second says
      // that the backup cannot start.
      CBackupMessages::Show(kMsgBackupDriveUnreadable, CBackupMessages::kErrorStyle, basePath_);
      CBackupMessages::Show(kMsgBackupNoRoomToStart, CBackupMessages::kErrorStyle);
      return true;
    case BackupError::kTargetTooSmall:
      CBackupMessages::Show(kMsgBackupNoRoomToStart, CBackupMessages::kErrorStyle);
      return true;
    default:
      // Any other failure is reported with the file name of piece 1, not with the base path.
      CBackupMessages::Show(kMsgBackupTargetUnopenable, CBackupMessages::kErrorStyle,
                            CBackupLayout::PieceName(basePath_, 1));
      return true;
  }
}
