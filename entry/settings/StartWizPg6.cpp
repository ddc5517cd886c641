/*
 * Offers the preview layouts as radio buttons and shows a sample of the chosen one beside them.
 * The choice is held in kind_, an index into kKinds; a click or SetKind changes it and then calls
 * ShowSample, which derives the body text from it. The name order is fixed when the page is made.
 */
#include "entry/settings/StartWizPg6.h"

#include <wx/radiobut.h>
#include <wx/stattext.h>

#include "core/services/HelpIds.h"

// A row's index is not a view mode: Organization is kind 1 here but mode 5 in PreviewSampleMode.
const CStartWizPg6::Kind CStartWizPg6::kKinds[6] = {
    {1367, "&Primary preview", PreviewSample::kPrimary},
    {1261, "&Organization preview", PreviewSample::kOrganization},
    {1036, "Phone nu&mber preview", PreviewSample::kPhones},
    {1037, "Secon&dary preview", PreviewSample::kSecondary},
    {1341, "&Custom preview", PreviewSample::kCustom},
    {1038, "&Events preview", PreviewSample::kEvents},
};

CStartWizPg6::CStartWizPg6(wxWizard* parent, bool lastFirst)
    : CStartWizPage(parent, kId, 6,
                    "How do you wish to display your records in the lower left hand corner of the Address Browser "
                    "window?",
                    kHelpWizardRecordDisplay),
      lastFirst_(lastFirst) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  auto* radios = new wxBoxSizer(wxVERTICAL);
  for (const Kind& k : kKinds) {
    // The first button alone carries wxRB_GROUP, which makes all of them one group.
    auto* radio = new wxRadioButton(this, k.radio, k.text, wxDefaultPosition, wxDefaultSize, &k == kKinds ? wxRB_GROUP : 0);
    const int kind = static_cast<int>(&k - kKinds);
    radio->Bind(wxEVT_RADIOBUTTON, [this, kind](wxCommandEvent&) {
      kind_ = kind;
      ShowSample();
    });
    radios->Add(radio, 0, wxALL, 2);
  }
  row->Add(radios);
  auto* sample = new wxBoxSizer(wxVERTICAL);
  sample->Add(new wxStaticText(this, kNameLine, wxEmptyString));
  sample->Add(new wxStaticText(this, kBody, wxEmptyString, wxDefaultPosition, wxSize(300, 110)), 1, wxEXPAND);
  row->Add(sample, 1, wxEXPAND | wxLEFT, 8);
  Body()->Add(row, 1, wxEXPAND);
  // Comes last because SetKind looks up the buttons and texts by id.
  SetKind(0);
}

void CStartWizPg6::SetKind(int kind) {
  kind_ = kind;
  // kind must be 0 to 5. SetValue sends no event, so the sample is refreshed separately.
  static_cast<wxRadioButton*>(FindWindow(kKinds[kind_].radio))->SetValue(true);
  ShowSample();
}

void CStartWizPg6::OnSetActive() { ShowSample(); }

void CStartWizPg6::ShowSample() {
  FindWindow(kNameLine)->SetLabel(PreviewSampleText::NameLine(lastFirst_));
  FindWindow(kBody)->SetLabel(PreviewSampleText::Body(GetSample(), lastFirst_));
}
