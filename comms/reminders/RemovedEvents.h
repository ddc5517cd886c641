#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "comms/reminders/RecordEvents.h"
#include "comms/reminders/ReminderDriver.h"
#include "platform/durable/StoreOpener.h"

// What the user gave a pushed event that a deletion removed from the
// reminder program: its note, sent mark and lead (the days ahead that it is
// listed from), with what names the event (occasion, person, day).
struct RemovedEvent {
  std::string occasion;
  std::string name;  // the name line of its recipient text
  ReminderDate::LocalTime date;
  std::string note;
  std::int32_t sent = 0;
  std::int32_t range = 0;
};

// The removed events of each book's last deletion, kept while that deletion
// can still be undone, so that the addresses given back (by Undo, or pasted
// after a Cut) get their events back as they were. Only what the user gave
// the events is kept; the events themselves are gone from the reminder
// program, and the addresses given back get new ones pushed. Kept with a
// file for each book (CKeptEventsFile), what was kept outlives the program:
// each change is written at once, and a program started later reads the
// book's file when it first needs it (Recall).
class CRemovedEvents {
 public:
  // fileOf names the file of each book's kept events; without it what is
  // kept lives in memory only.
  CRemovedEvents() = default;
  explicit CRemovedEvents(std::function<std::string(const std::string& bookPath)> fileOf);

  // What the user gave the pushed event, as read before it is removed.
  static RemovedEvent Of(const CReminderDriver::BookEvent& event);
  // What the user had given the removed event, to give to the pushed event
  // of key.
  static CReminderDriver::GivenEvent Given(std::int32_t key, const RemovedEvent& removed);

  // The events the book's last deletion removed, while the deletion's undo
  // of that sequence stands; they take the place of the book's earlier ones
  // (a deletion without an undo, below 0, keeps none).
  void Keep(const std::string& bookPath, std::int64_t undoSequence, std::vector<RemovedEvent> events);
  // Ends what was kept of the books whose undo of a deletion is no longer
  // the one it was kept with (sequenceOf answers the current one).
  void Prune(const std::function<std::int64_t(const std::string& bookPath)>& sequenceOf);
  // Takes the kept event that is the wanted event of an address given back:
  // the same occasion, name line and day. Of the book only, or of any book
  // when fromBook is empty. Its book's file follows at Save.
  bool Take(const std::string& fromBook, const RecordEvent& wanted, RemovedEvent& found);
  bool IsEmpty() const { return byBook_.empty(); }
  // Writes the files of the books whose events were taken since.
  void Save();
  // Reads what the book's file keeps, unless the book's events are known
  // already: what the opener found of the file, at file.
  CStoreOpener::Outcome Recall(const std::string& bookPath, std::string& file);

 private:
  // Writes what is kept of the book to its file, or takes the file away
  // when nothing is.
  void Store(const std::string& bookPath) const;

  struct Kept {
    std::int64_t undoSequence = 0;
    std::vector<RemovedEvent> events;
  };
  std::function<std::string(const std::string& bookPath)> fileOf_;
  std::map<std::string, Kept> byBook_;
  std::set<std::string> unsaved_;
};
