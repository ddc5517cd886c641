#pragma once

// Which address-record fields a template layout works with: the fields the
// Layout page offers for its cells, the fields a grid cell shows by caption,
// and the card-tracker columns that lock a grid column.

#include <vector>

class CABLayoutFields {
 public:
  // The fields offered, in this order (the list sorts them by caption): the
  // seven call-log fields, or the address fields.
  static std::vector<int> Offered(bool callLogOnly);
  // Whether a cell with the field shows the field's caption between "<" and
  // ">"; other ids (the empty cell, card marks, list columns) show only the
  // cell's texts.
  static bool ShowsCaption(int fieldId);
  // The card-tracker year, sent and received columns.
  static bool LocksColumn(int fieldId);
};
