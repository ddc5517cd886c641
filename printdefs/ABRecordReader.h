#pragma once

// Reads one record of "print60.dat" field by field (layout in
// ABRecordLayout.h) from bytes that came from outside. Every length and count
// is checked: a field that would run past the end, a text longer than its
// field or a failed Check marks the record damaged, and from then on every
// read gives zero or empty. Callers keep what they read only when Ok().

#include <cstddef>
#include <cstdint>
#include <string>

class CABRecordReader {
 public:
  CABRecordReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  void Text(std::string& text, size_t maxLength);
  // 16-bit fields widened without sign, with sign, or as a field id (0xFFFF
  // is the empty cell, -1; other ids without sign).
  void Int16(int32_t& value);
  void SignedInt16(int32_t& value);
  void FieldId16(int32_t& value);
  void Int32(int32_t& value);
  void Float32(float& value);
  void UInt32(uint32_t& value);
  // `count` raw bytes.
  void Bytes(std::string& bytes, size_t count);
  // Marks the record damaged when the condition fails (a count out of range).
  void Check(bool condition);

  bool Ok() const { return ok_; }
  size_t Remaining() const { return ok_ ? size_ - pos_ : 0; }

 private:
  // The next `count` bytes, or nullptr (record damaged) when fewer are left.
  const uint8_t* Take(size_t count);
  uint32_t Little(int bytes);

  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
  bool ok_ = true;
};
