#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/record/AddrRec.h"

// A zeroed record with its extension attached, and byte access to both parts
// by offset.
struct RecordWithExt : AddrRecBuffer {
  uint8_t* Main() { return reinterpret_cast<uint8_t*>(static_cast<AddrRecImage*>(&rec)); }
  uint8_t* Ext() { return reinterpret_cast<uint8_t*>(&ext); }

  // Every byte of the record image and of the extension set to value.
  void Fill(uint8_t value) {
    std::memset(Main(), value, sizeof(AddrRecImage));
    std::memset(Ext(), value, sizeof(AddrRecExt));
  }
};

// The text at an offset of a record part (up to its terminator).
inline std::string TextAt(const uint8_t* part, size_t offset) { return reinterpret_cast<const char*>(part + offset); }

inline void PutText(uint8_t* part, size_t offset, const char* text) {
  std::memcpy(part + offset, text, std::strlen(text) + 1);
}
