#include "platform/durable/DurableFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <random>

namespace {

constexpr size_t kBufferSize = 65536;
constexpr const char* kTempPrefix = ".kelvor-tmp-";
constexpr size_t kRandomChars = 8;
constexpr int kNameAttempts = 100;
constexpr size_t kLongestName = NAME_MAX;
// A new file: its owner's alone.
constexpr mode_t kOwnerOnly = 0600;
// The files SQLite keeps beside a database while writes are unfinished.
constexpr const char* kSqliteCompanions[] = {"-wal", "-shm", "-journal"};

std::string FolderPart(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NamePart(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RandomPart() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::uniform_int_distribution<size_t> pick(0, sizeof kChars - 2);
  std::string part;
  for (size_t i = 0; i < kRandomChars; ++i) part += kChars[pick(random)];
  return part;
}

// A new temporary name beside the final path, with the final name in it when
// it fits. It ends in the random part, so that a program watching the folder
// for names with the final name's ending (service or autostart files) never
// takes a temporary for one.
std::string TempNameFor(const std::string& finalPath) {
  const std::string finalName = NamePart(finalPath) + ".";
  std::string name = kTempPrefix;
  if (name.size() + finalName.size() + kRandomChars <= kLongestName) name += finalName;
  return FolderPart(finalPath) + "/" + name + RandomPart();
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether `path` still names the file open as `fd`.
bool StillNamed(int fd, const std::string& path) {
  struct stat opened {}, named {};
  return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 && SameFile(opened, named);
}

bool TryLock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// Takes the group's and others' permissions off a regular file (through a
// symbolic link too, as the file is opened); true when it has none left or
// there is no such file.
bool MakeFilePrivate(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 077) == 0) return true;
  return ::chmod(path.c_str(), info.st_mode & 07700) == 0;
}

// Removes one leftover temporary unless a writer still holds it.
void RemoveIfAbandoned(const std::string& path) {
  CPosixFile file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat info {};
  if (!file.IsOpen() || ::fstat(file.Descriptor(), &info) != 0 || !S_ISREG(info.st_mode)) return;
  if (TryLock(file.Descriptor()) && StillNamed(file.Descriptor(), path)) ::unlink(path.c_str());
}

}  // namespace

CDurableFile::CDurableFile(std::string finalPath) : finalPath_(std::move(finalPath)) {}

CDurableFile::~CDurableFile() {
  if (state_ == State::kWriting) Abandon();
}

void CDurableFile::MoveTo(State next) {
  assert((state_ == State::kNone && next == State::kWriting) ||
         (state_ == State::kWriting && (next == State::kCommitted || next == State::kAbandoned)));
  state_ = next;
}

bool CDurableFile::Create() {
  RemoveLeftovers(FolderPart(finalPath_));
  if (!OpenTemporary()) return false;
  buffer_.reserve(kBufferSize);
  MoveTo(State::kWriting);
  return true;
}

// The temporary is locked as soon as it exists. A folder cleared by another
// writer at that moment may lose it before the lock is taken; the name is
// then checked again and another one made.
bool CDurableFile::OpenTemporary() {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string path = TempNameFor(finalPath_);
    CPosixFile file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kOwnerOnly));
    if (!file.IsOpen()) {
      if (errno == EEXIST) continue;
      return false;
    }
    // The umask may take bits away but not give any: the mode is set whole.
    if (::fchmod(file.Descriptor(), kOwnerOnly) != 0) {
      ::unlink(path.c_str());
      return false;
    }
    if (!TryLock(file.Descriptor()) || !StillNamed(file.Descriptor(), path)) continue;
    file_ = std::move(file);
    tempPath_ = path;
    return true;
  }
  return false;
}

bool CDurableFile::Write(const void* data, size_t size) {
  assert(state_ == State::kWriting);
  if (buffer_.size() + size > kBufferSize && !Flush()) return false;
  if (size >= kBufferSize) return file_.WriteAll(data, size);
  const auto* bytes = static_cast<const uint8_t*>(data);
  buffer_.insert(buffer_.end(), bytes, bytes + size);
  return true;
}

bool CDurableFile::Write(const std::string& bytes) { return Write(bytes.data(), bytes.size()); }

