/*
 * Every read ends in Take, which either advances pos_ or clears ok_ for good, so a caller can read
 * a whole record in sequence and test Ok() once at the end.
 */
#include "printdefs/ABRecordReader.h"

#include <bit>

const uint8_t* CABRecordReader::Take(size_t count) {
  // pos_ never exceeds size_, so this subtraction cannot wrap, while pos_ + count could.
  if (!ok_ || count > size_ - pos_) {
    ok_ = false;
    return nullptr;
  }
  const uint8_t* start = data_ + pos_;
  pos_ += count;
  return start;
}

uint32_t CABRecordReader::Little(int bytes) {
  const uint8_t* p = Take(static_cast<size_t>(bytes));
  uint32_t value = 0;
  // Bytes 34 12 (hex) give 0x1234; after a failed Take the value stays 0.
  for (int i = 0; p && i < bytes; ++i) value |= static_cast<uint32_t>(p[i]) << (8 * i);
  return value;
}

void CABRecordReader::Text(std::string& text, size_t maxLength) {
  const size_t length = Little(2);
  Check(length <= maxLength);
  std::string read;
  // A damaged record leaves the caller's text unchanged.
  Bytes(read, ok_ ? length : 0);
  if (ok_) text = std::move(read);
}

void CABRecordReader::Int16(int32_t& value) { value = static_cast<int32_t>(Little(2)); }

// Stored 0xFFFE becomes -2 here but 65534 in Int16.
void CABRecordReader::SignedInt16(int32_t& value) { value = static_cast<int16_t>(Little(2)); }

void CABRecordReader::FieldId16(int32_t& value) {
  const uint32_t raw = Little(2);
  value = raw == 0xFFFFu ? -1 : static_cast<int32_t>(raw);
}

void CABRecordReader::Int32(int32_t& value) { value = static_cast<int32_t>(Little(4)); }

void CABRecordReader::Float32(float& value) { value = std::bit_cast<float>(Little(4)); }

void CABRecordReader::UInt32(uint32_t& value) { value = Little(4); }

void CABRecordReader::Bytes(std::string& bytes, size_t count) {
  const uint8_t* p = Take(count);
  bytes.assign(p ? reinterpret_cast<const char*>(p) : "", p ? count : 0);
}

void CABRecordReader::Check(bool condition) {
  if (!condition) ok_ = false;
}
