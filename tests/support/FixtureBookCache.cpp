#include "tests/support/FixtureBookCache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path CacheFolder() {
  const char* chosen = std::getenv("KELVOR_FIXTURE_CACHE");
  return (chosen && *chosen) ? fs::path(chosen) : fs::path(KV_FIXTURE_CACHE_DIR);
}

// Holds an exclusive lock on the cache folder's lock file while alive.
class CacheLock {
 public:
  explicit CacheLock(const fs::path& folder) {
    const std::string path = (folder / ".lock").string();
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + path);
    while (::flock(fd_, LOCK_EX) != 0) {
      if (errno != EINTR) {
        const int error = errno;
        ::close(fd_);
        throw std::system_error(error, std::generic_category(), "cannot lock " + path);
      }
    }
  }
  ~CacheLock() { ::close(fd_); }  // closing releases the lock
  CacheLock(const CacheLock&) = delete;
  CacheLock& operator=(const CacheLock&) = delete;

 private:
  int fd_ = -1;
};

// A cached book is current when it is newer than the running test program.
bool IsCurrent(const fs::path& book) {
  std::error_code ec;
  const auto made = fs::last_write_time(book, ec);
  if (ec) return false;
  const auto program = fs::last_write_time("/proc/self/exe", ec);  // follows the link to the program
  return ec || made >= program;
}

}  // namespace

std::string FixtureBookCache::Get(const std::string& name,
                                  const std::function<void(const std::string& path)>& build) {
  const fs::path folder = CacheFolder();
  fs::create_directories(folder);
  const fs::path book = folder / name;
  CacheLock lock(folder);
  if (IsCurrent(book)) return book.string();

  // Make the book under a name of its own and move it into place only once
  // complete, so a crashed or failed build never leaves a usable-looking file.
  const fs::path building = folder / (name + ".building-" + std::to_string(::getpid()));
  fs::remove(building);
  const bool failedBefore = ::testing::Test::HasFailure();
  try {
    build(building.string());
  } catch (...) {
    fs::remove(building);
    throw;
  }
  if ((!failedBefore && ::testing::Test::HasFailure()) || !fs::exists(building)) {
    fs::remove(building);
    throw std::runtime_error("the fixture book " + name + " could not be made");
  }
  fs::rename(building, book);
  return book.string();
}
