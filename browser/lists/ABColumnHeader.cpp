/*
 * Turns mouse positions into columns and dividers, and those into width changes or menus. Column
 * edges come from the document in unscrolled coordinates, and scrollOffset_ is subtracted to get
 * header coordinates; the list's hook keeps that offset current. A press on a divider sets
 * dragColumn_ and captures the mouse, motion moves only the bar at dragX_, and the release stores
 * the result and repaints header and list. A press elsewhere leads to the field menu. While
 * dragColumn_ is -1 no drag is running.
 */
#include "browser/lists/ABColumnHeader.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

#include "entry/columns/ColumnMenus.h"
#include "core/record/Cp1252.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/draw/ABDisplayFonts.h"

namespace {

// The drag bar, and the strip repainted round it, are this wide.
constexpr int kBarWidth = 6;
// The drag stays this far inside the header's right end.
constexpr int kRightMargin = 3;
// After a drag the header is repainted from this far left of the change,
// the list from this far.
constexpr int kHeaderRepaintMargin = 6;
constexpr int kListRepaintMargin = 10;
// Dragging the last column is limited only by the header's end: its right
// limit runs this far ahead of the mouse.
constexpr int kNoRightLimit = 23;
// The keyboard's column menu opens 4 pixels above the header's bottom.
constexpr int kMenuRaise = 4;

}  // namespace

CABColumnHeader::CABColumnHeader(wxWindow* parent, const AddressListSources& sources)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE, "MainWindow"),
      sources_(sources) {
  // OnPaint fills the background itself, so the system must not erase it first.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CABColumnHeader::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CABColumnHeader::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CABColumnHeader::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CABColumnHeader::OnMotion, this);
  Bind(wxEVT_RIGHT_DOWN, &CABColumnHeader::OnOtherDown, this);
  Bind(wxEVT_MIDDLE_DOWN, &CABColumnHeader::OnOtherDown, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &CABColumnHeader::OnCaptureLost, this);
  // The header's own menus stand for the view's context menu.
  Bind(wxEVT_CONTEXT_MENU, [](wxContextMenuEvent&) {});
}

// ---- Geometry ------------------------------------------------------------------------

bool CABColumnHeader::RectsOverlap(const wxRect& a, const wxRect& b) const {
  // GetRight is the last pixel inside, so the added 1 makes neighbours count: a rectangle over x 0
  // to 9 touches one that starts at 10.
  return a.x <= b.GetRight() + 1 && b.x <= a.GetRight() + 1 && a.y <= b.GetBottom() + 1 && b.y <= a.GetBottom() + 1;
}

int CABColumnHeader::GetColumnCount() const { return list_ ? list_->GetColumnCount() : 0; }

int CABColumnHeader::ColumnAt(int x, int) const {
  if (!Data()) return -1;
  // The first column whose right edge lies beyond x wins. With right edges at 100 and 180, x 99
  // gives column 1, x 100 gives column 2 and x 180 gives -1.
  for (int column = 1; column <= GetColumnCount(); ++column)
    if (x < Data()->GetColumnRight(column) - scrollOffset_) return column;
  return -1;
}

int CABColumnHeader::DividerAt(int x, int) const {
  if (!Data() || GetColumnCount() == 0) return -1;
  // The first divider in reach wins, not the nearest: with dividers at 100 and 104, x 103 gives
  // the one at 100. The comparison is strict, so 5 pixels away is a hit and 6 is not. The scan
  // stops at the first divider that is right of x and out of reach.
  for (int divider = 0; divider <= GetColumnCount(); ++divider) {
    const int at = Data()->GetColumnRight(divider) - scrollOffset_;
    if (std::abs(at - x) < kDividerReach) return divider;
    if (at > x) break;
  }
  return -1;
}

// Gives -1 when the last column ends at or before the header's right end.
int CABColumnHeader::GetLastVisibleColumn() const { return ColumnAt(GetClientSize().x, 0); }

// ---- The list ----------------------------------------------------------------------------

void CABColumnHeader::SetList(CABAddressList* list) {
  list_ = list;
  // The hook holds a plain pointer to this header, so it must not be called once the header is
  // destroyed.
  if (list_) list_->SetScrollOffsetHook([this](int offset) { ScrollTo(offset); });
}

void CABColumnHeader::SyncScroll() {
  if (list_) ScrollTo(list_->GetScrollOffset());
}

void CABColumnHeader::ScrollTo(int offset) {
  if (offset == scrollOffset_) return;
  scrollOffset_ = offset;
  Refresh();
}

