#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the little-endian archive encoding of the reminder file's streams:
// bytes, words, longs, length-prefixed 8-bit strings and counts.
class CArchiveWriter {
 public:
  void PutByte(std::uint8_t value);
  void PutWord(std::uint16_t value);
  void PutLong(std::uint32_t value);
  void PutBytes(const void* data, std::size_t size);
  // A length (one byte below 255; else 0xFF and a word below 0xFFFE; else
  // 0xFF, 0xFFFF and a long) and the characters, without a terminator.
  void PutString(const std::string& text);
  // A word below 0xFFFF; else 0xFFFF and a long.
  void PutCount(std::uint32_t count);

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};
