/*
 * Builds a grid of captioned text edits from a list of ids and captions, and keeps their texts as
 * Windows-1252 labels. SetLabels fills both the labels and the edits; typing changes just the
 * edits until TransferDataFromWindow reads them back, so GetLabels before that returns the older
 * texts. The two derived pages supply only their wording and ids.
 */
#include "entry/settings/StartWizLabelPage.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/ABProgramSettings.h"

CStartWizLabelPage::CStartWizLabelPage(wxWizard* parent, int templateId, int step, const wxString& question,
                                       int helpContext, const std::vector<Edit>& edits)
    : CStartWizPage(parent, templateId, step, question, helpContext), edits_(edits), labels_(edits.size()) {
  auto* grid = new wxFlexGridSizer(2, 4, 6);
  for (const Edit& e : edits_) {
    grid->Add(new wxStaticText(this, wxID_ANY, e.caption), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(this, e.id, wxEmptyString, wxDefaultPosition, wxSize(180, -1));
    edit->SetMaxLength(ProgramOptions::kLabelWidth);
    grid->Add(edit);
  }
  Body()->Add(grid);
}

void CStartWizLabelPage::SetLabels(const std::vector<std::string>& labels) {
  // Stops at the shorter list: with three edits and two labels, the third edit keeps its text.
  for (size_t i = 0; i < edits_.size() && i < labels.size(); ++i) {
    labels_[i] = labels[i];
    static_cast<wxTextCtrl*>(FindWindow(edits_[i].id))->ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(labels[i])));
  }
}

bool CStartWizLabelPage::TransferDataFromWindow() {
  for (size_t i = 0; i < edits_.size(); ++i) {
    const wxString text = static_cast<wxTextCtrl*>(FindWindow(edits_[i].id))->GetValue();
    // The cut follows the conversion because a Windows-1252 character is one byte, whereas an
    // accented letter takes two in UTF-8.
    labels_[i] = Cp1252::FromUtf8(text.utf8_string()).substr(0, ProgramOptions::kLabelWidth);
    CABUtility::TrimString(labels_[i]);
  }
  return true;
}

// The order of the edits is the order of the labels: edit 1318 is labels_[2].
CStartWizPg1::CStartWizPg1(wxWizard* parent)
    : CStartWizLabelPage(parent, kId, 1, "What are your desired custom fields?", kHelpWizardCustomFields,
                         {{1315, "Custom Field &1:"}, {1316, "Custom Field &2:"}, {1318, "Custom Field &3:"}}) {}

CStartWizPg2::CStartWizPg2(wxWizard* parent)
    : CStartWizLabelPage(parent, kId, 2, "What are your desired custom phone numbers?", kHelpWizardCustomPhones,
                         {{1313, "Custom Phone &1:"}, {1314, "Custom Phone &2:"}}) {}