void CABColumnHeader::InvalidateColumn(int column) {
  int left = 0, right = 0;
  if (Data() && Data()->GetColumnExtent(column, left, right))
    RefreshRect(wxRect(left - scrollOffset_, 0, right - left, GetClientSize().y));
}

// ---- Painting ----------------------------------------------------------------------------

void CABColumnHeader::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxSize client = GetClientSize();
  // An empty update region falls back to the whole client area, so that the loop below still
  // draws.
  const wxRect clip = GetUpdateRegion().GetBox().IsEmpty() ? wxRect(client) : GetUpdateRegion().GetBox();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(clip);
  // The bar is drawn before the captions and still shows, because PaintColumn uses a transparent
  // brush and fills nothing.
  if (dragColumn_ >= 0) PaintDragBar(dc);
  if (!Data()) return;
  for (int column = 1; column <= GetColumnCount(); ++column) {
    const int left = Data()->GetColumnLeft(column) - scrollOffset_;
    // Columns run from left to right, so nothing after this one can reach the clip area either.
    if (left >= clip.GetRight() + 1) break;
    std::string caption;
    if (!Data()->GetColumnTextByIndex(column, caption)) break;
    const wxRect rect(left, 0, Data()->GetColumnWidth(column), client.y - 1);
    if (RectsOverlap(rect, clip)) PaintColumn(dc, wxString::FromUTF8(Cp1252::ToUtf8(caption)), rect);
  }
}

void CABColumnHeader::PaintDragBar(wxDC& dc) const {
  const int bottom = GetClientSize().y;
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  dc.SetPen(wxPen(shadow));
  dc.DrawLine(dragX_, 1, dragX_, bottom - 2);
  dc.DrawLine(dragX_ - 1, 2, dragX_ - 1, bottom - 3);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawLine(dragX_ + 1, 0, dragX_ + 1, bottom - 1);
  dc.SetPen(*wxWHITE_PEN);
  dc.DrawLine(dragX_ + 2, 0, dragX_ + 2, bottom - 1);
}

