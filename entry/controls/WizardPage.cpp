#include "entry/controls/WizardPage.h"

CWizardPage::CWizardPage(wxWizard* parent, int templateId) : wxWizardPageSimple(parent) {
  SetId(templateId);
  Bind(wxEVT_WIZARD_PAGE_CHANGING, &CWizardPage::OnChanging, this);
  Bind(wxEVT_WIZARD_PAGE_CHANGED, [this](wxWizardEvent& event) {
    if (event.GetPage() == this) OnSetActive();
    event.Skip();
  });
  Bind(wxEVT_WIZARD_HELP, [this](wxWizardEvent& event) {
    if (event.GetPage() == this) OnHelp();
  });
}

// Going back reads the controls too (the wizard itself does so only going
// forward); going forward from the last page is Finish.
void CWizardPage::OnChanging(wxWizardEvent& event) {
  if (event.GetPage() != this) {
    event.Skip();
    return;
  }
  int result = 0;
  if (!event.GetDirection()) {
    TransferDataFromWindow();
    result = OnWizardBack();
  } else if (GetNext()) {
    result = OnWizardNext();
  } else {
    result = OnWizardFinish() ? 0 : -1;
  }
  if (result == -1) event.Veto();
}
