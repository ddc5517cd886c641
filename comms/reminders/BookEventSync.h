#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "comms/reminders/RecordEvents.h"
#include "comms/reminders/ReminderDriver.h"

// Keeps the reminder program's events of one address book's addresses equal
// to the addresses' dates. It asks the reminder program for the events of
// the record it syncs only (or, for a push of many, for the book's once), so
// that one address's sync costs bus calls in proportion to its own events. A pushed event is known by its key: the book's
// full path (stored as the event's database name), the record id (the second
// line of its recipient text) and the occasion. Pushing an address again
// updates its events in place, renaming follows, a cleared date removes its
// event, and books whose short names collide keep their own events.
//
// The user's own events are never touched: a card event for one person
// stores the same kind of recipient text, so the sync takes as its own only
// birthday and anniversary events that carry its mark, the time of day
// kPushedTime. The event dialogs store midnight, and Edit Event keeps the
// mark of a pushed event only while the edit leaves what the sync sets as it
// was. An event of the form the sync builds but without the mark (as earlier
// versions pushed them, and kept them when the user gave one a note: one
// person, yearly, tracked) is taken as the sync's only when it is exactly an
// event of the address, day included, as it is now or as it was before the
// edit; it then gets the mark.
class CBookEventSync {
 public:
  // The time of day of every pushed event: 00:01.
  static constexpr int kPushedHour = 0;
  static constexpr int kPushedMinute = 1;

  CBookEventSync(CReminderDriver& driver, std::string bookPath);

  // Reads the events of the whole book at once, for a push of many of its
  // records; false when the reminder program did not answer.
  bool ReadBook();
  // Makes the record's events on the server the wanted ones; was holds the
  // record's events before the change that is pushed (empty when unknown).
  // False when the reminder program did not take every change.
  bool Sync(std::int32_t recordId, const std::vector<RecordEvent>& wanted, const std::vector<RecordEvent>& was = {});
  // The record's events that Sync(recordId, {}) would remove (those with
  // the mark); false when the reminder program did not answer.
  bool OwnEvents(std::int32_t recordId, std::vector<CReminderDriver::BookEvent>& events);
  // The key of the record's pushed event of that occasion and recipient
  // text, as the last Sync left it; 0 when there is none.
  std::int32_t PushedKey(std::int32_t recordId, const RecordEvent& event) const;

  // Whether a date carries the mark of a pushed event.
  static bool IsPushedTime(const ReminderDate::LocalTime& date);
  // Whether an event dated so is the one described, on the same day of the
  // year.
  static bool IsSameDay(const ReminderDate::LocalTime& a, const ReminderDate::LocalTime& b);
  // Whether an event's database name names this book: its full path, or, for
  // an event stored under a short name only, that short name.
  static bool IsSameBook(const std::string& databaseName, const std::string& bookPath);
  // The record id of a pushed event's recipient text (one name line and one
  // id line); -1 when the text is not of that form.
  static std::int32_t RecordIdOf(const std::string& reminder);

 private:
  struct Stored {
    std::int32_t key;
    std::string occasion;
    std::string reminder;
    ReminderDate::LocalTime date;
    bool marked;  // pushed with the mark: the sync's own to rename and remove
  };

  // Takes the events the server gave that may be the sync's: pushed
  // occasions of a record id, with the mark, or (marked false) of the
  // unmarked form of earlier versions.
  void Index(const std::vector<CReminderDriver::BookEvent>& events);
  // Reads the record's events unless they are known; false when the server
  // did not answer.
  bool ReadRecord(std::int32_t recordId);
  // Stores the event under the key (0: a new event); its key, or -1.
  std::int32_t Store(std::int32_t key, const RecordEvent& event);

  CReminderDriver& driver_;
  std::string bookPath_;
  bool bookRead_ = false;
  std::map<std::int32_t, std::vector<Stored>> byRecord_;
};