void CABColumnHeader::PaintColumn(wxDC& dc, const wxString& caption, const wxRect& rect) {
  const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawRectangle(rect);
  const int left = rect.x + 1, top = rect.y + 1, right = rect.GetRight() - 1, bottom = rect.GetBottom() - 1;
  dc.SetPen(*wxWHITE_PEN);
  dc.DrawLine(left, top, right, top);
  dc.DrawLine(left, top, left, bottom);
  dc.SetPen(wxPen(shadow));
  // Two nested shadow lines make the raised edge. DrawLine leaves out its end point, hence the
  // extra 1 on the right.
  for (int inset = 0; inset < 2; ++inset) {
    dc.DrawLine(left + inset, bottom - inset, right - inset + 1, bottom - inset);
    dc.DrawLine(right - inset, top + inset, right - inset, bottom - inset);
  }
  const wxFont* font = sources_.fonts ? sources_.fonts->GetDialogFontObject() : nullptr;
  dc.SetFont(font && font->IsOk() ? *font : GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  wxDCClipper clip(dc, wxRect(rect).Deflate(1));
  dc.DrawText(caption, rect.x + kCaptionIndent, rect.y + (rect.height - dc.GetCharHeight()) / 2);
}

// ---- Mouse ---------------------------------------------------------------------------------

void CABColumnHeader::OnLeftDown(wxMouseEvent& event) {
  if (list_) list_->RepaintEditedRow();
  const int divider = DividerAt(event.GetX(), event.GetY());
  // Divider 0 is the fixed left edge of column 1; a press there is treated as a click on the
  // caption.
  if (divider >= 1) {
    dragColumn_ = divider;
    CaptureMouse();
    dragX_ = event.GetX();
    dragY_ = event.GetY();
    return;
  }
  OnRightClick(event.GetPosition());
}

void CABColumnHeader::OnMotion(wxMouseEvent& event) {
  if (dragColumn_ >= 0) {
    Drag(event.GetX(), event.GetY());
    return;
  }
  const int divider = DividerAt(event.GetX(), event.GetY());
  if (divider >= 1)
    SetCursor(wxCursor(wxCURSOR_SIZEWE));
  else if (ColumnAt(event.GetX(), event.GetY()) >= 1)
    SetCursor(wxCursor(wxCURSOR_HAND));
  else
    SetCursor(wxNullCursor);
}

wxRect CABColumnHeader::DragBarRect(int x) const {
  // With x at 100 this covers 97 to 102, which holds the four lines PaintDragBar draws from 99 to
  // 102.
  return wxRect(x - kBarWidth / 2, 2, kBarWidth, std::max(GetClientSize().y - 5, 0));
}

// The bar follows the mouse within the limits: 20 pixels right of the
// column's left edge, and 20 pixels left of the last column's right edge
// unless this is the last column.
void CABColumnHeader::Drag(int x, int y) {
  SetCursor(wxCursor(wxCURSOR_SIZEWE));
  // The old place has to be invalidated before dragX_ changes, or the old bar would stay on
  // screen.
  RefreshRect(DragBarRect(dragX_));
  dragX_ = std::min(x, GetClientSize().x - kRightMargin);
  dragY_ = y;
  const int leftLimit = Data()->GetColumnLeft(dragColumn_) - scrollOffset_;
  const int last = GetColumnCount();
  // For the last column the limit less kMinDragWidth is x + 3, which dragX_ cannot exceed, so the
  // right-hand clamp has no effect.
  const int rightLimit = dragColumn_ != last ? Data()->GetColumnRight(last) - scrollOffset_ : x + kNoRightLimit;
  // The left limit is tested first and wins when both apply. With the column's left edge at 50, a
  // mouse at 60 puts the bar at 70.
  if (dragX_ < leftLimit + kMinDragWidth)
    dragX_ = leftLimit + kMinDragWidth;
  else if (dragX_ > rightLimit - kMinDragWidth)
    dragX_ = rightLimit - kMinDragWidth;
  RefreshRect(DragBarRect(dragX_));
}

void CABColumnHeader::OnLeftUp(wxMouseEvent&) {
  if (dragColumn_ < 0) return;
  const int column = dragColumn_;
  // Read before the width changes, so that the repaint can start at the old or the new divider,
  // whichever is further left.
  const int oldRight = Data()->GetColumnRight(column) - scrollOffset_;
  Data()->SetColumnWidth(column, dragX_);
  const int from = std::min(oldRight, dragX_);
  EndDrag();
  RefreshRect(wxRect(from - kHeaderRepaintMargin, 0, GetClientSize().x, GetClientSize().y));
  if (!list_) return;
  // The extent is updated before SyncScroll, so the header takes over the offset the list has
  // afterwards.
  list_->UpdateHorizontalExtent();
  list_->RefreshRect(wxRect(from - kListRepaintMargin, 0, list_->GetClientSize().x, list_->GetClientSize().y));
  SyncScroll();
  list_->OnColumnResized(column);
}

void CABColumnHeader::EndDrag() {
  // Cleared before the capture is released, so that any motion handled from here on no longer
  // counts as dragging. OnLeftUp keeps its own copy of the column for this reason.
  dragColumn_ = -1;
  if (HasCapture()) ReleaseMouse();
  Refresh();
}

// The capture is already gone here, so ReleaseMouse must not be called; the width stays as it was.
void CABColumnHeader::OnCaptureLost(wxMouseCaptureLostEvent&) { dragColumn_ = -1; }

void CABColumnHeader::OnOtherDown(wxMouseEvent& event) {
  OnRightClick(event.GetPosition());
  event.Skip();
}

// ---- Menus -----------------------------------------------------------------------------------

std::unique_ptr<wxMenu> CABColumnHeader::MakeMenu(int, bool withLabels) const {
  return CColumnMenus::MakeFieldMenu(*Data(), withLabels);
}

void CABColumnHeader::OnRightClick(const wxPoint& point) {
  BeforeMenu();
  menuColumn_ = ColumnAt(point.x, point.y);
  // Without a document ColumnAt gives -1, so this test also protects MakeMenu, which dereferences
  // Data().
  if (menuColumn_ < 1 || menuColumn_ > GetColumnCount()) return;
  std::unique_ptr<wxMenu> menu = MakeMenu(menuColumn_, true);
  TrackMenu(*menu, point);
}

void CABColumnHeader::ShowColumnMenu(int column) {
  BeforeMenu();
  menuColumn_ = column;
  if (!Data()) return;
  const wxPoint at(Data()->GetColumnLeft(column) + kCaptionIndent, GetClientSize().y - kMenuRaise);
  // A column that starts beyond the header's right end opens no menu, though menuColumn_ is
  // already set to it.
  if (at.x >= GetClientSize().x) return;
  std::unique_ptr<wxMenu> menu = MakeMenu(column, false);
  TrackMenu(*menu, at);
}

// PopupMenu returns only after the menu has closed, so the callers can keep the menu in a local
// pointer.
void CABColumnHeader::TrackMenu(wxMenu& menu, const wxPoint& at) { PopupMenu(&menu, at); }
