/*
 * Holds a grid's columns as running right edges with a parallel list of lock flags, and answers
 * mouse questions from them. Widths are differences between neighbouring edges, so changing one
 * width means shifting the edges after it. Both lists must keep the same length, and the searches
 * expect the edges to ascend. Edges are stored unscrolled; the scroll offset is subtracted only
 * when comparing with mouse positions.
 */
#include "printdefs/ABGridColumns.h"

#include <algorithm>
#include <cstdlib>

void CABGridColumns::Append(int width, bool locked) {
  edges_.push_back(GetTotalWidth() + width);
  locks_.push_back(locked ? 1 : 0);
}

bool CABGridColumns::RemoveLast() {
  if (Count() < 2) return false;
  edges_.pop_back();
  locks_.pop_back();
  return true;
}

int CABGridColumns::GetLeftEdge(int column) const { return column <= 0 || !Has(column - 1) ? 0 : edges_[column - 1]; }

int CABGridColumns::GetRightEdge(int column) const { return Has(column) ? edges_[column] : 0; }

// Moves one divider alone, so what this column gains the next one loses, unlike SetWidth.
void CABGridColumns::SetRightEdge(int column, int x) {
  if (Has(column)) edges_[column] = x;
}

int CABGridColumns::GetWidth(int column) const { return Has(column) ? edges_[column] - GetLeftEdge(column) : 0; }

int CABGridColumns::GetTotalWidth() const { return edges_.empty() ? 0 : edges_.back(); }

void CABGridColumns::SetWidth(int column, int width) {
  if (!Has(column)) return;
  // With edges 100, 250, 300, giving column 1 a width of 100 makes the shift -50 and the edges
  // 100, 200, 250.
  const int shift = GetLeftEdge(column) + width - edges_[column];
  for (size_t n = static_cast<size_t>(column); n < edges_.size(); ++n) edges_[n] += shift;
}

bool CABGridColumns::IsLocked(int column) const { return Has(column) && locks_[column] != 0; }

void CABGridColumns::InsertLockFlag(int column) {
  if (!Has(column)) return;
  locks_.insert(locks_.begin() + column, 0);
  // Dropping the last flag keeps the flags as many as the edges.
  locks_.pop_back();
}

void CABGridColumns::RemoveLockFlag(int column) {
  if (!Has(column)) return;
  locks_.erase(locks_.begin() + column);
  locks_.push_back(0);
}

int CABGridColumns::ColumnFromPoint(int x) const {
  for (int n = 0; n < Count(); ++n)
    if (edges_[n] - scroll_ > x) return n;
  return -1;
}

int CABGridColumns::DividerFromPoint(int x) const {
  for (int n = 0; n < Count(); ++n) {
    const int edge = edges_[n] - scroll_;
    if (std::abs(edge - x) < kDividerSlop) return n;
    // Edges ascend, so those after the first one right of x lie further away still.
    if (edge > x) break;
  }
  return -1;
}

int CABGridColumns::ClampDrag(int column, int x, int headerWidth) const {
  x = std::min(x, headerWidth - kRightSideGap);
  const int left = GetLeftEdge(column) - scroll_;
  const int limit = column + 1 < Count() ? edges_[column + 1] - scroll_ : headerWidth + kMinDragWidth;
  if (x > limit - kMinDragWidth) x = limit - kMinDragWidth;
  // Applied last, so the column's own minimum width wins when there is no room for both limits.
  // With edges 100 and 200 in a wide unscrolled header, dragging divider 0 to 190 gives 180, and
  // to 5 gives 20.
  return std::max(x, left + kMinDragWidth);
}
