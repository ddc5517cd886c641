/*
 * Lets the user export all fields or tick single ones, starting from the stored choice and storing
 * it again on OK. List row k, include flag k and exchange place k stand for the same field, and
 * both filling and reading the list rest on that. The radio buttons switch the list and its two
 * mark buttons on and off, but the ticks are kept either way.
 */
#include "exchange/ui/DlgExportOptions.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpLayer.h"
#include "core/store/KelvorDocData.h"
#include "entry/controls/CheckMarkListBox.h"
#include "exchange/ui/ExchangeDialogLayout.h"
#include "exchange/ui/ExchangeDialogText.h"
#include "resources/StringIds.h"

namespace {

constexpr int kFieldListWidth = 260;
constexpr int kFieldListHeight = 260;

}  // namespace

CDlgExportOptions::CDlgExportOptions(wxWindow* parent, CKelvorDocData& document)
    : wxDialog(parent, kIdDialog, "Export Options"), document_(document) {
  // Must come before FillList and the radio buttons, which take their starting state from the
  // loaded choice.
  choice_.Load();
  CreateControls();
  FillList();
  (choice_.standard ? standard_ : select_)->SetValue(true);
  // Called directly because setting a radio button from code sends no event.
  EnableList();
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableList(); }, kIdStandard);
  Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableList(); }, kIdSelect);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MarkAll(true); }, kIdMarkAll);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MarkAll(false); }, kIdClearAll);
  Bind(wxEVT_BUTTON, &CDlgExportOptions::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpContext);
  }, kIdHelp);
  Centre();
  fields_->SetFocus();
}

void CDlgExportOptions::CreateControls() {
  standard_ = new wxRadioButton(this, kIdStandard, "&Standard Export", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  select_ = new wxRadioButton(this, kIdSelect, "Select &Fields to Export:");
  fields_ = new CCheckMarkListBox(this, kIdFields);
  fields_->SetMinSize(wxSize(kFieldListWidth, kFieldListHeight));
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(standard_, 0, wxBOTTOM, 6);
  left->Add(select_, 0, wxBOTTOM, 6);
  left->Add(fields_, 1, wxEXPAND);

  markAll_ = new wxButton(this, kIdMarkAll, "&Mark All");
  clearAll_ = new wxButton(this, kIdClearAll, "&Clear All");
  auto* help = new wxButton(this, kIdHelp, "&Help");
  help->Enable(HelpLayer::Installed() != nullptr);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  CExchangeDialogLayout::Arrange(this, left, {ok, new wxButton(this, wxID_CANCEL), markAll_, clearAll_, help});
}

// One row per exchange place, row k for place k; a caption that cannot be
// had ends the list.
void CDlgExportOptions::FillList() {
  for (int k = 0; k < kExchangeFieldCount; ++k) {
    std::string caption;
    // Ends the list instead of skipping the row: a skipped row would move the later captions up,
    // and their ticks would then count for the wrong places.
    if (!document_.GetFieldCaption(ImportFieldOrder[k], caption, true)) break;
    fields_->Append(CExchangeDialogText::ToWx(caption));
    if (choice_.include[k]) fields_->Select(static_cast<size_t>(k));
  }
}

void CDlgExportOptions::EnableList() {
  const bool selecting = select_->GetValue();
  for (wxWindow* window : std::initializer_list<wxWindow*>{fields_, markAll_, clearAll_}) window->Enable(selecting);
}

void CDlgExportOptions::MarkAll(bool on) {
  if (on)
    fields_->SelectAll();
  else
    fields_->DeselectAll();
  fields_->Refresh();
}

void CDlgExportOptions::OnOK(wxCommandEvent&) {
  const bool standard = standard_->GetValue();
  // An empty selection matters for Select Fields alone; Standard Export is accepted with nothing
  // ticked.
  if (!standard && fields_->GetSelectedCount() == 0) {
    theUtility.MessageBoxId(kMsgNoExportFields, wxOK, kMsgNoExportFields);
    return;
  }
  choice_.standard = standard ? 1 : 0;
  // Runs over all kExchangeOrderSize flags, so places without a row are written as 0; the count is
  // tested first so that IsSelected is not asked about a missing row. The ticks are stored for
  // Standard Export too and show again the next time the dialog opens.
  for (int k = 0; k < kExchangeOrderSize; ++k)
    choice_.include[k] = k < static_cast<int>(fields_->GetItemCount()) && fields_->IsSelected(static_cast<size_t>(k)) ? 1 : 0;
  choice_.Store();
  EndDialog(wxID_OK);
}
