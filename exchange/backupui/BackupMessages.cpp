/*
 * Builds the texts of the backup and restore message boxes and picks the ones that fit an outcome.
 * Show and ShowAbout load a text by its id, add the path or number converted from UTF-8 to Cp1252,
 * and return the button pressed. The two report methods map an error code to calls of Show.
 */
#include "exchange/backupui/BackupMessages.h"

#include <filesystem>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "resources/StringIds.h"

namespace {

// The failures that concern the book file itself rather than the set.
bool IsBookFailure(BackupError error) {
  // For these errors ReportBackup names the book; the others are not blamed on it.
  return error == BackupError::kSourceMissing || error == BackupError::kSourceUnreadable ||
         error == BackupError::kNameTooLong;
}

}  // namespace

int CBackupMessages::Show(int stringId, long style, const std::string& argument) {
  std::string text;
  theUtility.LoadText(stringId, text);
  // The argument goes in as plain text: a '%' in a path stays a '%'.
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, Cp1252::FromUtf8(argument));
  return theUtility.MessageBoxText(text, style, stringId);
}

int CBackupMessages::ShowAbout(const std::string& subject, int stringId, long style) {
  std::string text;
  theUtility.LoadText(stringId, text);
  // The subject stands before the text with a blank line between, so the text needs no "%s".
  return theUtility.MessageBoxText(Cp1252::FromUtf8(subject) + "\n\n" + text, style, stringId);
}

void CBackupMessages::ReportBackup(BackupError error, const std::string& bookPath, const std::string& basePath) {
  if (error == BackupError::kOk) {
    Show(kMsgBackupDone, wxOK | wxICON_INFORMATION);
    return;
  }
  // At most one of these two conditions holds, so a failure shows one specific box or none before
  // the general one. Only the file name is shown: "/data/my.book" appears as "my.book".
  if (IsBookFailure(error)) Show(kMsgBookNotBackedUp, kErrorStyle, std::filesystem::path(bookPath).filename().string());
  if (error == BackupError::kFreeSpaceUnreadable) Show(kMsgBackupDriveUnreadable, kErrorStyle, basePath);
  Show(kMsgBackupFailed, kErrorStyle);
}

void CBackupMessages::ReportRestore(BackupError error, const std::string& bookName, const std::string& folder) {
  // Unlike a backup, a restore ends with exactly one box, whatever the error.
  switch (error) {
    case BackupError::kOk:
      Show(kMsgRestoreDone, wxOK | wxICON_INFORMATION);
      return;
    case BackupError::kBookTooLarge:
      Show(kMsgRestoreTooLarge, kErrorStyle);
      return;
    case BackupError::kNoRoomToRestore:
      Show(kMsgRestoreNoRoom, kErrorStyle, folder);
      return;
    case BackupError::kFreeSpaceUnreadable:
      Show(kMsgBackupDriveUnreadable, kErrorStyle, folder);
      return;
    case BackupError::kNotAnAddressBook:
      Show(kMsgRestoreNotABook, kErrorStyle, bookName);
      return;
    default:
      // Errors without a case of their own end here, including kWriteFailed, which the progress
      // dialog returns when memory runs out.
      Show(kMsgBookNotRestored, kErrorStyle, bookName);
  }
}
