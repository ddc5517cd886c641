/*
 * Lets the user choose between the card program and the online shop, acts on the choice when OK is
 * pressed, and ends with a Result code instead of the usual wxWidgets ids. CCardMaker tells the
 * outcomes apart by that code: it turns to the shop's own dialog on kProgramNotFound and asks
 * GetMarkSent only after kDone.
 */
#include "comms/reminderui/DlgCardProgram.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "comms/reminderui/DlgOnlineCards.h"
#include "comms/reminders/CardProgramFinder.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"

// The card is taken by value and moved in, so the dialog has its own copy; the book is only
// referred to and has to outlive the dialog.
CDlgCardProgram::CDlgCardProgram(wxWindow* parent, const ReminderBook& book, CardRequest card, bool markSent)
    : wxDialog(parent, wxID_ANY, "Card Program"), book_(book), card_(std::move(card)), markSent_(markSent) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* which = new wxStaticBoxSizer(wxVERTICAL, this, "Card Program");
  which->Add(new wxStaticText(which->GetStaticBox(), wxID_ANY, "Which card program do you want to open?"), 0,
             wxALL, 4);
  program_ = new wxRadioButton(which->GetStaticBox(), kCardProgram, "&Festoria 6.0 or later", wxDefaultPosition,
                               wxDefaultSize, wxRB_GROUP);
  which->Add(program_, 0, wxALL, 4);
  which->Add(new wxRadioButton(which->GetStaticBox(), kOnlineShop, "The Tovrane &online card shop"), 0, wxALL, 4);
  top->Add(which, 0, wxEXPAND | wxALL, 8);
  top->Add(new wxStaticText(this, wxID_ANY, "Do you wish to mark the card sent?"), 0, wxLEFT | wxRIGHT, 10);
  check_ = new wxCheckBox(this, kMarkSent, "Yes, &mark card sent");
  check_->SetValue(markSent);
  top->Add(check_, 0, wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "&OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kHelpButton, "Help"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgCardProgram::OnOK, this, wxID_OK);
  // Handled here so that Cancel ends with kCancelled rather than wxID_CANCEL.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(kCancelled); }, wxID_CANCEL);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpCardProgram);
  }, kHelpButton);
}

void CDlgCardProgram::Finish(int result) {
  SetReturnCode(result);
  EndDialog(result);
}

void CDlgCardProgram::OnOK(wxCommandEvent&) {
  const bool mark = check_->GetValue();
  // Cleared first, because it still holds the preset from the constructor and the way out through
  // kProgramNotFound does not set it.
  markSent_ = false;
  if (!program_->GetValue()) {
    CDlgOnlineCards::OpenOnlineCards();
    markSent_ = mark;
    Finish(kDone);
    return;
  }
  std::string program;
  // The program is looked up only when it was chosen, and the path found here is the one launched.
  if (!CCardProgramFinder::FindCardProgram(program)) {
    Finish(kProgramNotFound);
    return;
  }
  // Launch stands before the check box's value on purpose: with the two swapped, && would skip the
  // launch whenever the box is off.
  markSent_ = CCardProgramLaunch(book_).Launch(program, card_) && mark;
  Finish(kDone);
}
