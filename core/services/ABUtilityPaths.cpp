#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <vector>

#include "core/services/ABUtility.h"
#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "platform/durable/PosixFile.h"

namespace {

constexpr size_t kLongestPath = 259;
constexpr size_t kLongestFileName = 512;
constexpr size_t kLargestCopyBuffer = 0xFF00;
constexpr size_t kFallbackCopyBuffer = 10000;

// A buffer as large as the file but no larger than the chunk size; a smaller
// one when memory is short; empty when none can be had.
std::vector<char> CopyBuffer(off_t fileSize) {
  const size_t wanted = std::min(kLargestCopyBuffer, static_cast<size_t>(std::max<off_t>(fileSize, 1)));
  for (const size_t size : {wanted, std::min(wanted, kFallbackCopyBuffer)}) {
    try {
      return std::vector<char>(size);
    } catch (const std::bad_alloc&) {
    }
  }
  return {};
}

// Copies everything from the source into the new file; 0 or an error number.
int CopyAll(CPosixFile& from, CDurableFile& to, std::vector<char>& buffer) {
  for (;;) {
    const ptrdiff_t got = from.Read(buffer.data(), buffer.size());
    if (got < 0) return errno;
    if (got == 0) return 0;
    if (!to.Write(buffer.data(), static_cast<size_t>(got))) return errno;
  }
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

bool CABUtility::GetProgramDir(char* buffer, size_t size) const {
  if (size == 0) return false;
  const std::string dir = ProgramFolders::DataDir();
  ProgramFolders::EnsureDir(dir);
  buffer[0] = '\0';
  StrCatBounded(buffer, dir.c_str(), size);
  return dir.size() < size;
}

bool CABUtility::IsValidPath(std::string& path) {
  if (path.empty() || path.size() > kLongestPath) return false;
  if (path.find_first_of("?<>\"|") != std::string::npos || path.find("//") != std::string::npos) return false;
  if (path.back() != '/') path += '/';
  return true;
}

bool CABUtility::IsValidFileName(const std::string& name) {
  return name.find_first_of("?\"<>*:\\/|") == std::string::npos && name.size() <= kLongestFileName;
}

bool CABUtility::IsExistingFolder(std::string& path) {
  std::error_code ec;
  return IsValidPath(path) && std::filesystem::is_directory(path, ec);
}

void CABUtility::SplitPath(const std::string& path, std::string& folder, std::string& name, std::string& extension) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return;
  folder = path.substr(0, slash + 1);
  const std::string file = path.substr(slash + 1);
  const size_t dot = file.rfind('.');
  if (dot == std::string::npos || path.size() >= 256) {
    name = file;
    extension.clear();
  } else {
    name = file.substr(0, dot);
    extension = file.substr(dot);
  }
}

// The copy is written through a durable file, so it replaces the target
// (keeping the target's permissions) only when complete and on disk, and a
// failed copy leaves the target as it was. Copying a file onto itself (under
// any of its names) is refused.
int CABUtility::CopyFileRaw(const std::string& source, const std::string& target, CopyOnto onto) {
  errno = 0;
  CPosixFile in = CPosixFile::OpenForReading(source);
  struct stat sourceInfo {};
  if (!in.IsOpen() || ::fstat(in.Descriptor(), &sourceInfo) != 0) return errno ? errno : EINVAL;

  std::error_code ec;
  std::string destination = std::filesystem::weakly_canonical(target, ec).string();
  if (ec) destination = target;
  struct stat targetInfo {};
  if (::stat(destination.c_str(), &targetInfo) == 0 && SameFile(sourceInfo, targetInfo)) return EINVAL;

  std::vector<char> buffer = CopyBuffer(sourceInfo.st_size);
  if (buffer.empty()) return ENOMEM;

  CDurableFile out(destination);
  if (!out.Create()) return errno;
  const int error = CopyAll(in, out, buffer);
  if (error) {
    out.Abandon();
    return error;
  }
  if (onto == CopyOnto::kReplace) return out.Commit() ? 0 : errno;
  switch (out.CommitNew()) {
    case CDurableFile::Published::kDone: return 0;
    case CDurableFile::Published::kExists: return EEXIST;
    case CDurableFile::Published::kFailed: break;
  }
  return errno ? errno : EIO;
}
