#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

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

// The layout T that the bytes hold from offset, zero-filled where they end.
template <class T>
T LayoutAt(const std::vector<uint8_t>& bytes, size_t offset = 0) {
  static_assert(std::is_trivially_copyable_v<T> && std::endian::native == std::endian::little);
  T layout{};
  if (offset < bytes.size())
    std::memcpy(&layout, bytes.data() + offset, std::min(sizeof layout, bytes.size() - offset));
  return layout;
}
