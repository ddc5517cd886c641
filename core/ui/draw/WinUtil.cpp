/*
 * Draws bevels, places rectangles and pictures, and switches dialog controls without stranding the
 * keyboard focus. Picture fitting takes its size from FitPictureSize and its position from
 * CenterRectIn. ShowDlgControl flattens the dialog's window tree into tab order to find a new home
 * for the focus before it disables a control.
 */
#include "core/ui/draw/WinUtil.h"

#include <wx/dc.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

#include "core/services/PictureFit.h"

namespace {

// One pixel wide or high strip, filled exactly (no anti-aliased pen edges).
void FillStrip(wxDC& dc, int x, int y, int width, int height) {
  if (width > 0 && height > 0) dc.DrawRectangle(x, y, width, height);
}

// The window and its descendants in tab order (depth first, child order).
void CollectInTabOrder(wxWindow* window, std::vector<wxWindow*>& out) {
  for (wxWindow* child : window->GetChildren()) {
    // Child dialogs and frames have a tab order of their own, so they and their contents are left
    // out.
    if (child->IsTopLevel()) continue;
    out.push_back(child);
    CollectInTabOrder(child, out);
  }
}

// The next window after `from` (or before it, backwards) that takes the focus
// from the keyboard, going round; nullptr when there is none.
wxWindow* NextTabStop(wxWindow* dialog, wxWindow* from, bool backwards) {
  std::vector<wxWindow*> order;
  CollectInTabOrder(dialog, order);
  const auto it = std::find(order.begin(), order.end(), from);
  if (it == order.end()) return nullptr;
  const size_t count = order.size();
  const size_t start = static_cast<size_t>(it - order.begin());
  for (size_t step = 1; step < count; ++step) {
    // Adding count keeps the unsigned value from going below zero. With 5 windows and start 1,
    // going backwards visits 0, 4, 3 and 2; start itself is never tried.
    wxWindow* candidate = order[(backwards ? start + count - step : start + step) % count];
    // Windows inside `from` are passed over because they stop taking input when it is disabled.
    if (!from->IsDescendant(candidate) && candidate->CanAcceptFocusFromKeyboard()) return candidate;
  }
  return nullptr;
}

}  // namespace

void DrawBevelLines(wxDC& dc, int left, int top, int right, int bottom, int count, const wxColour& light,
                    const wxColour& dark) {
  const wxPen oldPen = dc.GetPen();
  const wxBrush oldBrush = dc.GetBrush();
  dc.SetPen(*wxTRANSPARENT_PEN);
  for (int i = 0; i < count; ++i) {
    // The right and bottom edges are exclusive, hence the extra 1. In a box from 0 to 10, the
    // first ring spans pixels 0 to 9 and the second 1 to 8; the loop ends once a ring has no
    // pixels left.
    const int l = left + i, t = top + i, r = right - 1 - i, b = bottom - 1 - i;
    if (r < l || b < t) break;
    dc.SetBrush(wxBrush(dark));
    FillStrip(dc, l, b, r - l + 1, 1);  // bottom
    FillStrip(dc, r, t, 1, b - t + 1);  // right
    // The light strips come after the dark ones and so own the top-right and bottom-left corner
    // pixels.
    dc.SetBrush(wxBrush(light));
    FillStrip(dc, l, t, r - l + 1, 1);  // top
    FillStrip(dc, l, t, 1, b - t + 1);  // left
  }
  dc.SetBrush(oldBrush);
  dc.SetPen(oldPen);
}

void CenterRectIn(wxRect& rect, int left, int top, int right, int bottom, bool horizontally, bool vertically) {
  // Both halves are rounded separately: a width of 5 in a box from 0 to 10 gives 5 - 2 = 3,
  // whereas halving the difference would give 2.
  if (horizontally) rect.x = left + (right - left) / 2 - rect.width / 2;
  if (vertically) rect.y = top + (bottom - top) / 2 - rect.height / 2;
}

wxRect FitPictureRect(int pixelsPerInchX, int pixelsPerInchY, const wxRect& target, int pictureWidth,
                      int pictureHeight, bool fit) {
  if (!fit) return target;
  const PictureFitSize size =
      FitPictureSize(pixelsPerInchX, pixelsPerInchY, target.width, target.height, pictureWidth, pictureHeight);
  wxRect fitted(0, 0, size.width, size.height);
  // An empty target is centred as if it were one pixel in size.
  CenterRectIn(fitted, target.x, target.y, target.x + std::max(target.width, 1), target.y + std::max(target.height, 1),
               true, true);
  return fitted;
}

wxRect FitPictureRect(const wxDC& dc, const wxRect& target, int pictureWidth, int pictureHeight, bool fit) {
  const wxSize ppi = dc.GetPPI();
  return FitPictureRect(ppi.x, ppi.y, target, pictureWidth, pictureHeight, fit);
}

bool ShowDlgControl(wxWindow* dialog, int controlId, bool enable, bool show, bool searchBackwards) {
  wxWindow* control = dialog ? dialog->FindWindow(controlId) : nullptr;
  if (!control) return false;
  if (!enable) {
    wxWindow* focus = wxWindow::FindFocus();
    // The focus may sit on a child of the control, such as the text field inside a composite one,
    // and that counts as well.
    if (focus && (focus == control || control->IsDescendant(focus))) {
      // This must come before Enable, while the control still holds the focus. With no other tab
      // stop, the focus is not moved here.
      if (wxWindow* next = NextTabStop(dialog, control, searchBackwards)) next->SetFocus();
    }
  }
  control->Enable(enable);
  control->Show(show);
  return true;
}
