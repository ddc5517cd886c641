/*
 * Links pages into a chain as they are added and runs it modally from a chosen index.
 */
#include "entry/controls/WizardSheet.h"

#include <wx/sizer.h>

#include "entry/controls/WizardPage.h"

CWizardSheet::CWizardSheet(wxWindow* parent, const wxString& caption, size_t firstPage) : firstPage_(firstPage) {
  // The help button style has to be set before Create, which builds the button row.
  SetExtraStyle(wxWIZARD_EX_HELPBUTTON);
  Create(parent, wxID_ANY, caption);
}

void CWizardSheet::AddPage(CWizardPage* page) {
  if (!pages_.empty()) wxWizardPageSimple::Chain(pages_.back(), page);
  pages_.push_back(page);
  GetPageAreaSizer()->Add(page);
}

int CWizardSheet::DoModal() {
  // A start index past the last page, or a sheet without pages, ends as Cancel.
  if (firstPage_ >= pages_.size()) return wxID_CANCEL;
  return RunWizard(pages_[firstPage_]) ? wxID_OK : wxID_CANCEL;
}
