/*
 * Decodes little-endian archive values from a buffer the caller owns and must keep alive. The
 * fixed-size reads end in GetBytes, which checks the sticky ok_ flag and the bytes left; GetString
 * and GetCount check their decoded lengths themselves.
 */
#include "reminder/BoundedReader.h"

#include <cstring>

#include "reminder/ArchiveMarks.h"

bool CBoundedReader::Fail() {
  ok_ = false;
  return false;
}

bool CBoundedReader::GetBytes(void* out, std::size_t size) {
  // Comparing with Remaining() avoids the sum pos_ + size, which a huge size could overflow.
  if (!ok_ || size > Remaining()) return Fail();
  if (size) std::memcpy(out, data_ + pos_, size);
  pos_ += size;
  return true;
}

bool CBoundedReader::GetByte(std::uint8_t& value) { return GetBytes(&value, 1); }

bool CBoundedReader::GetWord(std::uint16_t& value) {
  std::uint8_t bytes[2];
  if (!GetBytes(bytes, sizeof bytes)) return false;
  value = static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
  return true;
}

bool CBoundedReader::GetLong(std::uint32_t& value) {
  std::uint16_t low = 0;
  std::uint16_t high = 0;
  if (!GetWord(low) || !GetWord(high)) return false;
  value = static_cast<std::uint32_t>(low) | static_cast<std::uint32_t>(high) << 16;
  return true;
}

bool CBoundedReader::GetString(std::string& text) {
  std::uint8_t shortLength = 0;
  if (!GetByte(shortLength)) return false;
  std::uint32_t length = shortLength;
  if (shortLength == ArchiveMarks::kByteLengthMark) {
    std::uint16_t wordLength = 0;
    if (!GetWord(wordLength)) return false;
    length = wordLength;
    if (wordLength == ArchiveMarks::kLongLengthMark && !GetLong(length)) return false;
  }
  // The check comes before assign, so a false length allocates nothing.
  if (length > Remaining()) return Fail();
  text.assign(reinterpret_cast<const char*>(data_ + pos_), length);
  pos_ += length;
  return true;
}

bool CBoundedReader::GetCount(std::uint32_t& count, std::size_t minItemSize) {
  std::uint16_t wordCount = 0;
  if (!GetWord(wordCount)) return false;
  count = wordCount;
  if (wordCount == ArchiveMarks::kLongCountMark && !GetLong(count)) return false;
  // Dividing cannot overflow as a product could: with 100 bytes left and 12 per item, 8 items pass
  // and 9 fail.
  if (minItemSize && count > Remaining() / minItemSize) return Fail();
  return true;
}
