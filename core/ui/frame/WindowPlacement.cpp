#include "core/ui/frame/WindowPlacement.h"

#include <wx/toplevel.h>

namespace {

// How much larger the toolkit takes the window to be than its size inside
// the frame: the frame the window manager gave it, as far as the toolkit
// knows it yet (nothing before the window was framed, and for a book's tab,
// which has no frame). The toolkit converts every size it is given and
// reports by this amount.
wxSize FrameAllowance(const wxTopLevelWindow& window) {
  const auto& frame = window.m_decorSize;
  return wxSize(frame.left + frame.right, frame.top + frame.bottom);
}

}  // namespace

namespace WindowPlacement {

WinPlacementRec Make(uint32_t showCmd, const wxRect& normal) {
  WinPlacementRec placement{};
  placement.length = kWinPlacementSize;
  placement.showCmd = showCmd;
  placement.minPosition = {-1, -1};
  placement.maxPosition = {-1, -1};
  placement.normalPosition = {normal.x, normal.y, normal.x + normal.width, normal.y + normal.height};
  return placement;
}

wxRect NormalRect(const WinPlacementRec& placement) {
  const RecRect& r = placement.normalPosition;
  return wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

wxRect NormalOf(const wxTopLevelWindow& window) {
  return wxRect(window.GetPosition(), window.GetSize() - FrameAllowance(window));
}

WinPlacementRec Of(const wxTopLevelWindow& window, const wxRect& normal) {
  uint32_t show = kShowNormal;
  if (window.IsIconized())
    show = kShowMinimized;
  else if (window.IsMaximized())
    show = kShowMaximized;
  return Make(show, normal);
}

void Apply(wxTopLevelWindow& window, const WinPlacementRec& placement) {
  const wxRect normal = NormalRect(placement);
  if (window.IsMaximized()) window.Maximize(false);
  if (normal.width > 0 && normal.height > 0)
    window.SetSize(wxRect(normal.GetPosition(), normal.GetSize() + FrameAllowance(window)));
  if (placement.showCmd == kShowMaximized) window.Maximize(true);
}

}  // namespace WindowPlacement
