/*
 * Works out the mark left when one column is marked or unmarked: marking '2' over '1' gives '3',
 * and unmarking '1' from '3' leaves '2'.
 */
#include "browser/CardMarkRules.h"

namespace {

constexpr char kNone = '0';
constexpr char kSent = '1';
constexpr char kReceived = '2';
constexpr char kBoth = '3';

char OtherHalf(char column) { return column == kSent ? kReceived : kSent; }

}  // namespace

char CardMarkRules::Marked(char old, char column) {
  if (old == kBoth || (old == OtherHalf(column) && (column == kSent || column == kReceived))) return kBoth;
  return column;
}

char CardMarkRules::Unmarked(char old, char column) {
  if (old == column) return kNone;
  if (old == kBoth) return OtherHalf(column);
  return old;
}
