/*
 * Divides the client area between header strip and list, and turns wheel, key, focus and menu
 * events into scrolling or calls to the hooks. ComputeLayout stores the two rectangles that
 * painting later reads, so it must run after a change of size or of the active list. The hooks and
 * panes arrive after construction, and events that come earlier are passed over.
 */
#include "browser/KelvorViewWindow.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABColumnHeader.h"
#include "browser/lists/ABListPanes.h"
#include "browser/lists/ABTrackerList.h"
#include "core/ui/draw/ABUtilityDraw.h"

namespace {
// The sunken frame round the list takes two pixels on every side.
constexpr int kFrameWidth = 2;
}  // namespace

CKelvorViewWindow::CKelvorViewWindow(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxWANTS_CHARS) {
  // Goes with OnPaint, which fills the background itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_SIZE, &CKelvorViewWindow::OnSize, this);
  Bind(wxEVT_PAINT, &CKelvorViewWindow::OnPaint, this);
  Bind(wxEVT_ERASE_BACKGROUND, &CKelvorViewWindow::OnEraseBackground, this);
  Bind(wxEVT_MOUSEWHEEL, &CKelvorViewWindow::OnMouseWheel, this);
  Bind(wxEVT_CHAR, &CKelvorViewWindow::OnChar, this);
  Bind(wxEVT_SET_FOCUS, &CKelvorViewWindow::OnSetFocus, this);
  Bind(wxEVT_CONTEXT_MENU, &CKelvorViewWindow::OnContextMenu, this);
}

// The wheel scrolls whichever list is active, not necessarily the one bound here.
void CKelvorViewWindow::TakeWheelOf(wxWindow& list) { list.Bind(wxEVT_MOUSEWHEEL, &CKelvorViewWindow::OnMouseWheel, this); }

void CKelvorViewWindow::ComputeLayout() {
  const wxSize client = GetClientSize();
  // A client height of 300 gives a strip of 20 and a list area of 280. A height of 12 gives 12 and
  // 0, never a negative size.
  header_ = wxRect(0, 0, client.x, std::min(kHeaderHeight, client.y));
  listArea_ = wxRect(0, header_.height, client.x, std::max(0, client.y - header_.height));
  if (panes_ && panes_->GetActiveList()) {
    CABAddressList* list = panes_->GetActiveList();
    list->SetSize(listArea_.Deflate(kFrameWidth));
    list->Refresh();
    // The captions line up with the list's columns inside the frame.
    panes_->GetActiveHeader()->SetSize(header_.x + kFrameWidth, header_.y, header_.width - 2 * kFrameWidth, header_.height);
    panes_->GetActiveHeader()->Refresh();
  }
  Refresh();
}

void CKelvorViewWindow::ScrollByWheel(int rotation) {
  if (!panes_ || rotation == 0) return;
  CABAddressList* list = panes_->GetActiveList();
  // Only the sign of the rotation counts. Scrolling up from top row 2 would give -1, which is held
  // at 0.
  list->SetTopIndex(std::max(0, list->GetTopIndex() + (rotation > 0 ? -kWheelRows : kWheelRows)));
}

void CKelvorViewWindow::OnSize(wxSizeEvent& event) {
  ComputeLayout();
  event.Skip();
}

void CKelvorViewWindow::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  dc.SetBackground(wxBrush(face));
  dc.Clear();
  // A window no taller than the strip has no list area to frame.
  if (!listArea_.IsEmpty()) CABUtilityDraw::DrawSunkenFrame(dc, listArea_, false);
}

// Painting fills the whole window; erasing first would only flicker.
void CKelvorViewWindow::OnEraseBackground(wxEraseEvent&) {}

void CKelvorViewWindow::OnMouseWheel(wxMouseEvent& event) { ScrollByWheel(event.GetWheelRotation()); }

void CKelvorViewWindow::OnChar(wxKeyEvent& event) {
  // The event is skipped even when the hook has run, so normal key handling still follows.
  if (event.GetKeyCode() == WXK_TAB && hooks_.tab) hooks_.tab();
  event.Skip();
}

void CKelvorViewWindow::OnSetFocus(wxFocusEvent& event) {
  event.Skip();
  if (hooks_.focus) hooks_.focus();
}

void CKelvorViewWindow::OnContextMenu(wxContextMenuEvent& event) {
  wxPoint at = event.GetPosition();
  // A menu called from the keyboard carries no mouse position, so the window's top left corner is
  // used.
  if (at == wxDefaultPosition) at = ClientToScreen(wxPoint(0, 0));
  if (hooks_.contextMenu) hooks_.contextMenu(at);
}
