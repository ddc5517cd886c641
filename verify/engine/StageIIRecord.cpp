/*
 * Converts between a record's raw bytes and its struct, whose packed layout matches the file byte
 * for byte.
 */
#include "verify/engine/StageIIRecord.h"

#include <algorithm>
#include <cstring>

#include "verify/ams/AmsFields.h"

StageIIRecord StageIIRecord::FromBytes(const char* bytes) {
  StageIIRecord record;
  char* image = reinterpret_cast<char*>(&record);
  // Copies and replaces in one pass over all 402 bytes, including the fields that are only kept.
  std::replace_copy(bytes, bytes + kSize, image, '\0', ' ');
  return record;
}

std::string StageIIRecord::Bytes() const {
  std::string bytes(reinterpret_cast<const char*>(this), kSize);
  // The line end is set in the copy, whatever the record held there.
  bytes[kSize - 2] = '\r';
  bytes[kSize - 1] = '\n';
  return bytes;
}

// No closing zero is written: a text as wide as the field fills it completely.
void StageIIRecord::PadText(char* field, size_t width, std::string_view text) {
  const size_t length = std::min(text.size(), width);
  std::memcpy(field, text.data(), length);
  std::memset(field + length, ' ', width - length);
}
