#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/services/ReminderPush.h"

class wxWindow;
class CReminderDriver;
struct ProgramOptions;
struct ReminderBook;

// The reminder program's side of the address books as the record commands
// and the Settings command call it, and the Event Reminder command. Installed
// by the application at start-up.
class CReminderPushService : public ReminderPush {
 public:
  explicit CReminderPushService(const ProgramOptions& options) : options_(options) {}

  void RunEventReminderUpdate(wxView& view) override;
  void SyncRecordEvents(wxView& view, const AddrRec& record, const AddrRec* before) override;
  void SyncStoredRecords(wxView& view, const std::vector<int32_t>& ids) override;
  void ForgetRecordEvents(wxView& view, const std::vector<int32_t>& ids) override;

  // The Event Reminder for the book of the view; showAtStartup goes in as
  // the dialog's check box and comes back from it. Shown by the start-up
  // option (atStartup), it says nothing when there is no reminder program.
  static void RunEventReminder(wxWindow* parent, wxView& view, bool& showAtStartup, bool atStartup = false);

  // The open book of a view, as the reminder windows use it.
  static bool BookOf(wxView& view, ReminderBook& book);
  // Pushes the dates of the listed records through one connection; stops
  // when cancelled() says so between records, and at the first address
  // whose dates the reminder program did not take, telling the user once.
  // The addresses themselves are never changed by a push.
  void PushRecords(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                   const std::function<bool()>& cancelled) const;

 private:
  const ProgramOptions& options_;
};
