/*
 * Fields are appended to one buffer, low byte first, in call order, which must be the order they
 * are read back in.
 */
#include "printdefs/ABRecordWriter.h"

#include <algorithm>
#include <bit>

void CABRecordWriter::Little(uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) data_.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void CABRecordWriter::Text(const std::string& text, size_t maxLength) {
  // With a limit of 63, a 70-byte text is stored as length 63 and its first 63 bytes.
  const size_t length = std::min(text.size(), maxLength);
  Little(static_cast<uint32_t>(length), 2);
  data_.insert(data_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

void CABRecordWriter::Int16(int32_t value) { Little(static_cast<uint32_t>(value) & 0xFFFFu, 2); }

void CABRecordWriter::Int32(int32_t value) { Little(static_cast<uint32_t>(value), 4); }

void CABRecordWriter::Float32(float value) { Little(std::bit_cast<uint32_t>(value), 4); }

void CABRecordWriter::Bytes(const std::string& bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
