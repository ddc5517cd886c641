/*
 * Reports the bytes still free to an ordinary user on the file system that holds a path's folder,
 * as statvfs gives them.
 */
#include "exchange/backup/VolumeSpace.h"

#include <sys/statvfs.h>

#include "exchange/backup/BackupLayout.h"

std::optional<uint64_t> CVolumeSpace::FreeBytes(const std::string& path) {
  struct statvfs info;
  if (::statvfs(GetPathRoot(path).c_str(), &info) != 0) return std::nullopt;
  // f_bavail counts blocks of f_frsize bytes; widening it first keeps the product in 64 bits.
  return static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
}

std::string CVolumeSpace::GetPathRoot(const std::string& path) { return CBackupLayout::FolderPart(path); }
