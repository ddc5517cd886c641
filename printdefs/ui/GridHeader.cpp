/*
 * Paints the column widths as labels and turns mouse input into width changes in the column table
 * that the grid also reads. A press on a divider starts a drag that motion and release carry on; a
 * press on a label asks the owner grid for a width instead. Both ways end in ColumnsChanged, which
 * lets the owner update its scrolled size and repaint both windows, or repaints the header alone
 * when it has no owner.
 */
#include "printdefs/ui/GridHeader.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>

#include "printdefs/ui/SimpleGrid.h"

namespace {

// Labels start this far right of their column's left edge.
constexpr int kLabelIndent = 6;
const CABGridUnits kFallbackUnits(0);

}  // namespace

CGridHeader::CGridHeader(wxWindow* parent, wxWindowID id)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(-1, kHeight), wxFULL_REPAINT_ON_RESIZE, "GridWindow") {
  SetMinSize(wxSize(-1, kHeight));
  // wxAutoBufferedPaintDC in OnPaint requires this background style.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CGridHeader::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CGridHeader::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CGridHeader::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CGridHeader::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGridHeader::OnCaptureLost, this);
}

bool CGridHeader::AppendColumn(int width, bool locked) {
  columns_.Append(width, locked);
  Refresh();
  return true;
}

bool CGridHeader::RemoveLastColumn() {
  if (!columns_.RemoveLast()) return false;
  Refresh();
  return true;
}

void CGridHeader::SetScrollOffset(int x) {
  columns_.SetScrollOffset(x);
  Refresh();
}

wxString CGridHeader::FormatWidthLabel(int column) const {
  const CABGridUnits& units = owner_ ? owner_->Units() : kFallbackUnits;
  const int hundredths = units.PixelsToHundredths(columns_.GetWidth(column));
  return CABGridUnits::FormatLabel(hundredths, owner_ && owner_->IsMetric());
}

void CGridHeader::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(wxPoint(0, 0), size);
  const int offset = columns_.GetScrollOffset();
  // Edges in the table are unscrolled, so the offset is subtracted. With offset 100 and a window
  // 300 wide, a column starting at 400 is the first one left out.
  for (int n = 0; n < columns_.Count() && columns_.GetLeftEdge(n) - offset < size.x; ++n) {
    const wxRect label(columns_.GetLeftEdge(n) - offset, 0, columns_.GetWidth(n), size.y - 1);
    DrawColumnLabel(dc, FormatWidthLabel(n), label);
  }
}

void CGridHeader::DrawColumnLabel(wxDC& dc, const wxString& text, const wxRect& rect) const {
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(rect);
  dc.SetPen(*wxWHITE_PEN);
  dc.DrawLine(rect.GetLeft() + 1, rect.GetTop() + 1, rect.GetRight(), rect.GetTop() + 1);
  dc.DrawLine(rect.GetLeft() + 1, rect.GetTop() + 1, rect.GetLeft() + 1, rect.GetBottom());
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  // DrawLine leaves out its end point, hence the + 1 at the far ends.
  for (int inset = 1; inset <= 2; ++inset) {
    dc.DrawLine(rect.GetLeft() + inset, rect.GetBottom() - inset, rect.GetRight() - inset + 1, rect.GetBottom() - inset);
    dc.DrawLine(rect.GetRight() - inset, rect.GetTop() + inset, rect.GetRight() - inset, rect.GetBottom() - inset + 1);
  }
  wxRect inner = wxRect(rect).Deflate(1);
  inner.x += kLabelIndent;
  inner.width -= kLabelIndent;
  // A column 8 pixels wide has 8 - 2 - 6 = 0 pixels left and shows no text.
  if (inner.width <= 0) return;
  dc.SetFont(owner_ ? owner_->PlainFont() : GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  wxDCClipper clip(dc, inner);
  const wxSize extent = dc.GetTextExtent(text);
  dc.DrawText(text, inner.x, inner.y + (inner.height - extent.y) / 2);
}

void CGridHeader::OnLeftDown(wxMouseEvent& event) {
  const int divider = columns_.DividerFromPoint(event.GetX());
  if (divider >= 0) {
    // The capture keeps motion and release events coming when the pointer leaves the strip.
    if (!HasCapture()) CaptureMouse();
    dragColumn_ = divider;
    dragX_ = event.GetX();
  } else if (const int column = columns_.ColumnFromPoint(event.GetX()); column >= 0 && owner_) {
    TypeWidth(column);
  }
  event.Skip();
}

void CGridHeader::TypeWidth(int column) {
  const int answer = owner_->EditColumnWidth(column);
  // This covers the cancelled dialog's 0 as well as widths too small to take; the least width
  // itself is refused too.
  if (answer <= CABGridColumns::kMinDragWidth) return;
  columns_.SetWidth(column, answer);
  ColumnsChanged();
}

void CGridHeader::OnMotion(wxMouseEvent& event) {
  if (dragColumn_ < 0) {
    const bool overDivider = columns_.DividerFromPoint(event.GetX()) >= 0;
    SetCursor(wxCursor(overDivider ? wxCURSOR_SIZEWE : wxCURSOR_ARROW));
    event.Skip();
    return;
  }
  dragX_ = columns_.ClampDrag(dragColumn_, event.GetX(), GetClientSize().x);
  // dragX_ is a window position and the table holds unscrolled edges: 120 in a view scrolled by 50
  // sets the edge to 170.
  columns_.SetRightEdge(dragColumn_, columns_.GetScrollOffset() + dragX_);
  ColumnsChanged();
}

void CGridHeader::OnLeftUp(wxMouseEvent& event) {
  if (dragColumn_ >= 0) {
    // The last stored position counts, not the point of release, so the limit applied by ClampDrag
    // during motion holds.
    columns_.SetRightEdge(dragColumn_, columns_.GetScrollOffset() + dragX_);
    EndDrag();
    ColumnsChanged();
  }
  event.Skip();
}

// The capture is already gone, so nothing is released here; the width reached so far stays.
void CGridHeader::OnCaptureLost(wxMouseCaptureLostEvent&) { dragColumn_ = -1; }

void CGridHeader::EndDrag() {
  // wxWidgets asserts when a window without the capture releases it.
  if (HasCapture()) ReleaseMouse();
  dragColumn_ = -1;
}

void CGridHeader::ColumnsChanged() {
  if (owner_)
    owner_->ColumnsChanged();
  else
    Refresh();
}
