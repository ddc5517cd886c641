#pragma once

#include "core/services/ServiceSlot.h"

class wxView;

// The reminder program's side of the address books, as the core uses it: the
// telephone, reminder and card subsystem implements it and installs it at
// start-up (Install(this)). While none is installed there is no reminder
// program to tell, and callers skip the call. The dates of edited addresses
// reach the reminder program by the book's announcement of each edit, which
// the subsystem follows.
class ReminderPush : public ServiceSlot<ReminderPush> {
 public:
  virtual ~ReminderPush() = default;

  // Runs the Updating Event Reminder dialog for the book shown in the view:
  // it hands the birthdays and anniversaries of all the book's records to
  // the reminder program, as the reminder options allow, and closes itself;
  // Cancel stops it.
  virtual void RunEventReminderUpdate(wxView& view) = 0;
};
