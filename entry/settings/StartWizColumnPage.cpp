/*
 * Wraps the column-order page in a wizard page, stretched over its whole area, and switches it to
 * wizard mode with a step note.
 */
#include "entry/settings/StartWizColumnPage.h"

#include <wx/sizer.h>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "entry/columns/ColPropPage.h"

namespace {

// Written out by hand, so it must change along with kSteps in StartWizPage.cpp.
constexpr const char* kStepNote = "(Step 5 of 7)";

}  // namespace

CStartWizColumnPage::CStartWizColumnPage(wxWizard* parent) : CWizardPage(parent, CColPropPage::kId) {
  columns_ = new CColPropPage(this);
  columns_->SetWizardMode(true, kStepNote);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns_, 1, wxEXPAND);
  SetSizer(top);
}

void CStartWizColumnPage::OnHelp() {
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpColumnsBrowser);
}
