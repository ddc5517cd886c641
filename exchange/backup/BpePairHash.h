#pragma once

// The compressor's hash table of byte pairs: 4096 slots, each a pair and
// how often the pair occurs in the block (0 to 255). A lookup starts at slot
// (a XOR (b << 5)) AND 4095 and steps on (wrapping) past slots that hold
// another pair with a count above 0; the slot it stops at takes the pair,
// even a lookup made only to lower a count: the compressed output depends
// on this placement.
//
// Counts never drop to 0 within a block, so more than 4096 distinct pairs
// fill the table. A lookup then finds no slot and the pair goes uncounted:
// the counts only choose which pair to replace next, so the output stays
// exact, and the lookup always ends.
//
// A lookup walks the probe path for a few slots. Further on it uses the
// slot where the pair was last placed: when that slot still holds the pair
// with a count above 0, every slot before it on the probe path held another
// pair with a count above 0 when it was placed and still does (counts never
// drop to 0 and a counted slot never changes its pair within a block), so
// the probe would stop there too. Otherwise no slot holds the pair with a
// count above 0 (it would be the one last placed), so the probe stops at
// the first slot whose count is 0.

#include <array>
#include <cstdint>

class CBpePairHash {
 public:
  static constexpr int kSlots = 4096;
  static constexpr int kNoSlot = -1;

  // Every count to 0 (the start of a block).
  void ClearCounts();
  // The slot of the pair; kNoSlot when every slot holds
  // another pair with a count above 0.
  int BpeLookupPair(uint8_t left, uint8_t right) {
    const uint16_t key = Key(left, right);
    int slot = (left ^ (right << 5)) & (kSlots - 1);
    for (int probes = 0; probes < kShortProbe; ++probes) {
      if (count_[slot] == 0) return Place(key, slot);
      if (pair_[slot] == key) return slot;
      slot = (slot + 1) & (kSlots - 1);
    }
    return LongLookup(key, slot);
  }
  // Counts one more of the pair, up to 255.
  void Raise(uint8_t left, uint8_t right) {
    const int slot = BpeLookupPair(left, right);
    if (slot != kNoSlot && count_[slot] < 255) ++count_[slot];
  }
  // Counts one fewer of the pair, never below 1.
  void Lower(uint8_t left, uint8_t right) {
    const int slot = BpeLookupPair(left, right);
    if (slot != kNoSlot && count_[slot] > 1) --count_[slot];
  }
  // Sets the pair's count to 1 (the pair has just been replaced).
  void ResetToOne(uint8_t left, uint8_t right);
  // The slot with the highest count of at least `threshold`, the lowest
  // slot among equal counts; kNoSlot when no count reaches the threshold.
  int MostFrequent(uint8_t threshold) const;

  uint8_t Left(int slot) const { return static_cast<uint8_t>(pair_[slot] >> 8); }
  uint8_t Right(int slot) const { return static_cast<uint8_t>(pair_[slot]); }
  uint8_t Count(int slot) const { return count_[slot]; }

 private:
  static uint16_t Key(uint8_t left, uint8_t right) { return static_cast<uint16_t>(left << 8 | right); }

  static constexpr int kShortProbe = 8;
  // The slot of a pair whose short probe from `slot` found no stop.
  int LongLookup(uint16_t key, int slot);
  // The first slot from `slot` on (wrapping) whose count is 0.
  int FirstUncounted(int slot) const;
  int Place(uint16_t key, int slot) {
    pair_[slot] = key;
    lastSlot_[key] = static_cast<uint16_t>(slot);
    return slot;
  }

  std::array<uint16_t, kSlots> pair_{};  // left byte << 8 | right byte
  std::array<uint8_t, kSlots> count_{};
  // Where each pair was last placed.
  std::array<uint16_t, 65536> lastSlot_{};
};
