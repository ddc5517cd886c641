#pragma once

#include <cstdint>
#include <vector>

#include "core/services/ServiceSlot.h"

struct AddrRec;
class wxView;

// The reminder program's side of the address books, as the core uses it: the
// telephone, reminder and card subsystem implements it and installs it at
// start-up (Install(this)). While none is installed there is no reminder
// program to tell, and callers skip the call.
class ReminderPush : public ServiceSlot<ReminderPush> {
 public:
  virtual ~ReminderPush() = default;

  // Runs the Updating Event Reminder dialog for the book shown in the view:
  // it hands the birthdays and anniversaries of all the book's records to
  // the reminder program, as the reminder options allow, and closes itself;
  // Cancel stops it.
  virtual void RunEventReminderUpdate(wxView& view) = 0;

  // Hands one address's birthday, spouse's and children's birthdays and
  // anniversary, as the reminder options allow, with the file name of the
  // book shown in the view, to the reminder program. before is the address
  // as it was stored until this change (null when new or unknown), so that
  // the events pushed for it then are known as the program's own.
  virtual void SyncRecordEvents(wxView& view, const AddrRec& record, const AddrRec* before) = 0;

  // Hands the dates of the addresses stored in one go (put back by Undo,
  // pasted) to the reminder program, through one connection.
  virtual void SyncStoredRecords(wxView& view, const std::vector<int32_t>& ids) = 0;

  // Takes the birthdays and anniversaries pushed for the addresses from the
  // reminder program once they are deleted from the book shown in the view
  // (Undo pushes them again with the addresses put back).
  virtual void ForgetRecordEvents(wxView& view, const std::vector<int32_t>& ids) = 0;
};
