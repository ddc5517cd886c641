#pragma once

#include <wx/sizer.h>

#include "entry/controls/WizardPage.h"

// A step of the Options Wizard: its question at the top, its step note, its
// controls below, and its help topic.
class CStartWizPage : public CWizardPage {
 public:
  // step 0: no step note (the last page).
  CStartWizPage(wxWizard* parent, int templateId, int step, const wxString& question, int helpContext);

  void OnHelp() override;

 protected:
  // Where the page's controls go.
  wxSizer* Body() const { return body_; }

 private:
  wxSizer* body_;
  int helpContext_;
};
