#pragma once

// Builds one record of "print60.dat" field by field (layout in
// ABRecordLayout.h). The record grows as needed; its size is checked by the
// caller against the record buffer before it is stored.

#include <cstdint>
#include <string>
#include <vector>

class CABRecordWriter {
 public:
  // A text as its 16-bit length and characters, cut to `maxLength`, the
  // longest a reader accepts.
  void Text(const std::string& text, size_t maxLength);
  // The low 16 bits of the value (so -1 is written as 0xFFFF).
  void Int16(int32_t value);
  void SignedInt16(int32_t value) { Int16(value); }
  void FieldId16(int32_t value) { Int16(value); }
  void Int32(int32_t value);
  void Float32(float value);
  // Raw bytes (the keys of a key list).
  void Bytes(const std::string& bytes);
  // Readers refuse a record that breaks the condition; a writer never does.
  void Check(bool) {}
  bool Ok() const { return true; }

  const std::vector<uint8_t>& Data() const { return data_; }
  size_t Size() const { return data_.size(); }

 private:
  void Little(uint32_t value, int bytes);

  std::vector<uint8_t> data_;
};
