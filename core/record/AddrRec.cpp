/*
 * Tests and changes single flag bits of a record, ignoring null records and bit numbers outside 0
 * to 111.
 */
#include "core/record/AddrRec.h"

namespace {
constexpr int kFlagBits = 14 * 8;
}

bool IsInGroup(const AddrRecImage* rec, int n) {
  if (!rec || n < 0 || n >= kFlagBits) return false;
  return (rec->flags[n / 8] >> (n % 8)) & 1;
}

void SetGroupBit(AddrRecImage* rec, int n, bool on) {
  if (!rec || n < 0 || n >= kFlagBits) return;
  // For n = 10 the mask is 0x04, applied to flags[1].
  const uint8_t mask = static_cast<uint8_t>(1u << (n % 8));
  if (on)
    rec->flags[n / 8] |= mask;
  else
    rec->flags[n / 8] &= static_cast<uint8_t>(~mask);
}
