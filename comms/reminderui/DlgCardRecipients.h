#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

#include "comms/reminderui/ReminderBook.h"
#include "comms/reminders/RecipientText.h"

class wxListBox;

// "Selected Addresses": the people of the open book (name rows and spouse
// rows) to choose the recipients of a card event from. The recipient text
// comes in as the current choice, whose people start selected (a row is
// selected when the text names it with its record id), and goes out as the
// new one. When the names chosen do not fit into one recipient text the
// user is told and the dialog stays open.
class CDlgCardRecipients : public wxDialog {
 public:
  static constexpr int kTemplateId = 463;
  enum ControlId : int { kPeople = 1568 };

  CDlgCardRecipients(wxWindow* parent, const ReminderBook& book, std::string recipients);

  // wxID_CANCEL at once without an open book.
  int ShowModal() override;
  const std::string& GetRecipients() const { return recipients_; }
  // The row texts in list order (for tests).
  std::vector<std::string> RowTexts() const;

 private:
  void Fill();
  void AddRow(std::string text, std::int32_t id);
  void OnOK(wxCommandEvent&);

  const ReminderBook& book_;
  std::string recipients_;
  wxListBox* list_ = nullptr;
  std::vector<CRecipientText::Person> rows_;
  // The people of the incoming text.
  std::vector<CRecipientText::Person> chosen_;
};
