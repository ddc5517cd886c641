#include "entry/settings/StartWizPage.h"

#include <wx/stattext.h>

#include "core/services/HelpLayer.h"

namespace {

constexpr int kSteps = 7;
constexpr int kQuestionWidth = 380;

}  // namespace

CStartWizPage::CStartWizPage(wxWizard* parent, int templateId, int step, const wxString& question, int helpContext)
    : CWizardPage(parent, templateId), helpContext_(helpContext) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(this, wxID_ANY, question);
  text->Wrap(kQuestionWidth);
  top->Add(text, 0, wxALL, 5);
  if (step > 0) top->Add(new wxStaticText(this, wxID_ANY, wxString::Format("(Step %d of %d)", step, kSteps)), 0, wxALL, 5);
  body_ = new wxBoxSizer(wxVERTICAL);
  top->Add(body_, 1, wxEXPAND | wxALL, 5);
  SetSizer(top);
}

void CStartWizPage::OnHelp() {
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(helpContext_);
}
