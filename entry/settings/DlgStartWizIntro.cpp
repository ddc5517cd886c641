/*
 * Builds the question asked before the wizard: Yes ends the modal run with wxID_OK and No with
 * wxID_CANCEL, while the check box keeps its state for the caller to read afterwards.
 */
#include "entry/settings/DlgStartWizIntro.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/ui/ModalPresenter.h"

CDlgStartWizIntro::CDlgStartWizIntro(wxWindow* parent, bool showAtStartup)
    : wxDialog(parent, kId, "Options Wizard") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "The Options Wizard guides you through setting up;"), 0, wxALL, 8);
  for (const char* line :
       {"unique address book fields,", "ways to view your addresses,", "program options (e.g. reminding you of birthdays)."})
    top->Add(new wxStaticText(this, wxID_ANY, line), 0, wxLEFT | wxRIGHT, 24);
  top->Add(new wxStaticText(this, wxID_ANY, "Do you want to use the Options Wizard?"), 0, wxALL, 8);
  auto* check = new wxCheckBox(this, kShowAtStartup, "&Show Options Wizard on Start Up");
  check->SetValue(showAtStartup);
  top->Add(check, 0, wxALL, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* yes = new wxButton(this, wxID_OK, "&Yes");
  yes->SetDefault();
  buttons->Add(yes, 0, wxALL, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "&No"), 0, wxALL, 4);
  top->Add(buttons, 0, wxALIGN_CENTER | wxALL, 4);
  // Fitting comes before centring, because CentreOnParent places the dialog by the size it has at
  // that moment.
  SetSizerAndFit(top);
  CentreOnParent();
  // Enter answers Yes; on the check box it would turn the box over.
  ModalPresenter::PresentOnShow(*this, *yes);
}

bool CDlgStartWizIntro::GetShowAtStartup() const {
  // The lookup goes by id and the cast is unchecked, so kShowAtStartup must stay the id of a
  // wxCheckBox in this dialog.
  return static_cast<wxCheckBox*>(FindWindow(kShowAtStartup))->GetValue();
}
