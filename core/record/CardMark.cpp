#include "core/record/CardMark.h"

namespace {

// A mark as two bits: 1 sent, 2 received; 0 for a character that is no mark.
int Bits(char mark) { return mark >= CardMark::kNone && mark <= CardMark::kBoth ? mark - CardMark::kNone : 0; }

char OfBits(int bits) { return static_cast<char>(CardMark::kNone + bits); }

}  // namespace

char CardMark::With(char mark, char half) { return OfBits(Bits(mark) | Bits(half)); }

char CardMark::Without(char mark, char half) {
  return Holds(mark, half) ? OfBits(Bits(mark) & ~Bits(half)) : mark;
}

bool CardMark::Holds(char mark, char half) { return Bits(half) != 0 && (Bits(mark) & Bits(half)) == Bits(half); }
