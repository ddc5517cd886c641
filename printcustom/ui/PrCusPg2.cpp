/*
 * Moves the title, the footer and two fonts between the print definition and the page's controls.
 * Loading fills the edits and copies both fonts into members; the font buttons change only those
 * copies, so the definition keeps its old fonts until the page is stored. The body font has a
 * label that must be refreshed after each load or choice, while the title font has none.
 */
#include "printcustom/ui/PrCusPg2.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/WindowText.h"
#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/CustomPageIds.h"
#include "printcustom/DefFontIo.h"
#include "printcustom/ui/FontRow.h"

namespace {

// The margin edits: 0.5 inch at first, 0 to 10 inches in tenths.
constexpr double kMarginInitial = 0.5;
constexpr double kMarginMinimum = 0;
constexpr double kMarginMaximum = 10;
constexpr double kMarginStep = 0.1;
const wxSize kMarginSize(90, -1);
const wxSize kTextSize(240, -1);

wxTextCtrl* TextEdit(wxWindow* parent, int id) {
  return new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, kTextSize);
}

// The edit is constructed bare and gets its id, parent, start value and range from Attach. The
// returned CMeasureField wraps it, so the page shows and takes the distance through the wrapper
// and uses Edit() only for layout.
CMeasureField MarginEdit(wxWindow* parent, int id) {
  auto* edit = new CCMeasureEdit;
  edit->Attach(id, parent, kMarginInitial, kMarginMinimum, kMarginMaximum, kMarginStep, false);
  edit->SetMinSize(kMarginSize);
  return CMeasureField(edit);
}

}  // namespace

CPrCusPg2::CPrCusPg2(wxWindow* parent, CustomSheetContext& context)
    : CPrCusPage(parent, context, kIdTitleFooterPage, kBitmapTitleFooter),
      titleText_(TextEdit(this, kIdTitleText)),
      titleMargin_(MarginEdit(this, kIdTitleMargin)),
      footerText_(TextEdit(this, kIdFooterText)),
      footerMargin_(MarginEdit(this, kIdFooterMargin)) {
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  // Only the second column takes spare width, so wxEXPAND stretches the two texts while the labels
  // keep their natural size.
  grid->AddGrowableCol(1);
  // A text fills its row; a margin edit leaves room for its spinner.
  const auto addRow = [&](const char* label, wxWindow* control, int flags) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 0, flags);
  };
  addRow("&Title:", titleText_, wxEXPAND);
  addRow("Title &margin:", titleMargin_.Edit(), 0);
  addRow("Foote&r:", footerText_, wxEXPAND);
  addRow("Footer mar&gin:", footerMargin_.Edit(), 0);
  Body()->Add(grid, 0, wxEXPAND | wxBOTTOM, 12);

  auto* fonts = new wxStaticBoxSizer(wxVERTICAL, this, "Fonts");
  AddFontRow(this, fonts, kIdTextFont, "F&ont", kIdTextFontLabel);
  fonts->Add(new wxButton(this, kIdTitleFont, "Title/Footer &Font"), 0, wxALL, 4);
  Body()->Add(fonts, 0, wxEXPAND);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTextFont(); }, kIdTextFont);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnTitleFont(); }, kIdTitleFont);
}

void CPrCusPg2::OnTextFont() {
  // The label is rewritten only when ChooseFont returns true; otherwise it still matches
  // textFont_.
  if (ChooseFont(textFont_)) ShowTextFont();
}

// The result is dropped because no control shows this font.
void CPrCusPg2::OnTitleFont() { ChooseFont(titleFont_); }

void CPrCusPg2::ShowTextFont() { ShowFontLabel(kIdTextFontLabel, textFont_); }

void CPrCusPg2::LoadFromDefinition() {
  const DefHeading& title = Definition().GetTitle();
  const DefHeading& footer = Definition().GetFooter();
  // ChangeValue sets a text without sending a text event, so loading does not look like typing.
  titleText_->ChangeValue(WindowText(title.text));
  footerText_->ChangeValue(WindowText(footer.text));
  titleMargin_.Show(title.margin);
  footerMargin_.Show(footer.margin);
  textFont_ = Definition().GetTextFont();
  titleFont_ = Definition().GetTitleFont();
  ShowTextFont();
}

void CPrCusPg2::StoreToDefinition() {
  // The converted texts are kept in locals because c_str() below points into them until the
  // setters return. The title "Friends" is stored with flag 1; an empty title is stored with flag
  // 0, but its margin is still written.
  const std::string title = BookText(titleText_->GetValue());
  const std::string footer = BookText(footerText_->GetValue());
  // The flags have no control: a text typed is printed, a text cleared is not.
  Definition().SetTitle(title.empty() ? 0 : 1, static_cast<float>(titleMargin_.Take()), title.c_str());
  Definition().SetFooter(footer.empty() ? 0 : 1, static_cast<float>(footerMargin_.Take()), footer.c_str());
  StoreTextFont(Definition(), textFont_);
  StoreTitleFont(Definition(), titleFont_);
}
