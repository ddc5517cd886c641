#pragma once

#include <wx/defs.h>

#include <string>

#include "exchange/backup/BackupError.h"

// The message boxes of the backup and restore commands: string-table texts
// with at most one "%s", filled in with a path or a number.
class CBackupMessages {
 public:
  // The style of a box that reports a failure.
  static constexpr long kErrorStyle = wxOK | wxICON_EXCLAMATION;

  // Shows the text of stringId with argument (UTF-8) in place of its "%s";
  // the button chosen, as wxMessageBox returns it.
  static int Show(int stringId, long style, const std::string& argument = std::string());
  // Shows the text of stringId below the line subject (UTF-8), naming what
  // the text speaks of; the button chosen.
  static int ShowAbout(const std::string& subject, int stringId, long style);

  // How a backup of the book at bookPath into the set at basePath ended:
  // "Backup completed successfully!" only for kOk; otherwise the failing
  // step's message, then "An error occured during backup.".
  static void ReportBackup(BackupError error, const std::string& bookPath, const std::string& basePath);
  // How a restore of bookName into folder ended: "The restore process is
  // complete." only for kOk; a book refused before it was written says why
  // (too large, no room, not an address book); any other failure that the
  // book could not be restored.
  static void ReportRestore(BackupError error, const std::string& bookName, const std::string& folder);
};
