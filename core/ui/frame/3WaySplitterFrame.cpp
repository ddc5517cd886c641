#include "core/ui/frame/3WaySplitterFrame.h"

#include <gtk/gtk.h>
#include <wx/panel.h>
#include <wx/recguard.h>

#include <algorithm>

#include "core/ui/frame/ABSplitWnd.h"

namespace {

// The list's first height: half of the window less 20 pixels, plus one.
constexpr int kHeightAllowance = 20;

wxWindow* MakePane(const PaneMaker& maker, wxWindow* parent) {
  wxWindow* pane = maker ? maker(parent) : nullptr;
  return pane ? pane : new wxPanel(parent);
}

}  // namespace

C3WaySplitterFrame::C3WaySplitterFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent,
                                       const wxString& title, const BookPaneMakers& makers)
    : CKelvorMDIFrame(document, view, parent, title) {
  CreatePanes(makers);
  Bind(wxEVT_SIZE, &C3WaySplitterFrame::OnSize, this);
  Bind(wxEVT_IDLE, &C3WaySplitterFrame::OnIdle, this);
  outer_->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, &C3WaySplitterFrame::OnSashMoved, this);
}

void C3WaySplitterFrame::CreatePanes(const BookPaneMakers& makers) {
  const wxSize size = GetClientSize().x > 0 ? GetClientSize() : wxSize(kInitialWidth, kInitialHeight);
  outer_ = new CABSplitWnd(this, wxID_ANY);
  inner_ = new CABSplitWnd(outer_, wxID_ANY);
  list_ = MakePane(makers.list, outer_);
  preview_ = MakePane(makers.preview, inner_);
  notes_ = MakePane(makers.notes, inner_);
  outer_->SetMinimumPaneSize(std::min(kMinListHeight, kMinLowerHeight));
  inner_->SetMinimumPaneSize(kMinPaneWidth);
  inner_->SplitVertically(preview_, notes_, size.x / 2);
  outer_->SplitHorizontally(list_, inner_, (size.y - kHeightAllowance) / 2 + 1);
  outer_->SetSize(size);
  created_ = true;
}

void C3WaySplitterFrame::SetPaneSizes(int upperHeight, int previewWidth) {
  if (upperHeight >= 0) pendingUpper_ = upperHeight;
  if (previewWidth >= 0) pendingPreview_ = previewWidth;
  if (laidOut_ && IsShownOnScreen()) TakePendingSizes();
}

void C3WaySplitterFrame::GetPaneSizes(int& upperHeight, int& previewWidth) const {
  upperHeight = pendingUpper_ >= 0 ? std::max(kMinListHeight, pendingUpper_) : UsableListHeight(outer_->GetSashPosition());
  previewWidth =
      pendingPreview_ >= 0 ? std::max(kMinPaneWidth, pendingPreview_) : UsablePreviewWidth(inner_->GetSashPosition());
}

// A list height at least the list's minimum and, where the window has room
// for both, leaving the lower row its minimum.
int C3WaySplitterFrame::UsableListHeight(int upperHeight) const {
  const int room = outer_->GetClientSize().y - outer_->GetSashSize() - kMinLowerHeight;
  return std::max(kMinListHeight, room >= kMinListHeight ? std::min(upperHeight, room) : upperHeight);
}

int C3WaySplitterFrame::UsablePreviewWidth(int previewWidth) const {
  const int room = inner_->GetClientSize().x - inner_->GetSashSize() - kMinPaneWidth;
  return std::max(kMinPaneWidth, room >= kMinPaneWidth ? std::min(previewWidth, room) : previewWidth);
}

void C3WaySplitterFrame::SetListHeight(int upperHeight) {
  outer_->SetSashPosition(upperHeight);
  lowerRoom_ = outer_->GetClientSize().y - outer_->GetSashPosition();
}

// The toolkit gives a book window passing sizes while it is being shown, and
// none while its tab is behind another's: the panes are laid out while the
// window is on the screen (its scroll bars would otherwise be laid out in no
// room), and at the first idle time after it came there.
void C3WaySplitterFrame::OnSize(wxSizeEvent& event) {
  if (!created_) {
    event.Skip();
    return;
  }
  if (IsOnScreenAtItsSize()) LayOut();
}

void C3WaySplitterFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  const bool due = !laidOut_ || pendingUpper_ >= 0 || pendingPreview_ >= 0 || outer_->GetSize() != GetClientSize();
  if (due && IsOnScreenAtItsSize()) LayOut();
}

// A book window opened while the program runs has a passing size of its own
// until the layout of its tab reaches it, which a busy machine does late;
// panes laid out in that size would lose the sizes stored with the book.
bool C3WaySplitterFrame::IsOnScreenAtItsSize() const {
  if (!IsShownOnScreen() || GetClientSize().y <= 0) return false;
  GtkAllocation given;
  gtk_widget_get_allocation(GetHandle(), &given);
  return wxSize(given.width, given.height) == GetSize();
}

// The user's own list height: from now on the lower row keeps what the sash
// left it; the user's own preview width: from now on the splitter keeps it
// as it does. (The splitters also report the moves they make themselves
// while the window lays them out.)
void C3WaySplitterFrame::OnSashMoved(wxSplitterEvent& event) {
  event.Skip();
  if (layingOut_) return;
  if (event.GetEventObject() == inner_) previewWidth_ = -1;
  if (event.GetEventObject() != outer_) return;
  listHeight_ = -1;
  lowerRoom_ = outer_->GetClientSize().y - event.GetSashPosition();
}

// A list height that was given keeps while the window grows (as a window
// restored maximised does once it is on the screen) and comes back as far as
// the window has room; once the window shrinks from a size that gave the
// list its height, the lower row keeps its height instead. Then the list
// takes the rest; where the window has no room for that, the list gives way
// down to its minimum, then the lower row, and both come back as they were
// when the window does.
void C3WaySplitterFrame::LayOut() {
  const wxRecursionGuard guard(layingOut_);
  const int oldHeight = outer_->GetClientSize().y;
  const bool listHadItsHeight = listHeight_ >= 0 && outer_->GetSashPosition() >= listHeight_;
  outer_->SetSize(GetClientSize());
  const int height = outer_->GetClientSize().y;
  if (!laidOut_) {
    laidOut_ = true;
    SplitInHalf();
  } else if (listHadItsHeight && height < oldHeight) {
    listHeight_ = -1;
  }
  if (listHeight_ >= 0)
    SetListHeight(UsableListHeight(listHeight_));
  else
    outer_->SetSashPosition(UsableListHeight(height - lowerRoom_));
  if (previewWidth_ >= 0) inner_->SetSashPosition(UsablePreviewWidth(previewWidth_));
  TakePendingSizes();
}

// Until the book's layout or the user sets them, the list takes half of the
// window's first real height less the allowance, plus one, and the preview
// half of its width.
void C3WaySplitterFrame::SplitInHalf() {
  SetListHeight((outer_->GetClientSize().y - kHeightAllowance) / 2 + 1);
  inner_->SetSashPosition(inner_->GetClientSize().x / 2);
}

// The sizes given while the window was not on the screen, at its size now.
void C3WaySplitterFrame::TakePendingSizes() {
  if (pendingPreview_ >= 0) {
    previewWidth_ = pendingPreview_;
    inner_->SetSashPosition(UsablePreviewWidth(previewWidth_));
  }
  if (pendingUpper_ >= 0) {
    listHeight_ = pendingUpper_;
    SetListHeight(UsableListHeight(listHeight_));
  }
  pendingUpper_ = pendingPreview_ = -1;
}
