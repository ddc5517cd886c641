/*
 * Opens a file or folder just long enough to fsync it, reporting a failure of either step as
 * false.
 */
#include "platform/sqlite/FileSync.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace {

bool SyncOpened(const std::string& path, int flags) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

}  // namespace

bool SyncFile(const std::string& path) { return SyncOpened(path, O_RDONLY); }

bool SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare name such as "book" has an empty parent path, so "." is flushed.
  return SyncOpened(folder.empty() ? "." : folder, O_RDONLY | O_DIRECTORY);
}
