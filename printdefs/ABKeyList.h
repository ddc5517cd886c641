#pragma once

// One key-list record of "print60.dat": which keys of a kind are in use, free,
// or name default copies. Layout, little-endian:
//   offset 0   4 bytes        n, the number of keys (unsigned)
//   offset 4   10 x n bytes   the keys, 10 characters each, no terminators
// The record is 4 + 10 x n bytes; a list with no keys is still written.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "printdefs/ABRecordLayout.h"

constexpr size_t kKeyLength = 10;
// A kind's list of keys in use is kept under its key prefix followed by this.
inline constexpr char kKeysInUseList[] = "Keys000";
constexpr RecordField kKeyListHeader[] = {
    {RecordEncoding::Int32, 0},  // n, the number of keys that follow
};
static_assert(RecordLayoutIsGapless(kKeyListHeader));
static_assert(RecordFixedSize(kKeyListHeader) == 4);

class CABKeyList {
 public:
  // The record of the keys, sized from their number.
  static std::vector<uint8_t> Encode(const std::vector<std::string>& keys);
  // Reads a record whose keys are `prefix` and 7 digits. False, leaving
  // `keys` untouched, when the count runs past the record or a key is not of
  // that form.
  static bool Parse(const std::vector<uint8_t>& record, const std::string& prefix, std::vector<std::string>& keys);
  // The number a key carries after its 3-letter prefix, or -1.
  static int32_t NumberOf(const std::string& key);
  // The most keys a list record can hold within a store record.
  static size_t MaxKeys();
};