bool CDurableFile::Flush() {
  const bool written = file_.WriteAll(buffer_.data(), buffer_.size());
  buffer_.clear();
  return written;
}

// The temporary stays open, and so locked, until it has its final name; it
// keeps the owner-only mode it was made with, whatever the file it replaces
// allowed.
bool CDurableFile::Finish() { return Flush() && file_.Sync(); }

bool CDurableFile::Commit() {
  assert(state_ == State::kWriting);
  if (!Finish() || std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) {
    Abandon();
    return false;
  }
  file_.Close();  // synced already: closing reports nothing more about the data
  MoveTo(State::kCommitted);
  return SyncFolderOf(finalPath_);
}

// A hard link fails on a name that is taken, so nothing is ever replaced; a
// file system without hard links gets a rename after a check that the name is
// free.
CDurableFile::Published CDurableFile::CommitNew() {
  assert(state_ == State::kWriting);
  if (!Finish()) {
    Abandon();
    return Published::kFailed;
  }
  if (::link(tempPath_.c_str(), finalPath_.c_str()) != 0) {
    struct stat taken {};
    if (errno == EEXIST || ::lstat(finalPath_.c_str(), &taken) == 0) {
      Abandon();
      return Published::kExists;
    }
    if (std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) {
      Abandon();
      return Published::kFailed;
    }
  }
  ::unlink(tempPath_.c_str());
  file_.Close();
  MoveTo(State::kCommitted);
  return SyncFolderOf(finalPath_) ? Published::kDone : Published::kFailed;
}

void CDurableFile::Abandon() {
  const int failure = errno;
  ::unlink(tempPath_.c_str());
  file_.Close();
  MoveTo(State::kAbandoned);
  errno = failure;
}

bool CDurableFile::WriteWhole(const std::string& path, const void* data, size_t size) {
  CDurableFile file(path);
  return file.Create() && file.Write(data, size) && file.Commit();
}

bool CDurableFile::WriteWhole(const std::string& path, const std::string& bytes) {
  return WriteWhole(path, bytes.data(), bytes.size());
}

bool CDurableFile::Rename(const std::string& from, const std::string& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  const bool synced = SyncFolderOf(to);
  return FolderPart(from) == FolderPart(to) ? synced : SyncFolderOf(from) && synced;
}

std::string CDurableFile::DamagedName(const std::string& path, const std::tm& when) {
  char stamp[32] = "";
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &when);
  const std::string start = path + "." + stamp;
  std::string name = start + ".damaged";
  struct stat taken {};
  for (int n = 2; ::lstat(name.c_str(), &taken) == 0; ++n) name = start + "-" + std::to_string(n) + ".damaged";
  return name;
}

std::string CDurableFile::SetAside(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string aside = DamagedName(path, local);
  if (!Rename(path, aside)) return std::string();
  for (const char* companion : kSqliteCompanions) {
    struct stat there {};
    if (::lstat((path + companion).c_str(), &there) == 0 && !Rename(path + companion, aside + companion))
      return std::string();
  }
  return aside;
}

bool CDurableFile::IsTemporaryName(const std::string& name) { return name.rfind(kTempPrefix, 0) == 0; }

void CDurableFile::RemoveLeftovers(const std::string& folder) {
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries)) {
    if (IsTemporaryName(entry->d_name)) RemoveIfAbandoned(folder + "/" + entry->d_name);
  }
  ::closedir(entries);
}

bool CDurableFile::MakePrivate(const std::string& path) {
  bool made = MakeFilePrivate(path);
  for (const char* companion : kSqliteCompanions) made = MakeFilePrivate(path + companion) && made;
  return made;
}

bool CDurableFile::MakeCompanionsWritable(const std::string& path) {
  if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) return true;
  bool made = true;
  for (const char* companion : kSqliteCompanions) {
    struct stat info {};
    const std::string name = path + companion;
    if (::stat(name.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & S_IWUSR) != 0 ||
        info.st_uid != ::geteuid())
      continue;
    made = ::chmod(name.c_str(), (info.st_mode & 07777) | S_IWUSR) == 0 && made;
  }
  return made;
}

bool CDurableFile::SyncFolderOf(const std::string& path) {
  CPosixFile folder(::open(FolderPart(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.IsOpen() && folder.Sync();
}
