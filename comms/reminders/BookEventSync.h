#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "comms/reminders/RecordEvents.h"
#include "comms/reminders/ReminderDriver.h"

// Keeps the reminder program's events of one address book's addresses equal
// to the addresses' dates. It asks the reminder program for the events of
// the record it syncs only (or, for a push of many, for the book's once), and
// hands over an address's changes in one call (a push of many, in one call
// for many addresses), so that one address's sync costs the same few bus
// calls whatever the reminder program holds. A pushed event is known by its key: the book's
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

  // The most events a push of many hands over in one call.
  static constexpr std::size_t kEventsPerCall = 500;

  CBookEventSync(CReminderDriver& driver, std::string bookPath);
  // Sends what a push of many still holds (Flush tells whether it was
  // taken).
  ~CBookEventSync();
  CBookEventSync(const CBookEventSync&) = delete;
  CBookEventSync& operator=(const CBookEventSync&) = delete;

  // Reads the events of the whole book at once, for a push of many of its
  // records; false when the reminder program did not answer. From then on
  // the records' changes are held and handed over kEventsPerCall events at a
  // time, the last of them by Flush.
  bool ReadBook();
  // ReadBook with the book's events as the caller read them (GetBookEvents
  // of the whole book), before any change is held.
  void UseBook(const std::vector<CReminderDriver::BookEvent>& events);
  // Makes the record's events on the server the wanted ones; was holds the
  // record's events before the change that is pushed (empty when unknown).
  // False when the reminder program did not take every change handed over
  // (after ReadBook: of the changes this call sent, if it sent any).
  bool Sync(std::int32_t recordId, const std::vector<RecordEvent>& wanted, const std::vector<RecordEvent>& was = {});
  // The record's events that Sync(recordId, {}) would remove (those with
  // the mark), with what the user gave them; false when the reminder
  // program did not answer.
  bool OwnEvents(std::int32_t recordId, std::vector<CReminderDriver::BookEvent>& events);
  // The key of the record's pushed event of that occasion and recipient
  // text, as the last Sync left it; 0 when there is none.
  std::int32_t PushedKey(std::int32_t recordId, const RecordEvent& event) const;
  // Hands over the changes still held; false when the reminder program did
  // not take every one.
  bool Flush();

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
    // What the user gave the event, as read (a stored one has none yet).
    std::string note;
    std::int32_t sent = 0;
    std::int32_t range = 0;
  };

  // Takes the events the server gave that may be the sync's: pushed
  // occasions of a record id, with the mark, or (marked false) of the
  // unmarked form of earlier versions.
  void Index(const std::vector<CReminderDriver::BookEvent>& events);
  // Reads the record's events unless they are known; false when the server
  // did not answer.
  bool ReadRecord(std::int32_t recordId);
  // The fields that store the event under the key (0: a new event).
  CReminderDriver::EventFields FieldsOf(std::int32_t key, const RecordEvent& event) const;

  // Changes planned and not yet handed over: the keys of events to delete,
  // and the events to store with the record each is of.
  struct Held {
    std::vector<std::int32_t> deleted;
    std::vector<CReminderDriver::EventFields> stored;
    std::vector<std::int32_t> storedFor;
  };

  CReminderDriver& driver_;
  std::string bookPath_;
  bool bookRead_ = false;
  std::map<std::int32_t, std::vector<Stored>> byRecord_;
  Held held_;
};
