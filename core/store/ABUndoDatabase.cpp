#include "core/store/ABUndoDatabase.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include <cstdio>

#include "platform/ProgramFolders.h"

namespace {

// The 64-bit FNV-1a hash of a text: the same on every run and build.
uint64_t StableHash(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
  return hash;
}

std::string UndoFolder() { return ProgramFolders::DataDir() + CABUndoDatabase::kFolder; }

}  // namespace

bool CABUndoDatabase::UndoPathFor(const std::string& bookPath, std::string& undoPath, Kind kind) {
  if (bookPath.empty()) return false;
  char name[17];
  std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(StableHash(bookPath)));
  undoPath = UndoFolder() + name + (kind == Kind::kChange ? kChangeExtension : kExtension);
  return true;
}

bool CABUndoDatabase::Begin(const std::string& bookPath, Kind kind) {
  std::string undoPath;
  if (!UndoPathFor(bookPath, undoPath, kind) || !StartWithoutTables()) return false;
  m_workPath = undoPath;
  m_bookPath = bookPath;
  return true;
}

bool CABUndoDatabase::OpenOrCreate() {
  return HasFreeSpace() && DeleteUndoFile(m_bookPath) && CreateFile(m_workPath);
}

bool CABUndoDatabase::Open() { return OpenFile(m_workPath, ""); }

bool CABUndoDatabase::HasFreeSpace() {
  const std::string folder = UndoFolder();
  struct statvfs info {};
  return ProgramFolders::EnsureDir(folder) && ::statvfs(folder.c_str(), &info) == 0 &&
         IsEnoughSpace(info.f_bavail, info.f_frsize);
}

bool CABUndoDatabase::IsEnoughSpace(uint64_t freeBlocks, uint64_t blockSize) {
  // freeBlocks * blockSize > kMinFreeBytes exactly when freeBlocks exceeds
  // the whole number of blocks that kMinFreeBytes holds.
  return blockSize > 0 && freeBlocks > kMinFreeBytes / blockSize;
}

bool CABUndoDatabase::DeleteUndoFile(const std::string& bookPath) {
  for (const Kind kind : {Kind::kDeletion, Kind::kChange}) {
    std::string undoPath;
    bool existed = false;
    if (UndoPathFor(bookPath, undoPath, kind) && !RemoveFile(undoPath, existed) && existed) return false;
  }
  return true;
}

bool CABUndoDatabase::Exists(const std::string& bookPath, Kind kind) {
  std::string undoPath;
  struct stat info {};
  return UndoPathFor(bookPath, undoPath, kind) && ::stat(undoPath.c_str(), &info) == 0;
}

bool CABUndoDatabase::UndoFileExists(const std::string& bookPath) {
  return Exists(bookPath, Kind::kDeletion) || Exists(bookPath, Kind::kChange);
}

bool CABUndoDatabase::KeepsChange(const std::string& bookPath) { return Exists(bookPath, Kind::kChange); }
