/*
 * Draws a scrolled grid of cells and moves its current cell by keys and mouse. Column widths live
 * in the header and texts come from GetCellText, so the grid itself keeps just the row count,
 * current cell, fonts and scroll state. A change of rows or columns first updates the virtual
 * size, then scrolls or repaints. SyncHeader copies the horizontal scroll position to the header
 * after scrolling and again before drawing. CreateOnPage must run first, since it makes the header
 * and sets the units, fonts and event handlers.
 */
#include "printdefs/ui/SimpleGrid.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>

#include "core/record/Cp1252.h"
#include "core/store/ABProgramSettings.h"
#include "printdefs/ui/LayoutIds.h"

CSimpleGrid::~CSimpleGrid() {
  // The header is the page's child, not the grid's, and may outlive it; the weak reference is null
  // if the header went first.
  if (header_) header_->SetOwnerGrid(nullptr);
}

bool CSimpleGrid::CreateOnPage(int id, wxWindow* page) {
  if (!Create(page, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_SUNKEN | wxHSCROLL | wxVSCROLL))
    return false;
  header_ = new CGridHeader(page, kIdGridHeader);
  header_->SetOwnerGrid(this);
  // The window's own resolution sets the scale for the conversions between inches and pixels.
  units_ = CABGridUnits(wxClientDC(this).GetPPI().x);
  SetFonts(nullptr, nullptr);
  Bind(wxEVT_KEY_DOWN, &CSimpleGrid::OnKeyDown, this);
  Bind(wxEVT_LEFT_DOWN, &CSimpleGrid::OnLeftDown, this);
  Bind(wxEVT_SET_FOCUS, &CSimpleGrid::OnFocus, this);
  Bind(wxEVT_KILL_FOCUS, &CSimpleGrid::OnFocus, this);
  return true;
}

void CSimpleGrid::SetFonts(const wxFont* plain, const wxFont* bold) {
  plain_ = plain && plain->IsOk() ? *plain : GetFont();
  bold_ = bold && bold->IsOk() ? *bold : plain_.Bold();
  SetFont(bold_);
  wxClientDC dc(this);
  dc.SetFont(bold_);
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  // At least 1, because OnDraw and ScrollIntoView divide by the row height.
  rowHeight_ = std::max(1, height + leading);
  // One horizontal scroll unit is a pixel and one vertical unit is a row, so GetViewStart() gives
  // pixels in x and a row index in y. The cell geometry and the Scroll calls rely on this.
  SetScrollRate(1, rowHeight_);
  UpdateVirtualSize();
}

bool CSimpleGrid::IsMetric() const { return options_ && options_->metricDisplay; }

void CSimpleGrid::GetCellText(std::string& text, int row, int column, wxDC&) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "Entry: %d, %d", row, column);
  text = buffer;
}

int CSimpleGrid::EditColumnWidth(int) { return 0; }

int CSimpleGrid::GetColumnCount() const { return header_ ? header_->Columns().Count() : 0; }

int CSimpleGrid::GetColumnWidthPixels(int column) const { return header_ ? header_->Columns().GetWidth(column) : 0; }

float CSimpleGrid::GetColumnWidthInches(int column) const { return units_.PixelsToInches(GetColumnWidthPixels(column)); }

void CSimpleGrid::SetColumnWidthInches(int column, float inches) {
  if (!header_) return;
  header_->Columns().SetWidth(column, units_.InchesToPixels(inches));
  ColumnsChanged();
}

bool CSimpleGrid::IsColumnLocked(int column) const { return header_ && header_->Columns().IsLocked(column); }

bool CSimpleGrid::InsertColumn(int width, bool scrollToEnd, bool locked) {
  const bool appended = header_ && header_->AppendColumn(width, locked);
  // The virtual size must include the new column before the scroll, or Scroll would stop at the
  // old right end.
  ColumnsChanged();
  // The total width lies past the last scroll position and is cut back to it; -1 leaves the rows
  // where they are.
  if (appended && scrollToEnd) Scroll(header_->Columns().GetTotalWidth(), -1);
  SyncHeader();
  return appended;
}

bool CSimpleGrid::AddColumnInches(float inches, bool locked) {
  return InsertColumn(units_.InchesToPixels(inches), false, locked);
}

