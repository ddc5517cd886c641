/*
 * Holds the slower half of the pair lookup and the scans over the whole table. All of them read
 * the count bytes, where 0 marks a slot that is free to take.
 */
#include "exchange/backup/BpePairHash.h"

#include <algorithm>
#include <cstring>

// Pairs and last slots keep their old values, so LongLookup must test the count as well as the key
// before it trusts a remembered slot.
void CBpePairHash::ClearCounts() { count_.fill(0); }

int CBpePairHash::LongLookup(uint16_t key, int slot) {
  const int last = lastSlot_[key];
  if (pair_[last] == key && count_[last] != 0) return last;
  slot = FirstUncounted(slot);
  return slot == kNoSlot ? kNoSlot : Place(key, slot);
}

int CBpePairHash::FirstUncounted(int slot) const {
  const uint8_t* counts = count_.data();
  const void* found = std::memchr(counts + slot, 0, static_cast<size_t>(kSlots - slot));
  // Only the slots below the start are left to search; a start of 0 leaves none.
  if (found == nullptr) found = std::memchr(counts, 0, static_cast<size_t>(slot));
  return found == nullptr ? kNoSlot : static_cast<int>(static_cast<const uint8_t*>(found) - counts);
}

void CBpePairHash::ResetToOne(uint8_t left, uint8_t right) {
  const int slot = BpeLookupPair(left, right);
  if (slot != kNoSlot) count_[slot] = 1;
}

int CBpePairHash::MostFrequent(uint8_t threshold) const {
  uint8_t best = 0;
  for (const uint8_t count : count_) best = std::max(best, count);
  if (best < threshold) return kNoSlot;
  const void* first = std::memchr(count_.data(), best, count_.size());
  return static_cast<int>(static_cast<const uint8_t*>(first) - count_.data());
}
