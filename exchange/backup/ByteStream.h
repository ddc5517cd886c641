#pragma once

// Where the compressor takes its bytes from and where the expander puts
// them: a file, memory, or a counter in front of either.

#include <cstddef>
#include <cstdint>

class IByteSource {
 public:
  virtual ~IByteSource() = default;
  // Up to `size` next bytes into buffer: the number read, 0 at the end of
  // the input, -1 when reading failed.
  virtual ptrdiff_t Read(uint8_t* buffer, size_t size) = 0;
};

class IByteSink {
 public:
  virtual ~IByteSink() = default;
  // Appends `size` bytes; false when writing failed.
  virtual bool Write(const uint8_t* data, size_t size) = 0;
};
