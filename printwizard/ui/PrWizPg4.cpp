/*
 * Lays out the wizard's closing page and keeps its hints and heading in step with the printout and
 * definition held in the sheet's state. The constructor makes the controls and fills the hints;
 * the title waits for OnSetActive, which calls LoadTitle. LoadTitle leaves the definition in
 * stored_ and title_, and OnCustomize hands both to the customise sheet, then calls LoadTitle
 * again to show the result.
 */
#include "printwizard/ui/PrWizPg4.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/services/WindowText.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/draw/BitmapResource.h"
#include "printcustom/ui/PrCusSht.h"
#include "printcustom/ui/SidePicture.h"
#include "printdefs/ABBaseReportDef.h"
#include "printwizard/DefinitionChoices.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizPg2.h"
#include "printwizard/ui/PrWizSht.h"
#include "resources/StringIds.h"

namespace {

// The picture's frame: left + 10, top 5, 142 by 293 pixels.
constexpr int kPictureLeft = 10;
constexpr int kPictureTop = 5;
const wxSize kPictureSize(142, 293);
// The heading's text in the page's template, shown until a title is read.
constexpr char kHeadingPlaceholder[] = "<Insert Name Of Report> ";
constexpr size_t kTitleMax = 64;
constexpr char kHintIcon[] = "HINTMARK";

// The hint lines of a printout: consecutive string ids from the first.
struct HintLines {
  int first;
  int count;
};
// No count may exceed kHintRows, as the page has no further rows. Envelopes give 3, so rows 0 to 2
// show ids first to first + 2 and rows 3 to 5 are hidden. Labels and return labels share their
// first id, return labels stopping one line sooner; letters show no hints.
HintLines HintLinesOf(PrintWizardKind kind) {
  switch (kind) {
    case kWizardSpreadsheet: return {kStrHintsSpreadsheet, 5};
    case kWizardEnvelope: return {kStrHintsEnvelope, 3};
    case kWizardLabel: return {kStrHintsLabel, 4};
    case kWizardReturnLabel: return {kStrHintsLabel, 3};
    case kWizardLetters: return {kStrHintsReport, 0};
    default: return {kStrHintsReport, 5};
  }
}

}  // namespace

CPrWizPg4::CPrWizPg4(CPrWizSht* sheet) : CPrWizPage(sheet, kIdFinishPage) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->AddSpacer(kPictureTop);
  column->Add(AddSidePicture(kBitmapFinish, false, kPictureSize));
  top->Add(column, 0, wxLEFT, kPictureLeft);

  auto* body = new wxBoxSizer(wxVERTICAL);
  heading_ = new wxStaticText(this, wxID_ANY, kHeadingPlaceholder);
  heading_->SetFont(heading_->GetFont().Bold());
  body->Add(heading_, 0, wxBOTTOM, 10);
  wxBitmap icon;
  LoadBitmapResource(kHintIcon, icon);
  auto* hints = new wxFlexGridSizer(2, 4, 6);
  // The full set of rows is made whatever the kind, so that Refill can change printouts without
  // building controls. FillHints finds them again by id plus row.
  for (int row = 0; row < kHintRows; ++row) {
    hints->Add(new wxStaticBitmap(this, kIdFirstHintIcon + row, icon), 0, wxALIGN_CENTER_VERTICAL);
    hints->Add(new wxStaticText(this, kIdFirstHint + row, wxEmptyString), 0, wxALIGN_CENTER_VERTICAL);
  }
  body->Add(hints, 0, wxBOTTOM, 10);
  body->Add(new wxButton(this, kIdCustomize, "&Customize"), 0, wxBOTTOM, 10);
  body->AddStretchSpacer();
  body->Add(new wxStaticText(this, kIdFinishClosingLine,
                             WindowTableText(sheet->State().Preview() ? kStrFinishToPreview : kStrFinishToPrint)));
  top->Add(body, 1, wxEXPAND | wxALL, 8);
  SetSizer(top);
  // Comes after the rows exist, because FillHints looks them up by id.
  FillHints();

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCustomize(); }, kIdCustomize);
}

// Going on from the choices page does not rebuild the chain, so this same page may be shown again
// for another definition; the title is therefore read at each showing.
void CPrWizPg4::OnSetActive() {
  Sheet().SetWizardButtons(true, false, true);
  LoadTitle();
}

// Returning true lets the sheet reuse this page when it measures another chain; false would make
// it build a new one.
bool CPrWizPg4::Refill() {
  FillHints();
  return true;
}

void CPrWizPg4::FillHints() {
  const HintLines lines = HintLinesOf(Sheet().State().Kind());
  for (int row = 0; row < kHintRows; ++row) {
    const bool shown = row < lines.count;
    FindWindow(kIdFirstHint + row)->SetLabel(shown ? WindowTableText(lines.first + row) : wxString());
    FindWindow(kIdFirstHint + row)->Show(shown);
    FindWindow(kIdFirstHintIcon + row)->Show(shown);
  }
}

void CPrWizPg4::LoadTitle() {
  const PrintWizardState& state = Sheet().State();
  title_.clear();
  // Name, description and title start empty, so a kind without a definition leaves a blank heading
  // and nothing of the previous choice. The cast keeps the kind's number, so both enums must agree
  // on it.
  stored_ = {static_cast<CustomPrintKind>(state.Kind()), state.Chosen().index, {}, {}};
  if (const auto definition = DefinitionChoices::MakeDefinition(state.Kind())) {
    stored_.name = definition->LoadAt(state.Chosen().index);
    stored_.description = definition->GetDescription();
    title_ = definition->GetTitle().text.substr(0, kTitleMax);
  }
  heading_->SetLabel(WindowText(title_));
  Layout();
}

void CPrWizPg4::OnCustomize() {
  PrintWizardState& state = Sheet().State();
  ChosenDefinition& chosen = state.Chosen();
  CPrCusSht customise(&Sheet(), "Customize Printout");
  customise.SetWizardChoice(stored_);
  customise.SetDocument(state.Book());
  // Without a document there are no options to pass on.
  if (state.Book()) customise.SetOptions(&state.Book()->GetOptions());
  customise.SetBandText(title_);
  customise.Run();
  // chosen refers into the sheet's state, so the new position has to be set before the choices
  // page reloads and LoadTitle reads it.
  chosen.index = customise.GetDefinitionPosition();
  // The printing-choices page reads the store again, so that it offers what
  // was saved and chooses the definition to print.
  for (CPrWizPage* page : Sheet().Pages())
    if (auto* choices = dynamic_cast<CPrWizPg2*>(page)) choices->Reload();
  LoadTitle();
}
