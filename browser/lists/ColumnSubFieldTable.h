#pragma once

// How the in-place row editor divides a column's cell: the sub-fields of a
// column field, each with the field it edits, its share of the cell width in
// percent, its least width in characters and its caption. Free of windows.

#include <vector>

struct ColumnSubField {
  int field;
  int percent;   // 0: only the least width
  int minChars;  // least width in characters of the widest width
  const char* caption;
};

class ColumnSubFieldTable {
 public:
  // The sub-fields of a column showing columnField; the name columns follow
  // the name order. A field without a layout of its own gives one sub-field,
  // the field itself, with no caption.
  static std::vector<ColumnSubField> Of(int columnField, bool lastFirst);
  // True when the column field has a layout in the table.
  static bool HasLayout(int columnField);
  // The widths of the sub-fields in a cell of cellWidth pixels, with
  // charWidth the widest character of the list font: the larger of the
  // percent share (single precision, truncated) and the least width, and
  // what is left of the cell shared among the sub-fields with a percent.
  static std::vector<int> Widths(const std::vector<ColumnSubField>& fields, int cellWidth, int charWidth);
};
