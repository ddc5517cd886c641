#include "core/store/ABClipboardDatabase.h"

#include <limits.h>
#include <sys/stat.h>

#include "core/services/ABUtility.h"
#include "kordex/Kordex32.h"

CABClipboardDatabase::CABClipboardDatabase() {
  // Without the data folder the path stays empty and every use fails.
  char folder[PATH_MAX] = {};
  if (theUtility.GetProgramDir(folder, sizeof folder)) m_workPath = std::string(folder) + kFileName;
}

bool CABClipboardDatabase::BeginSession() { return StartWithoutTables(); }

bool CABClipboardDatabase::OpenOrCreate() { return OpenFile(m_workPath, "") || CreateFile(m_workPath); }

bool CABClipboardDatabase::DeleteTransferFile() {
  bool existed = false;
  return RemoveFile(m_workPath, existed);
}

bool CABClipboardDatabase::IsOwnTransferBook(const std::string& path) {
  // The named file itself must be a regular file, the very file of this
  // program's transfer book, and a book of the engine without a password
  // (opening it must never ask for one).
  struct stat named {}, own {};
  if (::lstat(path.c_str(), &named) != 0 || !S_ISREG(named.st_mode)) return false;
  if (::stat(m_workPath.c_str(), &own) != 0 || named.st_dev != own.st_dev || named.st_ino != own.st_ino) return false;
  return CallEngine(kordex::kOpIsProtected, 0, m_workPath.c_str()) == 0;
}
