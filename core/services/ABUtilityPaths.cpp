#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>
#include <vector>

#include "core/services/ABUtility.h"
#include "platform/ProgramFolders.h"

namespace {

constexpr size_t kLongestPath = 259;
constexpr size_t kLongestFileName = 512;
constexpr size_t kLargestCopyBuffer = 0xFF00;
constexpr size_t kFallbackCopyBuffer = 10000;

// An open file descriptor, closed when it goes out of scope.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closes now and reports the error number of the close (0 when it worked).
  int Close() {
    const int result = ::close(fd_) == 0 ? 0 : errno;
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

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

// Copies everything from one descriptor to the other; 0 or an error number.
int CopyAll(int from, int to, std::vector<char>& buffer) {
  for (;;) {
    const ssize_t got = ::read(from, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) return 0;
    for (ssize_t done = 0; done < got;) {
      const ssize_t put = ::write(to, buffer.data() + done, got - done);
      if (put < 0) {
        if (errno == EINTR) continue;
        return errno;
      }
      done += put;
    }
  }
}

// Creates a new, empty file beside the target to write the copy into, with
// the permissions a newly created target would get.
int CreateBeside(const std::string& target, std::string& tempPath) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = target + ".kvcopy" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
    const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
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

// The copy is written to a new file beside the target and renamed over it
// only when complete and on disk, so a failed copy leaves the target as it
// was. Copying a file onto itself (under any of its names) is refused.
int CABUtility::CopyFileRaw(const std::string& source, const std::string& target) {
  Fd in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat sourceInfo {};
  if (in.get() < 0 || ::fstat(in.get(), &sourceInfo) != 0) return errno;

  std::error_code ec;
  std::string destination = std::filesystem::weakly_canonical(target, ec).string();
  if (ec) destination = target;
  struct stat targetInfo {};
  const bool targetExists = ::stat(destination.c_str(), &targetInfo) == 0;
  if (targetExists && SameFile(sourceInfo, targetInfo)) return EINVAL;

  std::vector<char> buffer = CopyBuffer(sourceInfo.st_size);
  if (buffer.empty()) return ENOMEM;

  std::string tempPath;
  Fd out(CreateBeside(destination, tempPath));
  if (out.get() < 0) return errno;
  int error = CopyAll(in.get(), out.get(), buffer);
  if (!error && targetExists && ::fchmod(out.get(), targetInfo.st_mode & 07777) != 0) error = errno;
  if (!error && ::fsync(out.get()) != 0) error = errno;
  const int closeError = out.Close();
  if (!error) error = closeError;
  if (!error && ::rename(tempPath.c_str(), destination.c_str()) != 0) error = errno;
  if (error) ::unlink(tempPath.c_str());
  return error;
}
