#include "core/ui/3WaySplitterFrame.h"

#include <wx/panel.h>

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
}

void C3WaySplitterFrame::CreatePanes(const BookPaneMakers& makers) {
  const wxSize size = GetClientSize().x > 0 ? GetClientSize() : wxSize(kInitialWidth, kInitialHeight);
  outer_ = new CABSplitWnd(this, wxID_ANY);
  inner_ = new CABSplitWnd(outer_, wxID_ANY);
  list_ = MakePane(makers.list, outer_);
  preview_ = MakePane(makers.preview, inner_);
  notes_ = MakePane(makers.notes, inner_);
  inner_->SplitVertically(preview_, notes_, size.x / 2);
  outer_->SplitHorizontally(list_, inner_, (size.y - kHeightAllowance) / 2 + 1);
  outer_->SetSize(size);
  created_ = true;
}

void C3WaySplitterFrame::SetPaneSizes(int upperHeight, int previewWidth, int showState) {
  if (previewWidth >= 0) {
    inner_->SetSashPosition(previewWidth);
    skipResizes_ = 1;
  }
  if (upperHeight >= 0) {
    outer_->SetSashPosition(upperHeight);
    skipResizes_ = showState == 3 ? 3 : 1;
  }
}

void C3WaySplitterFrame::GetPaneSizes(int& upperHeight, int& previewWidth) const {
  upperHeight = outer_->GetSashPosition();
  previewWidth = inner_->GetSashPosition();
}

void C3WaySplitterFrame::OnSize(wxSizeEvent& event) {
  if (!created_) {
    event.Skip();
    return;
  }
  // The lower row's height before the resize, and what the splitter itself
  // takes besides its two rows (sash and borders).
  const int oldHeight = outer_->GetClientSize().y;
  const int lowerHeight = inner_->GetSize().y;
  const int allowance = oldHeight - outer_->GetSashPosition() - lowerHeight;
  outer_->SetSize(GetClientSize());
  const int height = GetClientSize().y;
  if (skipResizes_ > 0 || height <= 0) {
    --skipResizes_;
    return;
  }
  const int upper = height - lowerHeight - allowance;
  if (upper > 0) outer_->SetSashPosition(upper);
}
