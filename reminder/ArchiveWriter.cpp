/*
 * Builds the reminder archive encoding by appending to one byte vector, which Bytes() hands out.
 * Each wider value is split into narrower ones, low part first, down to PutByte, so the order of
 * bytes is the same on any machine: the long 0x12345678 becomes 78 56 34 12.
 */
#include "reminder/ArchiveWriter.h"

#include "reminder/ArchiveMarks.h"

void CArchiveWriter::PutByte(std::uint8_t value) { bytes_.push_back(value); }

void CArchiveWriter::PutWord(std::uint16_t value) {
  PutByte(static_cast<std::uint8_t>(value));
  PutByte(static_cast<std::uint8_t>(value >> 8));
}

void CArchiveWriter::PutLong(std::uint32_t value) {
  PutWord(static_cast<std::uint16_t>(value));
  PutWord(static_cast<std::uint16_t>(value >> 16));
}

void CArchiveWriter::PutBytes(const void* data, std::size_t size) {
  const auto* first = static_cast<const std::uint8_t*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

// A text of 300 characters starts with FF 2C 01: the mark, then 0x012C with its low byte first.
void CArchiveWriter::PutString(const std::string& text) {
  const std::size_t length = text.size();
  if (length < ArchiveMarks::kByteLengthMark) {
    PutByte(static_cast<std::uint8_t>(length));
  } else {
    PutByte(ArchiveMarks::kByteLengthMark);
    if (length < ArchiveMarks::kWordLengthMark) {
      PutWord(static_cast<std::uint16_t>(length));
    } else {
      PutWord(ArchiveMarks::kLongLengthMark);
      PutLong(static_cast<std::uint32_t>(length));
    }
  }
  PutBytes(text.data(), length);
}

void CArchiveWriter::PutCount(std::uint32_t count) {
  // 65535 itself takes the long form, because as a word it would read as the mark.
  if (count < ArchiveMarks::kLongCountMark) {
    PutWord(static_cast<std::uint16_t>(count));
  } else {
    PutWord(ArchiveMarks::kLongCountMark);
    PutLong(count);
  }
}
