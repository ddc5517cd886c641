/*
 * Offers the online card shop and asks whether the card counts as sent. The answer is copied from
 * the check box only on OK; after Cancel, GetMarkSent still gives the value passed to the
 * constructor, so a caller has to look at the dialog's result first.
 */
#include "comms/reminderui/DlgOnlineCards.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/BrowserLauncher.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"

CDlgOnlineCards::CDlgOnlineCards(wxWindow* parent, bool markSent)
    : wxDialog(parent, wxID_ANY, "Card Program"), markSent_(markSent) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY,
                            "The greeting-card program is not installed on this computer.\n"
                            "You can make this card in the Tovrane online card shop instead:\n"
                            "Start Internet opens the shop in your web browser."),
           0, wxALL, 10);
  top->Add(new wxStaticText(this, wxID_ANY, "Do you wish to mark the card sent?"), 0, wxLEFT | wxRIGHT, 10);
  check_ = new wxCheckBox(this, kMarkSent, "Yes, &mark card sent");
  check_->SetValue(markSent);
  top->Add(check_, 0, wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "&Start Internet"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kHelpButton, "Help"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgOnlineCards::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpOnlineCards);
  }, kHelpButton);
}

void CDlgOnlineCards::OpenOnlineCards() {
  // Without an installed launcher this does nothing.
  if (BrowserLauncher* browser = BrowserLauncher::Installed()) browser->OpenUrl(kShopPage);
}

void CDlgOnlineCards::OnOK(wxCommandEvent&) {
  OpenOnlineCards();
  markSent_ = check_->GetValue();
  // EndDialog passes its code on only when the dialog is modal; shown modeless, the dialog is just
  // hidden, so the return code is set separately.
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
