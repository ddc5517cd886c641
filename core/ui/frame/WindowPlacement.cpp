#include "core/ui/frame/WindowPlacement.h"

#include <wx/toplevel.h>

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
  if (normal.width > 0 && normal.height > 0) window.SetSize(normal);
  if (placement.showCmd == kShowMaximized) window.Maximize(true);
}

}  // namespace WindowPlacement
