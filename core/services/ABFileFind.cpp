/*
 * Reads attribute bits of a path and finds the first matching name in a folder. File-system calls
 * report through error codes, so a folder that cannot be opened gives an empty result.
 */
#include "core/services/ABFileFind.h"

#include <fnmatch.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

int CABFileFind::GetAttributes(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return -1;
  int attributes = fs::is_directory(status) ? 16 : 0;
  if (access(path.c_str(), W_OK) != 0) attributes |= 1;
  const std::string name = fs::path(path).filename().string();
  if (name.size() > 1 && name[0] == '.' && name != "..") attributes |= 2;
  return attributes;
}

CABFileFind::CABFileFind(const std::string& folder, const std::string& pattern) {
  std::error_code ec;
  std::string first;
  for (fs::directory_iterator it(folder.empty() ? "." : folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Directory order is arbitrary, so every entry is read and the smallest name by byte value
    // kept: B.bmp wins over a.bmp.
    if (fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0 && (first.empty() || name < first)) first = name;
  }
  if (first.empty()) return;
  found_ = folder;
  if (!found_.empty() && found_.back() != '/') found_ += '/';
  found_ += first;
}
