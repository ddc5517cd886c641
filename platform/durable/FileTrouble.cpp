#include "platform/durable/FileTrouble.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Whether this process may use the path so, by its effective rights.
bool MayUse(const std::string& path, int mode) { return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0; }

}  // namespace

namespace FileTroubles {

FileTrouble Diagnose(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return FileTrouble::kNone;
  if (!S_ISREG(info.st_mode)) return FileTrouble::kFolder;
  if (!MayUse(path, R_OK)) return FileTrouble::kUnreadable;
  if (info.st_size == 0) return FileTrouble::kEmpty;
  if (!MayUse(path, W_OK)) return FileTrouble::kReadOnlyFile;
  if (!MayUse(FolderOf(path), W_OK | X_OK)) return FileTrouble::kReadOnlyFolder;
  return FileTrouble::kNone;
}

bool NeedsSettingAside(FileTrouble trouble) {
  return trouble == FileTrouble::kFolder || trouble == FileTrouble::kUnreadable || trouble == FileTrouble::kEmpty ||
         trouble == FileTrouble::kDamaged;
}

bool IsReadOnly(FileTrouble trouble) {
  return trouble == FileTrouble::kReadOnlyFile || trouble == FileTrouble::kReadOnlyFolder;
}

const char* Cause(FileTrouble trouble) {
  switch (trouble) {
    case FileTrouble::kNone:
      break;
    case FileTrouble::kFolder:
      return "could not be read: it is a folder, not a file";
    case FileTrouble::kUnreadable:
      return "could not be read: reading it is not permitted";
    case FileTrouble::kEmpty:
      return "could not be read: it is empty";
    case FileTrouble::kDamaged:
      return "could not be read: it is damaged or is not a file of this program";
    case FileTrouble::kReadOnlyFile:
      return "cannot be written: it is read-only";
    case FileTrouble::kReadOnlyFolder:
      return "cannot be written: its folder is read-only";
  }
  return "";
}

std::string Filled(std::string text, const std::vector<std::string>& values) {
  size_t from = 0;
  for (const std::string& value : values) {
    const size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, value);
    from = at + value.size();
  }
  return text;
}

}  // namespace FileTroubles
