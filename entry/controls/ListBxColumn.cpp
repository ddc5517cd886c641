/*
 * Stores one long value per row and paints the rows as stripes divided into columns. rows_ holds
 * the values and widths_ the column widths in pixels; each change to rows_ is followed by
 * SetItemCount, because painting indexes rows_ unchecked. OnDrawItem chooses the colours, EraseRow
 * fills the row and passes each cell to DrawCell, and the focus rectangle and mark go on top.
 * DrawCell and IsRowMarked are neutral here: one draws nothing, the other answers false.
 */
#include "entry/controls/ListBxColumn.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "core/ui/draw/BitmapResource.h"

namespace {

// The mark icon stands at the row's left + 4, its top 8 pixels above the
// row's.
constexpr int kMarkLeft = 4;
constexpr int kMarkRaise = 8;

// Button face over the window colour in a 50% pattern.
wxBrush HalftoneBrush() {
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  wxImage image(2, 2);
  for (int x = 0; x < 2; ++x)
    for (int y = 0; y < 2; ++y) {
      // Equal colours fall on the diagonal: (0, 0) and (1, 1) are face, the other two window. The
      // brush repeats this 2 by 2 tile.
      const wxColour& c = (x + y) % 2 ? window : face;
      image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
    }
  return wxBrush(wxBitmap(image));
}

const wxBitmap& MarkIcon() {
  // Loaded on the first call and kept; a failed load is not tried again, which is why DrawMark
  // tests IsOk.
  static const wxBitmap icon = [] {
    wxBitmap bitmap;
    LoadBitmapResource("ICON475", bitmap);
    return bitmap;
  }();
  return icon;
}

}  // namespace

CListBxColumn::CListBxColumn(wxWindow* parent, wxWindowID id, long style) { Create(parent, id, style); }

bool CListBxColumn::Create(wxWindow* parent, wxWindowID id, long style) {
  return wxVListBox::Create(parent, id, wxDefaultPosition, wxDefaultSize, style);
}

void CListBxColumn::SetColumnCount(int n) {
  // A negative count becomes 0. Added columns start with width 0 and keep it if there is no window
  // yet to divide.
  widths_.resize(static_cast<size_t>(std::max(n, 0)));
  if (!GetHandle() || n <= 0) return;
  // Whole-number division: a client width of 200 over 3 columns gives 66 each, with 2 pixels left
  // over at the right.
  const int width = GetClientSize().x / n;
  for (int16_t& w : widths_) w = static_cast<int16_t>(width);
}

void CListBxColumn::SetColumnWidth(int column, int width) {
  // Just stores the width, without a repaint; later painting picks it up. A column out of range is
  // ignored.
  if (column >= 0 && column < GetColumnCount()) widths_[static_cast<size_t>(column)] = static_cast<int16_t>(width);
}

int CListBxColumn::GetColumnWidth(int column) const {
  return column >= 0 && column < GetColumnCount() ? widths_[static_cast<size_t>(column)] : 0;
}

int CListBxColumn::GetTotalColumnWidth() const { return std::accumulate(widths_.begin(), widths_.end(), 0); }

int CListBxColumn::AddRow(long itemData) { return InsertRow(static_cast<int>(rows_.size()), itemData); }

int CListBxColumn::InsertRow(int index, long itemData) {
  // Clamps the index: among 3 rows, -5 inserts at 0 and 9 at 3. The position really used is
  // returned.
  const size_t at = std::min(static_cast<size_t>(std::max(index, 0)), rows_.size());
  rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), itemData);
  SetItemCount(rows_.size());
  return static_cast<int>(at);
}

void CListBxColumn::DeleteRow(int row) {
  if (row < 0 || row >= static_cast<int>(rows_.size())) return;
  rows_.erase(rows_.begin() + row);
  SetItemCount(rows_.size());
}

void CListBxColumn::ClearRows() {
  rows_.clear();
  SetItemCount(0);
}

void CListBxColumn::SetRows(std::vector<long> itemData) {
  // Going through a count of zero drops the old current row and selection, which could otherwise
  // carry over to unrelated new rows.
  ClearRows();
  rows_ = std::move(itemData);
  SetItemCount(rows_.size());
}

long CListBxColumn::GetRowData(int row) const {
  // A row out of range gives 0, the same as a row whose value is 0.
  return row >= 0 && row < static_cast<int>(rows_.size()) ? rows_[static_cast<size_t>(row)] : 0;
}

wxCoord CListBxColumn::OnMeasureItem(size_t) const {
  wxClientDC dc(const_cast<CListBxColumn*>(this));
  dc.SetFont(GetFont());
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  return height + leading;
}

wxBrush CListBxColumn::RowBrush(size_t row) const {
  // Even rows take the window colour and odd rows the scroll bar colour. Where that equals the
  // button face, the halftone pattern is used for the stripe instead.
  if (row % 2 == 0) return wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  const wxColour scroll = wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR);
  if (scroll == wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)) return HalftoneBrush();
  return wxBrush(scroll);
}

// Every row paints its own background in OnDrawItem.
void CListBxColumn::OnDrawBackground(wxDC&, const wxRect&, size_t) const {}

void CListBxColumn::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  // The current row of a focused list is painted as selected even when it is not in the selection.
  const bool selected = IsSelected(n) || (IsCurrent(n) && HasFocus());
  if (selected) {
    // The text colour has to be set before EraseRow, since that call also draws the cells.
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    EraseRow(dc, rect, n, wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)), true);
  } else {
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    EraseRow(dc, rect, n, RowBrush(n), false);
  }
  if (IsCurrent(n) && HasFocus()) wxRendererNative::Get().DrawFocusRect(const_cast<CListBxColumn*>(this), dc, rect);
  DrawMark(dc, rect, n);
}

void CListBxColumn::EraseRow(wxDC& dc, const wxRect& rect, size_t row, const wxBrush& background, bool selected) const {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(background);
  dc.DrawRectangle(rect);
  // Cell text then leaves the row's fill visible behind it.
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  int left = rect.x;
  for (int column = 0; column < GetColumnCount(); ++column) {
    // Cells follow one another from the left: widths 50 and 30 in a row at x 0 start at 0 and 50.
    // Beyond the last column only the fill shows.
    const wxRect cell(left, rect.y, widths_[static_cast<size_t>(column)], rect.height);
    DrawCell(dc, rows_[row], column, cell, selected);
    left += cell.width;
  }
}

void CListBxColumn::DrawCell(wxDC&, long, int, const wxRect&, bool) const {}

bool CListBxColumn::IsRowMarked(long) const { return false; }

void CListBxColumn::DrawMark(wxDC& dc, const wxRect& rect, size_t row) const {
  // The mark test comes first, so the icon is not loaded until a row is marked.
  if (!IsRowMarked(rows_[row]) || !MarkIcon().IsOk()) return;
  // For a row at (0, 40) the icon's corner is (4, 32), reaching into the row above.
  dc.DrawBitmap(MarkIcon(), rect.x + kMarkLeft, rect.y - kMarkRaise, true);
}
