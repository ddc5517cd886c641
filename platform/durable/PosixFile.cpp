#include "platform/durable/PosixFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

CPosixFile::~CPosixFile() { Close(); }

CPosixFile::CPosixFile(CPosixFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

CPosixFile& CPosixFile::operator=(CPosixFile&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

CPosixFile CPosixFile::OpenForReading(const std::string& path) {
  // Non-blocking, so that a named pipe in place of a file cannot stall the
  // open; it is refused below like any file that is not a regular file.
  CPosixFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  struct stat info;
  if (file.IsOpen() && (::fstat(file.fd_, &info) != 0 || !S_ISREG(info.st_mode))) file.Close();
  return file;
}

std::optional<uint64_t> CPosixFile::Size() const {
  struct stat info;
  if (::fstat(fd_, &info) != 0) return std::nullopt;
  return static_cast<uint64_t>(info.st_size);
}

bool CPosixFile::ReadAt(uint64_t offset, void* buffer, size_t size) const {
  auto* bytes = static_cast<char*>(buffer);
  while (size > 0) {
    const ssize_t got = ::pread(fd_, bytes, size, static_cast<off_t>(offset));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
    offset += static_cast<uint64_t>(got);
  }
  return true;
}

ptrdiff_t CPosixFile::Read(void* buffer, size_t size) {
  for (;;) {
    const ssize_t got = ::read(fd_, buffer, size);
    if (got >= 0 || errno != EINTR) return got;
  }
}

bool CPosixFile::WriteAll(const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd_, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

bool CPosixFile::Sync() { return ::fsync(fd_) == 0; }

bool CPosixFile::Close() {
  if (fd_ < 0) return true;
  const int fd = std::exchange(fd_, -1);
  return ::close(fd) == 0;
}
