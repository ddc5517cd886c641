#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/services/ReminderPush.h"
#include "comms/reminders/RemovedEvents.h"
#include "core/store/BookEditNotice.h"

class wxWindow;
class CAddressDates;
class CBookEventSync;
class CReminderDriver;
struct ProgramOptions;
struct ReminderBook;

// The reminder program's side of the address books as the Settings command
// calls it, and the Event Reminder command. Installed by the application at
// start-up; while installed, it follows every committed edit of an open book
// and, when either reminder option is on, brings the reminder program's
// events of the edited addresses in step: new and changed addresses get
// their dates pushed (renamed, moved, removed), deleted ones lose theirs.
// What the user gave the events a deletion removed (note, sent mark, lead)
// is kept while that deletion can be undone, and the addresses given back
// by its Undo, or pasted after a Cut, get their events back with it. A push
// of many addresses that takes over half a second shows its progress and
// can be cancelled between addresses.
class CReminderPushService : public ReminderPush {
 public:
  explicit CReminderPushService(const ProgramOptions& options);
  ~CReminderPushService() override;
  CReminderPushService(const CReminderPushService&) = delete;
  CReminderPushService& operator=(const CReminderPushService&) = delete;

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
  // when cancelled() says so between records (telling the user how many
  // addresses were pushed), and at the first address whose dates the
  // reminder program did not take, telling the user once. The addresses
  // themselves are never changed by a push.
  void PushRecords(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                   const std::function<bool()>& cancelled) const;

 private:
  // Follows a committed edit of a book.
  void OnBookEdit(CABDatabase& db, const BookEdit& edit) const;
  // The dates of the edited addresses: each as the edit stored it, and as
  // it was before (when the edit says).
  void SyncEdited(const ReminderBook& book, const BookEdit& edit) const;
  // What the addresses of a push take back: the removed events kept of the
  // book removedFrom ("" for any book), and the events found left of the
  // book's gone addresses.
  struct GivenBack {
    std::string removedFrom;
    CRemovedEvents left;
  };
  // Pushes the dates of the addresses of a single edit (an address the
  // edit handed over): a change once the thread is idle (queued), a new
  // address at once.
  void SyncOne(const ReminderBook& book, const BookEdit& edit, GivenBack* back) const;
  // The push of one address's dates (events; was: as they were before the
  // edit) to the book's events in the reminder program.
  void PushOne(const std::string& bookPath, int32_t id, const std::vector<RecordEvent>& events,
               const std::vector<RecordEvent>& was, GivenBack* back) const;
  // Removes the events of deleted addresses, keeping what the user gave
  // them while the deletion can be undone. The reminder program is asked
  // only when the deleted addresses had dates (or when that cannot be read).
  void ForgetDeleted(const ReminderBook& book, const std::vector<int32_t>& ids) const;
  // PushRecords of the addresses' dates, the addresses taking back what
  // back holds (null: nothing).
  void PushMany(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                const std::function<bool()>& cancelled, CAddressDates& dates, GivenBack* back) const;
  // PushMany without the notices: false at the first address whose dates
  // the reminder program did not take; done counts the addresses passed.
  bool PushEach(const ReminderBook& book, CReminderDriver& driver, const std::vector<int32_t>& ids,
                const std::function<bool()>& cancelled, CAddressDates& dates, GivenBack* back,
                std::size_t& done) const;
  // The removed events that the pushed events (the dates) of the addresses
  // given back take back, in one call; false when the reminder program did
  // not take them.
  bool GiveBack(GivenBack& back, const CBookEventSync& sync, CReminderDriver& driver,
                const std::vector<std::pair<int32_t, const std::vector<RecordEvent>*>>& addresses) const;

  const ProgramOptions& options_;
  // Changed while an edit is followed, which does not change the service.
  mutable CRemovedEvents removed_;
  CBookEditNotice::Subscription edits_;
};
