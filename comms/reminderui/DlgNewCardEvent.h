#pragma once

#include "comms/reminderui/DlgCardEvent.h"

// "New Card Event": a new event of the open book, dated today, for everyone
// in the book at first; Add Event stores it and adds its row to the Event
// Reminder.
class CDlgNewCardEvent : public CDlgCardEvent {
 public:
  static constexpr int kTemplateId = 373;

  explicit CDlgNewCardEvent(CDlgEventReminder& reminder);

  // wxID_CANCEL at once without an open book.
  int ShowModal() override;

 private:
  void OnOK(wxCommandEvent&);
};
