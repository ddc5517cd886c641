#include "printcustom/ui/PrCusPg2.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/WindowText.h"
#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/CustomPageIds.h"

namespace {

// The margin edits' initial value, limits and step, in inches.
constexpr double kMarginInitial = 0.5;
constexpr double kMarginMinimum = 0;
constexpr double kMarginMaximum = 10;
constexpr double kMarginStep = 0.1;
const wxSize kMarginSize(90, -1);

}  // namespace

CPrCusPg2::CPrCusPg2(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdTitleFooterPage, kBitmapTitleFooter) {
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  grid->AddGrowableCol(1);
  // A text fills its row; a margin edit leaves room for its spinner.
  const auto addRow = [&](const char* label, wxWindow* control, int flags) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, flags);
  };
  titleText_ = new wxTextCtrl(this, kIdTitleText, wxEmptyString, wxDefaultPosition, wxSize(240, -1));
  addRow("&Title:", titleText_, wxEXPAND);
  titleMargin_ = new CCMeasureEdit;
  titleMargin_->Attach(kIdTitleMargin, this, kMarginInitial, kMarginMinimum, kMarginMaximum, kMarginStep, false);
  titleMargin_->SetMinSize(kMarginSize);
  addRow("Title &margin:", titleMargin_, 0);
  footerText_ = new wxTextCtrl(this, kIdFooterText, wxEmptyString, wxDefaultPosition, wxSize(240, -1));
  addRow("Foote&r:", footerText_, wxEXPAND);
  footerMargin_ = new CCMeasureEdit;
  footerMargin_->Attach(kIdFooterMargin, this, kMarginInitial, kMarginMinimum, kMarginMaximum, kMarginStep, false);
  footerMargin_->SetMinSize(kMarginSize);
  addRow("Footer mar&gin:", footerMargin_, 0);
  Body()->Add(grid, 0, wxEXPAND | wxBOTTOM, 12);

  auto* fonts = new wxStaticBoxSizer(wxVERTICAL, this, "Fonts");
  auto* textRow = new wxBoxSizer(wxHORIZONTAL);
  textRow->Add(new wxButton(this, kIdTextFont, "F&ont"), 0, wxRIGHT, 8);
  textRow->Add(new wxStaticText(this, kIdTextFontLabel, "None"), 1, wxALIGN_CENTER_VERTICAL);
  fonts->Add(textRow, 0, wxEXPAND | wxALL, 6);
  fonts->Add(new wxButton(this, kIdTitleFont, "Title/Footer &Font"), 0, wxALL, 6);
  Body()->Add(fonts, 0, wxEXPAND);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTextFont(); }, kIdTextFont);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTitleFont(); }, kIdTitleFont);
}

void CPrCusPg2::OnTextFont() {
  if (ChooseFont(textFont_)) ShowTextFont();
}

void CPrCusPg2::OnTitleFont() { ChooseFont(titleFont_); }

void CPrCusPg2::ShowTextFont() { ShowFontLabel(kIdTextFontLabel, textFont_); }

void CPrCusPg2::LoadFromDefinition() {
  const DefHeading& title = Definition().GetTitle();
  const DefHeading& footer = Definition().GetFooter();
  titleFlag_ = title.flag;
  footerFlag_ = footer.flag;
  titleText_->ChangeValue(WindowText(title.text));
  footerText_->ChangeValue(WindowText(footer.text));
  titleMargin_->SetValueInUnits(title.margin, CCMeasureEdit::kFromInches);
  footerMargin_->SetValueInUnits(footer.margin, CCMeasureEdit::kFromInches);
  textFont_ = Definition().GetTextFont();
  titleFont_ = Definition().GetTitleFont();
  ShowTextFont();
}

void CPrCusPg2::StoreToDefinition() {
  const std::string title = BookText(titleText_->GetValue());
  const std::string footer = BookText(footerText_->GetValue());
  Definition().SetTitle(titleFlag_, static_cast<float>(titleMargin_->GetValueInUnits(CCMeasureEdit::kToInches)),
                        title.c_str());
  Definition().SetFooter(footerFlag_, static_cast<float>(footerMargin_->GetValueInUnits(CCMeasureEdit::kToInches)),
                         footer.c_str());
  Definition().SetTextFont(textFont_.size, textFont_.face, textFont_.bold, textFont_.italic);
  Definition().SetTitleFont(titleFont_.size, titleFont_.face, titleFont_.bold, titleFont_.italic);
}
