/*
 * Shows the grid line styles as drawn samples and stores the code of the selected one. Loading
 * uses the style as a list position, so the samples must be added in style order without gaps.
 */
#include "printcustom/ui/PrCusPg6.h"

#include <wx/sizer.h>

#include "entry/controls/ColorListBox.h"
#include "printcustom/ui/CusPagesIds.h"
#include "printdefs/ABBaseReportDef.h"

namespace {

constexpr int kStyleListWidth = 200;
constexpr int kStyleListHeight = 180;

}  // namespace

CPrCusPg6::CPrCusPg6(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdLineStylePage, kLineStylePicture) {
  styles_ = new CColorListBox(this, kIdLineStyleList, wxBORDER_SUNKEN);
  styles_->SetMinSize(wxSize(kStyleListWidth, kStyleListHeight));
  for (int style = CColorListBox::kNone; style <= CColorListBox::kDotted; ++style) styles_->AddColor(style);
  Body()->Add(styles_);
}

void CPrCusPg6::LoadFromDefinition() {
  const int style = Definition().GetLineStyle();
  // A style outside the list selects nothing: with six samples, 5 selects the last and 6 none.
  // Storing then leaves the definition's number alone.
  styles_->SetSelection(style >= 0 && static_cast<size_t>(style) < styles_->GetItemCount() ? style : wxNOT_FOUND);
}

void CPrCusPg6::StoreToDefinition() {
  const int selected = styles_->GetSelection();
  if (selected != wxNOT_FOUND) Definition().SetLineStyle(styles_->GetCode(selected));
}
