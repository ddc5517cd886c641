#pragma once

#include <cstdint>

#include "comms/reminderui/DlgCardEvent.h"

// "Edit Event": an event of the reminder program, read by its key; Save
// stores it under the same key and moves its row in the Event Reminder to
// the event's new place.
class CDlgEditEvent : public CDlgCardEvent {
 public:
  static constexpr int kTemplateId = 461;

  CDlgEditEvent(CDlgEventReminder& reminder, std::int32_t key);

 private:
  void OnSave(wxCommandEvent&);

  std::int32_t key_;
};
