#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "comms/reminderui/CardProgramLaunch.h"
#include "comms/reminders/RecipientText.h"

class wxListBox;
class CDlgEventReminder;

// "Make a Card" for an event of a card list: lists the members of the
// event's group (the people the card is for), prints that list as the
// card-event printout's group members, and hands the card to the
// greeting-card program or the online card shop. Which names are selected
// only helps the user; the card goes out for the event as it is.
class CDlgMakeCard : public wxDialog {
 public:
  static constexpr int kTemplateId = 459;
  enum ControlId : int { kPeople = 1553, kSelectAll = 1388, kDeselectAll = 1389, kPrintList = 1551 };

  // reminder: the Event Reminder that prints the list and whose book is
  // listed; card: the event's recipients text, occasion and kind; markSent:
  // how the card program's check box starts.
  CDlgMakeCard(CDlgEventReminder& reminder, CardRequest card, std::string groupName, bool markSent);

  // wxID_CANCEL at once without an open book; otherwise wxID_OK after OK
  // (whatever became of the card) or wxID_CANCEL.
  int ShowModal() override;
  // True after OK when the card was handed over and is to be marked sent.
  bool GetMarkSent() const { return markSent_; }

 private:
  void CreateControls();
  // The book's members of the group, from its last record to its first.
  void Fill();
  void SelectAll(bool select);
  void OnPrintList(wxCommandEvent&);
  void OnOK(wxCommandEvent&);
  const CRecipientText::Person& EntryAt(unsigned item) const;

  CDlgEventReminder& reminder_;
  CardRequest card_;
  std::string groupName_;
  bool markSent_;
  wxListBox* list_ = nullptr;
  std::vector<CRecipientText::Person> entries_;
};
