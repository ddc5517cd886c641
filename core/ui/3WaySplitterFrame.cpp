#include "core/ui/3WaySplitterFrame.h"

#include <wx/panel.h>

#include <algorithm>

#include "core/ui/ABSplitWnd.h"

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

void C3WaySplitterFrame::SetPaneSizes(int upperHeight, int previewWidth, int showState) {
  if (previewWidth >= 0) {
    inner_->SetSashPosition(UsablePreviewWidth(previewWidth));
    skipResizes_ = 1;
  }
  if (upperHeight >= 0) {
    outer_->SetSashPosition(UsableListHeight(upperHeight));
    skipResizes_ = showState == 3 ? 3 : 1;
  }
  firstSplitPending_ = false;
}

void C3WaySplitterFrame::GetPaneSizes(int& upperHeight, int& previewWidth) const {
  upperHeight = UsableListHeight(outer_->GetSashPosition());
  previewWidth = UsablePreviewWidth(inner_->GetSashPosition());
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

void C3WaySplitterFrame::OnSize(wxSizeEvent& event) {
  if (!created_) {
    event.Skip();
    return;
  }
  // The toolkit gives a book window passing sizes of a few pixels while it
  // is being shown; the panes are laid out once it is on the screen (the
  // first idle time at the latest), or their scroll bars would be laid out
  // in no room.
  if (!IsShownOnScreen()) return;
  // The lower row's height before the resize, and what the splitter itself
  // takes besides its two rows (sash and borders).
  const int oldHeight = outer_->GetClientSize().y;
  const int lowerHeight = inner_->GetSize().y;
  const int allowance = oldHeight - outer_->GetSashPosition() - lowerHeight;
  // A list too tall for the new height gives way first, so the lower row is
  // never laid out below its minimum.
  const int room = GetClientSize().y - outer_->GetSashSize() - kMinLowerHeight;
  if (outer_->GetSashPosition() > room && room >= kMinListHeight) outer_->SetSashPosition(room, false);
  outer_->SetSize(GetClientSize());
  const int height = GetClientSize().y;
  if (firstSplitPending_) {
    SplitInHalf(height);
    return;
  }
  if (skipResizes_ > 0 || height <= 0) {
    --skipResizes_;
    return;
  }
  const int upper = ListHeightFor(height, oldHeight, lowerHeight, allowance);
  if (upper > 0) outer_->SetSashPosition(upper);
}

// However the book was opened, the list's first height is half of the
// window's first real height less the allowance, plus one.
void C3WaySplitterFrame::SplitInHalf(int height) {
  if (height <= 0) return;
  outer_->SetSashPosition((height - kHeightAllowance) / 2 + 1);
  inner_->SetSashPosition(inner_->GetClientSize().x / 2);
}

// The sizes a new window goes through settle before the toolkit first idles;
// the size it has then is its first real one.
void C3WaySplitterFrame::OnIdle(wxIdleEvent& event) {
  event.Skip();
  if (!firstSplitPending_ || !IsShownOnScreen() || GetClientSize().y <= 0) return;
  outer_->SetSize(GetClientSize());
  SplitInHalf(GetClientSize().y);
  firstSplitPending_ = false;
  skipResizes_ = 0;
}

// Growing keeps the lower row's height; shrinking takes from the lower row
// down to its minimum before the list gives way.
int C3WaySplitterFrame::ListHeightFor(int height, int oldHeight, int lowerHeight, int allowance) const {
  const int kept = height - lowerHeight - allowance;
  if (height >= oldHeight) return kept;
  const int upper = outer_->GetSashPosition();
  const int lowest = height - kMinLowerHeight - allowance;
  return std::max(kept, std::min(upper, lowest));
}
