#pragma once

// How the records of "print60.dat" are laid out. A record is a flat,
// little-endian run of fields with no gaps: a text is a 16-bit length n and n
// bytes without terminator, the other fields are 16-bit or 32-bit whole
// numbers or 32-bit floats. Each record class describes its fields in a table
// of RecordField rows; `offset` is where the field starts when every text
// before it is empty, so a table checks itself with RecordLayoutIsGapless.

#include <cstddef>
#include <cstdint>

enum class RecordEncoding : uint8_t {
  Text,     // 16-bit length, then the characters
  Int16,    // the low 16 bits of a whole number
  Int32,    // a whole 32-bit number
  Float32,  // an IEEE single-precision float
};

// Bytes a field takes; a text's characters come on top.
constexpr size_t RecordEncodingWidth(RecordEncoding encoding) {
  return encoding == RecordEncoding::Text || encoding == RecordEncoding::Int16 ? 2 : 4;
}

struct RecordField {
  RecordEncoding encoding;
  size_t offset;  // with every text before it empty
};

// True when each field starts where the one before it ends, the first at 0.
template <size_t N>
constexpr bool RecordLayoutIsGapless(const RecordField (&fields)[N]) {
  size_t next = 0;
  for (const RecordField& field : fields) {
    if (field.offset != next) return false;
    next += RecordEncodingWidth(field.encoding);
  }
  return true;
}

// Bytes of the fields with every text empty.
template <size_t N>
constexpr size_t RecordFixedSize(const RecordField (&fields)[N]) {
  return fields[N - 1].offset + RecordEncodingWidth(fields[N - 1].encoding);
}

// Every record is built in and read from a buffer of this size.
constexpr size_t kRecordBufferSize = 5000;
