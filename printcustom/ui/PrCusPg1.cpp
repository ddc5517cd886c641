/*
 * Fills the paper page: a list of paper names, four margin edits and a pair of orientation
 * buttons. LoadFromDefinition copies the definition into the controls and margins_;
 * StoreToDefinition goes the other way. margins_ holds the last numbers read, so for an edit whose
 * text cannot be read the earlier value is written to the definition.
 */
#include "printcustom/ui/PrCusPg1.h"

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/WindowText.h"
#include "entry/controls/PictureToggleButton.h"
#include "printcustom/CustomPageIds.h"
#include "printcustom/CustomPageRules.h"
#include "printcustom/NumberText.h"
#include "printdefs/ABBaseReportDef.h"

namespace {

struct MarginRow {
  int id;
  const char* label;
};
// In the order of the page's margins: top, bottom, left, right.
constexpr MarginRow kPageMarginRows[] = {
    {kIdTopMargin, "&Top:"}, {kIdBottomMargin, "&Bottom:"}, {kIdLeftMargin, "&Left:"}, {kIdRightMargin, "&Right:"}};

}  // namespace

CPrCusPg1::CPrCusPg1(wxWindow* parent, CustomSheetContext& context) : CPrCusPage(parent, context, kIdPaperPage, 0) {
  Body()->Add(new wxStaticText(this, wxID_ANY, "Paper &size:"));
  papers_ = new wxListBox(this, kIdPaperList, wxDefaultPosition, wxSize(300, 150));
  Body()->Add(papers_, 0, wxEXPAND | wxBOTTOM, 10);

  auto* lower = new wxBoxSizer(wxHORIZONTAL);
  auto* margins = new wxFlexGridSizer(2, 4, 6);
  // The index ties label, edit and margins_ entry together, so the table must stay in top, bottom,
  // left, right order.
  for (size_t i = 0; i < kMarginCount; ++i) {
    margins->Add(new wxStaticText(this, wxID_ANY, kPageMarginRows[i].label), 0, wxALIGN_CENTER_VERTICAL);
    marginEdits_[i] = new wxTextCtrl(this, kPageMarginRows[i].id, wxEmptyString, wxDefaultPosition, wxSize(80, -1));
    margins->Add(marginEdits_[i]);
  }
  auto* marginBox = new wxStaticBoxSizer(wxVERTICAL, this, "Margins (inches)");
  marginBox->Add(margins, 0, wxALL, 6);
  lower->Add(marginBox, 0, wxRIGHT, 10);

  auto* orientation = new wxStaticBoxSizer(wxHORIZONTAL, this, "Orientation");
  // wxRB_GROUP starts a radio group here, and the next button joins it.
  portrait_ = new CPictureToggleButton(this, kIdPortrait, "IDB_PORT", 1, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  landscape_ = new CPictureToggleButton(this, kIdLandscape, "IDB_PLAND");
  orientation->Add(portrait_, 0, wxALL, 6);
  orientation->Add(landscape_, 0, wxALL, 6);
  lower->Add(orientation);
  Body()->Add(lower);
}

void CPrCusPg1::LoadFromDefinition() {
  const std::vector<std::string> names = CustomPaperNames();
  // Appends without clearing, which relies on the base class loading a page once; a second load
  // would list the papers twice.
  for (const std::string& name : names) papers_->Append(WindowText(name));
  const int paper = FindPaperName(names, Definition().GetPaperName());
  // A negative index means no match and leaves the list without a selection.
  if (paper >= 0) papers_->SetSelection(paper);
  float top, bottom, left, right;
  Definition().GetMargins(top, bottom, left, right);
  margins_ = {top, bottom, left, right};
  ShowMargins();
  const bool landscape = Definition().GetOrientation() == 1;
  (landscape ? landscape_ : portrait_)->CheckExclusive();
}

void CPrCusPg1::StoreToDefinition() {
  const int paper = papers_->GetSelection();
  // No selection stores an empty paper name.
  Definition().SetPaperName(paper == wxNOT_FOUND ? std::string() : BookText(papers_->GetString(paper)));
  // The data exchange reads the margins in this order and stops at the
  // first that is not a number; it and those after it keep their values.
  for (Margin margin : {kBottom, kRight, kTop, kLeft})
    if (!TakeNumber(marginEdits_[margin], margins_[margin])) break;
  // Written even after the loop stopped early: with "x" in the right edit, the new bottom margin
  // goes in together with the earlier right, top and left.
  Definition().SetMargins(static_cast<float>(margins_[kTop]), static_cast<float>(margins_[kBottom]),
                          static_cast<float>(margins_[kLeft]), static_cast<float>(margins_[kRight]));
  Definition().SetOrientation(landscape_->GetCheck() == 1 ? 1 : 0);
}

void CPrCusPg1::ShowMargins() {
  for (size_t i = 0; i < kMarginCount; ++i) marginEdits_[i]->ChangeValue(FormatPlainNumber(margins_[i]));
}
