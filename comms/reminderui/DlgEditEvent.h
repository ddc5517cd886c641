#pragma once

#include <cstdint>

#include "comms/reminderui/DlgCardEvent.h"

// "Edit Event": an event of the reminder program, read by its key; Save
// stores it under the same key and moves its row in the Event Reminder to
// the event's new place. The event keeps its time of day (which tells the
// events the record sync pushed) while the edit leaves whom it is for, its
// occasion, its day, its yearly and card-list flags as they were: a note
// added to a pushed birthday leaves it the sync's, while a pushed birthday
// moved or changed otherwise becomes the user's own (midnight), which the
// sync never touches.
class CDlgEditEvent : public CDlgCardEvent {
 public:
  static constexpr int kTemplateId = 461;

  CDlgEditEvent(CDlgEventReminder& reminder, std::int32_t key);

 protected:
  void StampTime(ReminderDate::LocalTime& date) const override;

 private:
  void OnSave(wxCommandEvent&);

  std::int32_t key_;
  // The event as it was read, and its date and time.
  Values loaded_;
  ReminderDate::LocalTime loadedDate_;
};
