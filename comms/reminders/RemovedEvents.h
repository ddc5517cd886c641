#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "comms/reminders/RecordEvents.h"
#include "comms/reminders/ReminderDriver.h"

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

// The removed events of each book's last deletion, kept while the program
// runs and that deletion can still be undone, so that the addresses given
// back (by Undo, or pasted after a Cut) get their events back as they were.
// Only what the user gave the events is kept; the events themselves are gone
// from the reminder program, and the addresses given back get new ones
// pushed. A program that ends loses what was kept: the addresses then get
// plain events, never a second one.
class CRemovedEvents {
 public:
  // Reads what the user gave the pushed event before it is removed.
  static RemovedEvent Read(CReminderDriver& driver, const CReminderDriver::BookEvent& event);
  // Gives the pushed event of key what the user had given the removed one;
  // false when the reminder program did not take it.
  static bool GiveBack(CReminderDriver& driver, std::int32_t key, const RemovedEvent& removed);

  // The events the book's last deletion removed, while the deletion's undo
  // of that sequence stands; they take the place of the book's earlier ones
  // (a deletion without an undo, below 0, keeps none).
  void Keep(const std::string& bookPath, std::int64_t undoSequence, std::vector<RemovedEvent> events);
  // Ends what was kept of the books whose undo of a deletion is no longer
  // the one it was kept with (sequenceOf answers the current one).
  void Prune(const std::function<std::int64_t(const std::string& bookPath)>& sequenceOf);
  // Takes the kept event that is the wanted event of an address given back:
  // the same occasion, name line and day. Of the book only, or of any book
  // when fromBook is empty.
  bool Take(const std::string& fromBook, const RecordEvent& wanted, RemovedEvent& found);
  bool IsEmpty() const { return byBook_.empty(); }

 private:
  struct Kept {
    std::int64_t undoSequence = 0;
    std::vector<RemovedEvent> events;
  };
  std::map<std::string, Kept> byBook_;
};
