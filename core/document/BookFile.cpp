/*
 * Answers questions about paths with calls that report failure by code, so a path that cannot be
 * examined yields itself or false.
 */
#include "core/document/BookFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace BookFile {

std::string FullPath(const std::string& path) {
  std::error_code ec;
  // weakly_canonical also accepts a path whose last parts do not exist, so a file not yet made
  // gets a full path too.
  std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
  return ec ? path : full.string();
}

bool IsReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return false;
  // The permission bits first: a process run as root may write any file.
  return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0;
}

bool IsSameFile(const std::string& a, const std::string& b) {
  struct stat infoA {}, infoB {};
  return ::stat(a.c_str(), &infoA) == 0 && ::stat(b.c_str(), &infoB) == 0 && infoA.st_dev == infoB.st_dev &&
         infoA.st_ino == infoB.st_ino;
}

}  // namespace BookFile
