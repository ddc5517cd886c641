#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <type_traits>

#include "printengine/picture/ArchiveException.h"

// An object's archive: loads from an input stream or stores into an output
// stream, values little-endian. Read gives what is there; ReadValue and
// every write throw CArchiveException when the bytes end or the stream fails.
class CArchive {
 public:
  explicit CArchive(std::istream& in) : in_(&in) {}
  explicit CArchive(std::ostream& out) : out_(&out) {}

  bool IsLoading() const { return in_ != nullptr; }
  bool IsStoring() const { return out_ != nullptr; }

  // Reads up to size bytes and returns how many were read (fewer at the
  // end of the bytes); throws when the stream fails otherwise.
  size_t Read(void* data, size_t size);
  void Write(const void* data, size_t size);
  // How many bytes are left to load; SIZE_MAX when the stream cannot tell.
  uint64_t Remaining();

  template <class T>
  T ReadValue() {
    static_assert(std::is_integral_v<T>);
    T value{};
    if (Read(&value, sizeof value) != sizeof value) throw CArchiveException(CArchiveException::kEndOfFile);
    return value;
  }
  template <class T>
  void WriteValue(T value) {
    static_assert(std::is_integral_v<T>);
    Write(&value, sizeof value);
  }

 private:
  std::istream* in_ = nullptr;
  std::ostream* out_ = nullptr;
};
