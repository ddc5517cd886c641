/*
 * Asks for a name and a description, and leaves saving to the caller. The constructor makes the
 * controls with empty labels, so SetTexts and the two setters must run before the dialog is shown.
 * Texts are converted to window text on the way in and to book text on the way out.
 */
#include "printcustom/ui/SaveReportDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "printcustom/CustomSheetIds.h"
#include "printdefs/ui/DialogHelp.h"

namespace {

}  // namespace

CSaveReportDlg::CSaveReportDlg(wxWindow* parent) : wxDialog(parent, kIdSaveReportDialog, wxEmptyString) {
  prompt_ = new wxStaticText(this, kIdSaveReportPrompt, wxEmptyString);
  name_ = new wxTextCtrl(this, kIdSaveReportName, wxEmptyString, wxDefaultPosition, wxSize(320, -1));
  descriptionLabel_ = new wxStaticText(this, kIdSaveReportDescriptionLabel, wxEmptyString);
  description_ = new wxTextCtrl(this, kIdSaveReportDescription, wxEmptyString, wxDefaultPosition, wxSize(320, 80),
                                wxTE_MULTILINE);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(prompt_, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(name_, 0, wxEXPAND | wxALL, 10);
  top->Add(descriptionLabel_, 0, wxLEFT | wxRIGHT, 10);
  // Proportion 1 gives spare height to the description; the other rows keep theirs.
  top->Add(description_, 1, wxEXPAND | wxALL, 10);
  top->Add(MakeDialogButtons(*this, kIdSaveReportHelp, "&Help", kHelpDialogBase + kIdSaveReportDialog), 0,
           wxALIGN_RIGHT | wxALL, 10);
  // The button exists only once MakeDialogButtons has run, and it is renamed before SetSizerAndFit
  // so that the new label is measured.
  FindWindow(wxID_OK)->SetLabel("Save");
  SetSizerAndFit(top);
  name_->SetFocus();
}

void CSaveReportDlg::SetTexts(int captionId, int promptId, int descriptionLabelId) {
  SetTitle(WindowTableText(captionId));
  prompt_->SetLabel(WindowTableText(promptId));
  descriptionLabel_->SetLabel(WindowTableText(descriptionLabelId));
  // The constructor fitted the dialog around empty labels, so it is fitted again now that they
  // have text.
  Fit();
}

void CSaveReportDlg::SetReportName(const std::string& name) { name_->SetValue(WindowText(name)); }

void CSaveReportDlg::SetReportDescription(const std::string& description) {
  description_->SetValue(WindowText(description));
}

// Returns the control's present text, so after wxID_OK the caller gets the edited name, not the
// offered one.
std::string CSaveReportDlg::GetReportName() const { return BookText(name_->GetValue()); }

std::string CSaveReportDlg::GetReportDescription() const { return BookText(description_->GetValue()); }