bool CSimpleGrid::RemoveColumn() {
  if (!header_ || !header_->RemoveLastColumn()) return false;
  // The current cell moves back when its column was the one removed.
  currentColumn_ = std::min(currentColumn_, GetLastColumn());
  ColumnsChanged();
  return true;
}

bool CSimpleGrid::AddRow(bool scrollToEnd) {
  ++rows_;
  UpdateVirtualSize();
  if (scrollToEnd) Scroll(-1, rows_);
  Refresh();
  return true;
}

bool CSimpleGrid::RemoveRow() {
  if (rows_ < 2) return false;
  --rows_;
  currentRow_ = std::min(currentRow_, GetLastRow());
  UpdateVirtualSize();
  Refresh();
  return true;
}

void CSimpleGrid::ResetGrid(bool redraw) {
  currentColumn_ = 0;
  currentRow_ = 0;
  // Each loop ends when the remove call refuses the last remaining row or column.
  while (RemoveRow()) {
  }
  while (RemoveColumn()) {
  }
  if (redraw) InvalidateAll();
}

void CSimpleGrid::SetCurrentCell(int column, int row) {
  // The old cell is repainted as well, to clear its highlight. Neither the range nor a column lock
  // is checked here; MoveTo and OnLeftDown test the lock beforehand.
  InvalidateCell(currentRow_, currentColumn_);
  currentColumn_ = column;
  currentRow_ = row;
  InvalidateCell(currentRow_, currentColumn_);
}

void CSimpleGrid::UpdateVirtualSize() {
  SetVirtualSize(header_ ? header_->Columns().GetTotalWidth() : 0, rows_ * rowHeight_);
}

void CSimpleGrid::ColumnsChanged() {
  UpdateVirtualSize();
  InvalidateAll();
}

void CSimpleGrid::InvalidateCell(int row, int column) { RefreshRect(GetCellRect(row, column)); }

void CSimpleGrid::InvalidateAll() {
  Refresh();
  if (header_) header_->Refresh();
}

int CSimpleGrid::GetScrollOffset() const { return GetViewStart().x; }

void CSimpleGrid::ScrollWindow(int dx, int dy, const wxRect* rect) {
  wxScrolledCanvas::ScrollWindow(dx, dy, rect);
  SyncHeader();
}

void CSimpleGrid::SyncHeader() {
  // Scroll bars may move the view after the window was scrolled; the header
  // is set again whenever it lags.
  if (header_ && header_->Columns().GetScrollOffset() != GetScrollOffset()) header_->SetScrollOffset(GetScrollOffset());
}

wxRect CSimpleGrid::GetCellRect(int row, int column) const {
  if (!header_) return {};
  const CABGridColumns& columns = header_->Columns();
  const int left = columns.GetLeftEdge(column) - GetScrollOffset();
  // The view start counts rows, so it is subtracted before scaling: row 5 in a view starting at
  // row 3, with rows 16 high, lies at y = 32.
  return wxRect(left, (row - GetViewStart().y) * rowHeight_, columns.GetWidth(column), rowHeight_);
}

wxPoint CSimpleGrid::HitTest(const wxPoint& point) const {
  for (int row = GetViewStart().y; row < rows_; ++row)
    for (int column = 0; column < GetColumnCount(); ++column)
      if (GetCellRect(row, column).Contains(point)) return {column, row};
  return {-1, -1};
}

void CSimpleGrid::OnDraw(wxDC& dc) {
  SyncHeader();
  const int first = GetViewStart().y;
  // The + 1 covers a partly visible row at the bottom. A client height of 100 with rows of 16
  // gives 6 whole rows, and drawing runs to first + 7 at most.
  const int last = std::min(rows_ - 1, first + GetClientSize().y / rowHeight_ + 1);
  for (int row = first; row <= last; ++row)
    for (int column = 0; column < GetColumnCount(); ++column) DrawCell(dc, row, column);
}

