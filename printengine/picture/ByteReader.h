#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Reads little-endian values at offsets inside a span of bytes. A read
// outside the span gives 0 and marks the reader failed, so a record's
// parameters are read first and the record is dropped when any was missing.
class CByteReader {
 public:
  CByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <class T>
  T At(size_t offset) {
    static_assert(std::is_arithmetic_v<T> && std::endian::native == std::endian::little);
    T value{};
    if (!Has(offset, sizeof value)) {
      failed_ = true;
      return value;
    }
    std::memcpy(&value, data_ + offset, sizeof value);
    return value;
  }
  // True when count bytes from offset lie inside the span.
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  const uint8_t* Data() const { return data_; }
  size_t Size() const { return size_; }
  bool Failed() const { return failed_; }

 private:
  const uint8_t* data_;
  size_t size_;
  bool failed_ = false;
};
