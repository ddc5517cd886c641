#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/services/ReminderPush.h"
#include "core/store/BookEditNotice.h"

class wxWindow;
class CReminderDriver;
struct ProgramOptions;
struct ReminderBook;

// The reminder program's side of the address books as the Settings command
// calls it, and the Event Reminder command. Installed by the application at
// start-up; while installed, it follows every committed edit of an open book
// and, when either reminder option is on, brings the reminder program's
// events of the edited addresses in step: new and changed addresses get
// their dates pushed (renamed, moved, removed), deleted ones lose theirs.
class CReminderPushService : public ReminderPush {
 public:
  explicit CReminderPushService(const ProgramOptions& options);

  void RunEventReminderUpdate(wxView& view) override;

  // The Event Reminder for the book of the view; showAtStartup goes in as
  // the dialog's check box and comes back from it. Shown by the start-up
  // option (atStartup), it says nothing when there is no reminder program.
  static void RunEventReminder(wxWindow* parent, wxView& view, bool& showAtStartup, bool atStartup = false);

  // The open book of a view, as the reminder windows use it.
  static bool BookOf(wxView& view, ReminderBook& book);
  // The open book of that database; false when no window shows it.
  static bool BookOf(const CABDatabase& db, ReminderBook& book);
  // Pushes the dates of the listed records through one connection; stops
  // when cancelled() says so between records, and at the first address
  // whose dates the reminder program did not take, telling the user once.
  // The addresses themselves are never changed by a push.
  void PushRecords(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                   const std::function<bool()>& cancelled) const;

 private:
  // Follows a committed edit of a book.
  void OnBookEdit(CABDatabase& db, const BookEdit& edit) const;
  // The dates of the edited addresses: each as the edit stored it, and as
  // it was before (when the edit says).
  void SyncEdited(const ReminderBook& book, const BookEdit& edit) const;
  void ForgetDeleted(const ReminderBook& book, const std::vector<int32_t>& ids) const;
  // PushRecords without the notice: false at the first address whose dates
  // the reminder program did not take.
  bool PushEach(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                const std::function<bool()>& cancelled) const;

  const ProgramOptions& options_;
  CBookEditNotice::Subscription edits_;
};