void CSimpleGrid::DrawCell(wxDC& dc, int row, int column) {
  const CABGridColumns& columns = header_->Columns();
  // The dc is already moved by the scroll position: cells sit at their
  // unscrolled places.
  const wxRect cell(columns.GetLeftEdge(column), row * rowHeight_, columns.GetWidth(column), rowHeight_);
  if (cell.width <= 0) return;
  const bool current = row == currentRow_ && column == currentColumn_;
  // The plain font is the default; GetCellText may select another, so it has to run before the
  // text is drawn.
  dc.SetFont(plain_);
  std::string text;
  GetCellText(text, row, column, dc);
  wxColour ink = wxSystemSettings::GetColour(columns.IsLocked(column) ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_WINDOWTEXT);
  if (current) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
    dc.DrawRectangle(cell);
    ink = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
  }
  {
    // The clip ends with this block, so long text stays inside its cell while the lines below are
    // drawn unclipped.
    wxDCClipper clip(dc, cell);
    dc.SetTextForeground(ink);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Cell texts are code page 1252 bytes and go through UTF-8 to become a wxString.
    dc.DrawText(wxString::FromUTF8(Cp1252::ToUtf8(text)), cell.x + 1, cell.y + 1);
  }
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), 1, wxPENSTYLE_DOT));
  dc.DrawLine(cell.GetLeft(), cell.GetBottom(), cell.GetRight(), cell.GetBottom());
  dc.DrawLine(cell.GetRight(), cell.GetTop(), cell.GetRight(), cell.GetBottom());
  if (current && HasFocus()) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(ink, 1, wxPENSTYLE_DOT));
    dc.DrawRectangle(wxRect(cell).Deflate(1));
  }
}

void CSimpleGrid::OnKeyDown(wxKeyEvent& event) {
  int column = currentColumn_, row = currentRow_;
  switch (event.GetKeyCode()) {
    case WXK_LEFT:
      if (column > 0) --column;
      break;
    case WXK_RIGHT:
      if (column < GetLastColumn()) ++column;
      break;
    case WXK_UP:
      if (row > 0) --row;
      break;
    case WXK_DOWN:
      if (row < GetLastRow()) ++row;
      break;
    default:
      // Other keys are passed on for default handling.
      event.Skip();
      return;
  }
  if (column != currentColumn_ || row != currentRow_) MoveTo(column, row);
}

void CSimpleGrid::MoveTo(int column, int row) {
  // A locked column stops the move rather than being stepped over, so the current cell stays put.
  if (IsColumnLocked(column)) {
    wxBell();
    return;
  }
  SetCurrentCell(column, row);
  ScrollIntoView();
}

void CSimpleGrid::ScrollIntoView() {
  const wxSize client = GetClientSize();
  const int top = GetViewStart().y;
  // A window lower than one row still counts as showing one. With 5 visible rows, moving to row 7
  // below the view scrolls to 7 - 5 + 1 = 3, which puts row 7 last.
  const int visible = std::max(1, client.y / rowHeight_);
  if (currentRow_ < top)
    Scroll(-1, currentRow_);
  else if (currentRow_ > top + visible - 1)
    Scroll(-1, currentRow_ - visible + 1);
  // This also guards header_, as the count is 0 without a header.
  if (GetColumnCount() < 2) return;
  const CABGridColumns& columns = header_->Columns();
  const int offset = GetScrollOffset();
  if (columns.GetLeftEdge(currentColumn_) - offset < 0)
    Scroll(columns.GetLeftEdge(currentColumn_), -1);
  else if (columns.GetWidth(currentColumn_) < client.x && columns.GetRightEdge(currentColumn_) - offset > client.x)
    Scroll(columns.GetRightEdge(currentColumn_) - client.x, -1);
  SyncHeader();
}

void CSimpleGrid::OnLeftDown(wxMouseEvent& event) {
  // The arrow keys need the focus, so it is taken even when the click misses the cells or hits a
  // locked column.
  SetFocus();
  const wxPoint hit = HitTest(event.GetPosition());
  if (hit.x < 0) return;
  if (IsColumnLocked(hit.x)) {
    wxBell();
    return;
  }
  SetCurrentCell(hit.x, hit.y);
}

void CSimpleGrid::OnFocus(wxFocusEvent& event) {
  // The dotted frame in DrawCell depends on the focus, so the current cell is redrawn on gain and
  // loss.
  InvalidateCell(currentRow_, currentColumn_);
  event.Skip();
}
