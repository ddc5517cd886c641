/*
 * Lets the user pick a backup file and decides, once the dialog has closed with OK, whether the
 * pick is usable. The reader tries to open the file and its result code drives the decision:
 * acceptance returns false, while refusal shows a message and returns true. A file the reader does
 * not recognise still passes when its name matches the default backup name.
 */
#include "exchange/backupui/RestoreFileDialog.h"

#include <filesystem>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "core/ui/FileChooserText.h"
#include "core/ui/FileWildcard.h"
#include "exchange/backup/BackupSetReader.h"
#include "exchange/backupui/BackupMessages.h"
#include "exchange/backupui/FileDialogText.h"
#include "resources/StringIds.h"

namespace {

// An earlier backup is known only by its name: ABBACK with any extension.
bool HasEarlierBackupName(const std::filesystem::path& path) {
  std::string defaultName;
  theUtility.LoadText(kStrBackupDefaultName, defaultName);
  return CompareNoCase1252(path.stem().string().c_str(), defaultName.c_str()) == 0;
}

}  // namespace

CRestoreFileDialog::CRestoreFileDialog(wxWindow* parent, const std::string& folder, const std::string& name)
    : wxFileDialog(parent, CFileDialogText::Title(), wxString::FromUTF8(folder), wxString::FromUTF8(name),
                   CaseBlindWildcard(CFileDialogText::Wildcard(kStrRestoreFilter)), wxFD_OPEN | wxFD_FILE_MUST_EXIST) {
  FileChooserText::SetAcceptButton(*this, WindowTableText(kStrRestoreButton));
}

bool CRestoreFileDialog::OnFileNameOK(CBackupSetReader& reader) {
  const std::string path = GetPath().utf8_string();
  // Cleared on each check, so a later pick does not keep the answer of an earlier one.
  earlier_ = false;
  switch (reader.Open(path)) {
    case BackupError::kOk:
      return false;
    case BackupError::kBackupUnopenable:
      CBackupMessages::Show(kMsgRestoreUnopenable, CBackupMessages::kErrorStyle, path);
      return true;
    case BackupError::kNotABackup:
      // Only the stem counts: with the default name ABBACK, abback.001 passes, while abback1.001
      // goes on to the refusal below.
      earlier_ = HasEarlierBackupName(path);
      if (earlier_) return false;
      break;
    case BackupError::kNotABookName:
      CBackupMessages::Show(kMsgRestoreNotABookName, CBackupMessages::kErrorStyle, reader.BookName());
      return true;
    default:
      // A signature followed by fields that do not hold together.
      break;
  }
  CBackupMessages::Show(kMsgNotABackupFile, CBackupMessages::kErrorStyle);
  return true;
}
