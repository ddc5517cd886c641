#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Reads the archive encoding from bytes of outside origin. Every read checks
// that the bytes are there; a string or count longer than what remains fails.
// The first failure sticks: every later read fails too, so a caller may read
// a whole record and check Ok() once.
class CBoundedReader {
 public:
  CBoundedReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool GetByte(std::uint8_t& value);
  bool GetWord(std::uint16_t& value);
  bool GetLong(std::uint32_t& value);
  bool GetBytes(void* out, std::size_t size);
  bool GetString(std::string& text);
  // A count of items that each take at least minItemSize bytes; a count that
  // the remaining bytes cannot hold fails.
  bool GetCount(std::uint32_t& count, std::size_t minItemSize);

  bool Ok() const { return ok_; }
  std::size_t Remaining() const { return size_ - pos_; }
  bool AtEnd() const { return pos_ == size_; }

 private:
  bool Fail();

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};
