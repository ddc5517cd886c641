#pragma once

#include <string>

#include "browser/search/FindSource.h"
#include "entry/controls/ListBxColumn.h"

class CPhoneCallList;

// The Call Log's list: one row per call of the call list (row i shows call
// i), its item data the call's record id, in six columns (date, time, name,
// number, topic, duration), every row in the window's colours (the selected
// one in the highlight colours). A Find searches its rows.
class CCallLogColumnList : public CListBxColumn, public FindSource {
 public:
  static constexpr int kColumnCount = 6;
  // Cells are narrowed by this much on either side, and show at most this
  // many characters.
  static constexpr int kCellMargin = 6;
  static constexpr size_t kLongestCellText = 79;

  explicit CCallLogColumnList(const CPhoneCallList& calls) : calls_(calls) {}

  // What a cell holds, and whether it is aligned to the right.
  std::string CellText(int row, int column) const;
  static bool IsRightAligned(int column);
  // Whether a column holds free text (name, topic) rather than a value of
  // a fixed form.
  static bool IsFreeText(int column);
  // Sets the columns to these widths (date, time, name, number, topic,
  // duration), widening a column of dates, times, numbers or durations to
  // its widest text so that none of them is cut.
  void SetColumnWidths(const int (&widths)[kColumnCount]);
  // The text a cell shows within its width: a name or topic too long for
  // its column ends in an ellipsis.
  wxString ShownText(wxDC& dc, int row, int column) const;

  // FindSource
  int GetCount() const override { return static_cast<int>(GetItemCount()); }
  int32_t GetItemData(int row) const override { return static_cast<int32_t>(GetRowData(row)); }

 protected:
  // Every row is as high as the first one measured (the list's rows have
  // one fixed height).
  wxCoord OnMeasureItem(size_t n) const override;
  void EraseRow(wxDC& dc, const wxRect& rect, size_t row, const wxBrush& background, bool selected) const override;
  void DrawCell(wxDC& dc, long itemData, int column, const wxRect& cell, bool selected) const override;

 private:
  const CPhoneCallList& calls_;
  // The row being drawn.
  mutable int drawnRow_ = -1;
  mutable wxCoord rowHeight_ = 0;
};
