#pragma once

// An open file descriptor, closed when the object goes. Reads and writes
// retry after interruptions and report short transfers as failures.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class CPosixFile {
 public:
  CPosixFile() = default;
  explicit CPosixFile(int descriptor) : fd_(descriptor) {}
  ~CPosixFile();
  CPosixFile(CPosixFile&& other) noexcept;
  CPosixFile& operator=(CPosixFile&& other) noexcept;
  CPosixFile(const CPosixFile&) = delete;
  CPosixFile& operator=(const CPosixFile&) = delete;

  // Opens an existing regular file for reading only; not open on failure.
  static CPosixFile OpenForReading(const std::string& path);

  bool IsOpen() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }
  std::optional<uint64_t> Size() const;
  // Reads exactly `size` bytes at `offset`; false when fewer are there.
  bool ReadAt(uint64_t offset, void* buffer, size_t size) const;
  // Reads from the current position: bytes read, 0 at the end, -1 on error.
  ptrdiff_t Read(void* buffer, size_t size);
  bool WriteAll(const void* data, size_t size);
  // Writes the file's data through to the device.
  bool Sync();
  // Closes the file; false when closing reported an error.
  bool Close();

 private:
  int fd_ = -1;
};
