#pragma once

// The header every typed record of a keyed file starts with.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct KeyedRecHeader {
  uint32_t id;      // the record id, the key
  uint16_t length;  // the record's total length, this header included
};
#pragma pack(pop)
static_assert(sizeof(KeyedRecHeader) == 6);
static_assert(offsetof(KeyedRecHeader, length) == 4);
