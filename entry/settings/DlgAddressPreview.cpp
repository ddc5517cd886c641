/*
 * Builds the layout chooser from one table, kLayouts, whose row index serves as the layout value
 * throughout. Choosing a radio button only redraws the sample through ShowSample; layout_ changes
 * when TransferDataFromWindow reads the buttons, which wxDialog's own OK handling calls. After
 * Cancel, GetLayout therefore still gives the value passed in.
 */
#include "entry/settings/DlgAddressPreview.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <iterator>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"

// Reordering the rows would change what a layout value means to callers: the button 1261 is row 1
// and so stands for value 1.
const CDlgAddressPreview::Layout CDlgAddressPreview::kLayouts[6] = {
    {1035, "&Primary Preview", PreviewSample::kPrimary},
    {1261, "&Organization Preview", PreviewSample::kOrganization},
    {1036, "Phone &Numbers Preview", PreviewSample::kPhones},
    {1341, "&Custom Preview", PreviewSample::kCustom},
    {1037, "Secon&dary Preview", PreviewSample::kSecondary},
    {1310, "&Event Preview", PreviewSample::kEvents},
};

CDlgAddressPreview::CDlgAddressPreview(wxWindow* parent, int layout, bool lastFirst)
    : wxDialog(parent, kId, "Address Preview"), layout_(layout), lastFirst_(lastFirst) {
  auto* radios = new wxBoxSizer(wxVERTICAL);
  // The loop variable must stay a reference, because its address minus the start of the table
  // gives the row index.
  for (const Layout& l : kLayouts) {
    // Only the first button opens a group; the later ones join it, so choosing one clears the
    // others.
    auto* radio = new wxRadioButton(this, l.radio, l.text, wxDefaultPosition, wxDefaultSize,
                                    &l == kLayouts ? wxRB_GROUP : 0);
    radios->Add(radio, 0, wxALL, 3);
    const int value = static_cast<int>(&l - kLayouts);
    radio->Bind(wxEVT_RADIOBUTTON, [this, value](wxCommandEvent&) { ShowSample(value); });
  }
  auto* sample = new wxStaticBoxSizer(wxVERTICAL, this, "Sample");
  sample->Add(new wxStaticText(this, kNameLine, wxEmptyString), 0, wxALL, 3);
  sample->Add(new wxStaticText(this, kBody, wxEmptyString, wxDefaultPosition, wxSize(330, 120)), 1, wxEXPAND | wxALL, 3);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 4);
  buttons->Add(new wxButton(this, kHelp, "Help"), 0, wxALL, 4);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(radios, 0, wxALL, 8);
  body->Add(sample, 1, wxEXPAND | wxALL, 8);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 1, wxEXPAND);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 4);
  SetSizerAndFit(top);
  CentreOnParent();
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpPreviewLayout);
  }, kHelp);

  // A value outside 0 to 5 selects nothing here and leaves the sample blank. SetValue sends no
  // radio event, so the first sample has to be shown explicitly, after the controls that
  // ShowSample looks up have been created.
  if (layout_ >= 0 && layout_ < static_cast<int>(std::size(kLayouts))) {
    static_cast<wxRadioButton*>(FindWindow(kLayouts[layout_].radio))->SetValue(true);
    ShowSample(layout_);
  }
}

void CDlgAddressPreview::ShowSample(int layout) {
  FindWindow(kNameLine)->SetLabel(PreviewSampleText::NameLine(lastFirst_));
  static_cast<wxStaticText*>(FindWindow(kBody))->SetLabel(PreviewSampleText::Body(kLayouts[layout].sample, lastFirst_));
}

// If no button is set, layout_ keeps its earlier value.
bool CDlgAddressPreview::TransferDataFromWindow() {
  for (const Layout& l : kLayouts)
    if (static_cast<wxRadioButton*>(FindWindow(l.radio))->GetValue()) layout_ = static_cast<int>(&l - kLayouts);
  return true;
}
