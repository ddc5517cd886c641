#pragma once

#include <wx/wizard.h>

#include <vector>

class CWizardPage;

// A wizard of the program: no tabs, the Back, Next or Finish, Cancel and
// Help buttons, pages in the order they are added.
class CWizardSheet : public wxWizard {
 public:
  CWizardSheet(wxWindow* parent, const wxString& caption, size_t firstPage = 0);

  // Adds the page after the last one.
  void AddPage(CWizardPage* page);
  // wxID_OK after Finish, wxID_CANCEL after Cancel.
  int DoModal();

 private:
  std::vector<CWizardPage*> pages_;
  size_t firstPage_;
};
