/*
 * Shows a fixed notice with a way into the dialing setup. The constructor does all the work: it
 * stacks the paragraphs and buttons, then binds Dial Setup, while Cancel is left to wxDialog's own
 * handling.
 */
#include "comms/phoneui/DlgNoLineNotice.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "comms/phoneui/DlgDialingProperties.h"
#include "core/services/HelpIds.h"

namespace {

constexpr int kNoticeWrapWidth = 380;
// Each element is one paragraph with its own label; adjacent literals join, so only the commas
// separate paragraphs.
constexpr const char* kTexts[] = {
    "Address Book was unable to access a properly configured modem/phone line. In order to configure Address Book "
    "for dialing, you will need to perform Dial Setup. ",
    "See the \"Setting Up Automatic Dialing\" topic in the on-line help for a step by step example of how to "
    "configure Address Book and its Modem Setup for dialing.",
    "Note that pressing Dial Setup from within Address Book will take you directly to the Dialing Properties; "
    "the modem is chosen with Modem Setup on the Tools menu."};

}  // namespace

CDlgNoLineNotice::CDlgNoLineNotice(wxWindow* parent) : wxDialog(parent, kId, "Address Book") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  for (const char* text : kTexts) {
    auto* label = new wxStaticText(this, wxID_ANY, text);
    // Wrapping must come before SetSizerAndFit, which sizes the dialog from the labels' wrapped
    // height.
    label->Wrap(kNoticeWrapWidth);
    column->Add(label, 0, wxLEFT | wxRIGHT | wxTOP, 12);
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* setup = new wxButton(this, kIdDialSetup, "&Dial Setup");
  setup->SetDefault();
  buttons->Add(setup, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpNoPhoneLine));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
  SetSizerAndFit(column);
  CentreOnParent();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    CDlgDialingProperties properties(this);
    properties.ShowModal();
    // Reached only once the properties are closed; their result is not looked at, so cancelling
    // them also ends the notice with wxID_OK.
    EndDialogWith(*this, wxID_OK);
  }, kIdDialSetup);
}
