/*
 * Collects bytes in memory, writes them to a temporary file and gives that file its final name as
 * the last step. Create must succeed before Write or Commit, and one object serves one file, since
 * no state leads back to kWriting.
 */
#include "exchange/backup/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cassert>
#include <cstdio>

#include "exchange/backup/BackupLayout.h"

namespace {

constexpr size_t kBufferSize = 65536;

}  // namespace

CAtomicFile::CAtomicFile(std::string finalPath) : finalPath_(std::move(finalPath)) {}

CAtomicFile::~CAtomicFile() {
  if (state_ == State::kWriting) Abandon();
}

void CAtomicFile::MoveTo(State next) {
  assert((state_ == State::kNone && next == State::kWriting) ||
         (state_ == State::kWriting && (next == State::kCommitted || next == State::kAbandoned)));
  state_ = next;
}

bool CAtomicFile::Create() {
  // The temporary shares the final folder because rename cannot cross file systems.
  std::string pattern = CBackupLayout::FolderPart(finalPath_) + "/KLV4.TMP.XXXXXX";
  const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (fd < 0) return false;
  file_ = CPosixFile(fd);
  tempPath_ = pattern;
  buffer_.reserve(kBufferSize);
  MoveTo(State::kWriting);
  return true;
}

bool CAtomicFile::Write(const uint8_t* data, size_t size) {
  assert(state_ == State::kWriting);
  // With 65000 bytes held, 1000 more would pass 65536, so the held ones go out first. This also
  // keeps the order right when a large block bypasses the buffer below.
  if (buffer_.size() + size > kBufferSize && !Flush()) return false;
  if (size >= kBufferSize) return file_.WriteAll(data, size);
  buffer_.insert(buffer_.end(), data, data + size);
  return true;
}

bool CAtomicFile::Write(const std::string& bytes) {
  return Write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

bool CAtomicFile::Flush() {
  const bool written = file_.WriteAll(buffer_.data(), buffer_.size());
  buffer_.clear();
  return written;
}

bool CAtomicFile::Commit() {
  assert(state_ == State::kWriting);
  // Syncing comes before the rename so that the final name does not point at data still unwritten
  // after a crash.
  if (!Flush() || !file_.Sync() || !file_.Close() || std::rename(tempPath_.c_str(), finalPath_.c_str()) != 0) {
    Abandon();
    return false;
  }
  MoveTo(State::kCommitted);
  // False here still leaves the new file in place under its final name.
  return SyncFolder();
}

void CAtomicFile::Abandon() {
  file_.Close();
  ::unlink(tempPath_.c_str());
  MoveTo(State::kAbandoned);
}

bool CAtomicFile::SyncFolder() const {
  CPosixFile folder(::open(CBackupLayout::FolderPart(finalPath_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return folder.IsOpen() && folder.Sync();
}
