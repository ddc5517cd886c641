#pragma once

// The column table of a template grid, free of windows: for each column the
// x of its right divider in pixels from the left edge of column 0 (column 0
// spans 0 to edge 0, column n spans edge n-1 to edge n), whether it is locked
// against selection, and the grid's horizontal scroll offset. The grid's
// header draws and edits it; the grid lays its cells out by it.

#include <cstdint>
#include <vector>

class CABGridColumns {
 public:
  // A divider is found within this many pixels of the mouse.
  static constexpr int kDividerSlop = 6;
  // A dragged divider keeps both columns next to it at least this wide.
  static constexpr int kMinDragWidth = 20;
  // The last divider stays this far inside the header's right side.
  static constexpr int kRightSideGap = 3;

  int Count() const { return static_cast<int>(edges_.size()); }
  // Appends a column of that width; its left edge is the last right edge.
  void Append(int width, bool locked);
  // False when fewer than two columns exist.
  bool RemoveLast();
  int GetLeftEdge(int column) const;
  int GetRightEdge(int column) const;
  void SetRightEdge(int column, int x);
  // Right edge - left edge.
  int GetWidth(int column) const;
  // The last right edge, 0 with no columns.
  int GetTotalWidth() const;
  // Gives the column a new width and moves every later divider by the same
  // amount, so the columns to its right keep their widths.
  void SetWidth(int column, int width);

  bool IsLocked(int column) const;
  // Opens an unlocked flag at the column, moving the flags from it one place
  // right (the last flag drops off); the widths stay with their positions.
  void InsertLockFlag(int column);
  // Closes the flag at the column, moving the later flags one place left and
  // leaving the last column unlocked.
  void RemoveLockFlag(int column);

  int GetScrollOffset() const { return scroll_; }
  void SetScrollOffset(int x) { scroll_ = x; }

  // The first column whose right edge, less the scroll offset, lies right of
  // x; -1 when none.
  int ColumnFromPoint(int x) const;
  // The first column whose right edge, less the scroll offset, lies within
  // kDividerSlop of x, looking no further than the first edge right of x;
  // -1 when none.
  int DividerFromPoint(int x) const;
  // Where a divider of the column dragged to x (header coordinates) may go
  // in a header `headerWidth` wide: at least kMinDragWidth right of the
  // column's left edge, at least kMinDragWidth left of the next divider (for
  // the last column: of the header's right side + kMinDragWidth), and never
  // beyond kRightSideGap left of the header's right side.
  int ClampDrag(int column, int x, int headerWidth) const;

 private:
  bool Has(int column) const { return column >= 0 && column < Count(); }

  std::vector<int32_t> edges_;
  std::vector<int32_t> locks_;
  int scroll_ = 0;
};
