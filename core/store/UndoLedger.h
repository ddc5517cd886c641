#pragma once

// The ledger of a deletion's undo book: the ids the deleted addresses had in
// their book, as decimal numbers separated by blanks in the note of one
// record of the undo book that is no address (kind kKind), so that walks
// over the undo book's addresses pass it by. A book never gives an id twice,
// so a ledger id the book still holds tells that the deletion never
// committed (the program ended between putting the undo book in place and
// the book's commit): its undo book is then of no use, and giving its copies
// back would add the addresses a second time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class UndoLedger {
 public:
  // The record kind of the ledger (an address is kind 1).
  static constexpr uint16_t kKind = 2;

  // The note text naming as many of the ids as fit in `room` characters
  // (one is enough: a deletion commits whole or not at all).
  static std::string Make(const std::vector<int32_t>& ids, size_t room);
  // The ids named by the first `size` characters of text (up to the first
  // zero byte); false, with no ids, for anything but blank-separated
  // positive ids.
  static bool Parse(const char* text, size_t size, std::vector<int32_t>& ids);
};
