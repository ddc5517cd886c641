#include "core/ui/frame/KelvorMDIFrame.h"

#include "core/services/ABUtility.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/frame/WindowPlacement.h"

CKelvorMDIFrame::CKelvorMDIFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, const wxString& title)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, title, wxDefaultPosition,
                         wxSize(kInitialWidth, kInitialHeight)) {
  SetMinSize(wxSize(kMinimumSize, kMinimumSize));
  Bind(wxEVT_ACTIVATE, &CKelvorMDIFrame::OnActivate, this);
}

void CKelvorMDIFrame::DoSetSizeHints(int minW, int minH, int maxW, int maxH, int incW, int incH) {
  wxWindowBase::DoSetSizeHints(minW, minH, maxW, maxH, incW, incH);
}

void CKelvorMDIFrame::SetPendingPlacement(const WinPlacementRec& placement) {
  placement_ = placement;
  pendingPlacement_ = true;
}

WinPlacementRec CKelvorMDIFrame::GetPlacement() const {
  if (keptPlacement_) return placement_;
  return WindowPlacement::Of(*this, WindowPlacement::NormalOf(*this));
}

void CKelvorMDIFrame::ApplyPendingPlacement() {
  if (!pendingPlacement_) return;
  pendingPlacement_ = false;
  WindowPlacement::Apply(*this, placement_);
  // Book windows are tabs of the main window here: they take the size of
  // their tab whatever is asked, and the user cannot move them, so the stored
  // placement stays the one to store again.
  keptPlacement_ = true;
}

void CKelvorMDIFrame::OnActivate(wxActivateEvent& event) {
  event.Skip();
  if (!event.GetActive()) return;
  ApplyPendingPlacement();
  wxView* view = GetView();
  if (!view) {
    theUtility.MessageBoxFailed();
    return;
  }
  if (auto* main = dynamic_cast<CMainFrame*>(GetMDIParent())) main->FollowViewMode(view);
}
