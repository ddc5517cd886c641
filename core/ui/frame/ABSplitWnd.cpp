/*
 * Climbs from the focused window through its parents until it meets a pane, so focus deep inside a
 * pane counts for it.
 */
#include "core/ui/frame/ABSplitWnd.h"

CABSplitWnd::CABSplitWnd(wxWindow* parent, wxWindowID id)
    : wxSplitterWindow(parent, id, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_LIVE_UPDATE) {}

wxWindow* CABSplitWnd::GetActivePane() const {
  wxWindow* focus = wxWindow::FindFocus();
  for (wxWindow* pane : {GetWindow1(), GetWindow2()})
    for (wxWindow* w = focus; pane && w; w = w->GetParent())
      if (w == pane) return pane;
  return focus;
}
