#pragma once

#include <wx/wizard.h>

// A page of one of the program's wizards. Leaving it reads its controls back
// (their validators) in either direction; a derived page keeps the user on
// it by returning -1 from OnWizardNext, and commits its work in
// OnWizardFinish (false keeps the wizard open).
class CWizardPage : public wxWizardPageSimple {
 public:
  // The page's window id is its template id.
  CWizardPage(wxWizard* parent, int templateId);

  virtual int OnWizardBack() { return 0; }
  virtual int OnWizardNext() { return 0; }
  virtual bool OnWizardFinish() { return true; }
  // Called each time the page is shown.
  virtual void OnSetActive() {}
  // The page's help (the wizard's Help button while the page shows).
  virtual void OnHelp() {}

 private:
  void OnChanging(wxWizardEvent& event);
};
