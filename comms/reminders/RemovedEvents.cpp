#include "comms/reminders/RemovedEvents.h"

#include <algorithm>

#include "comms/reminders/BookEventSync.h"

namespace {

// A recipient text's first line: the person's name.
std::string NameLine(const std::string& reminder) { return reminder.substr(0, reminder.find('\r')); }

}  // namespace

RemovedEvent CRemovedEvents::Read(CReminderDriver& driver, const CReminderDriver::BookEvent& event) {
  RemovedEvent removed;
  removed.occasion = event.occasion;
  removed.name = NameLine(event.reminder);
  removed.date = event.date;
  removed.note = driver.LoadNote(event.key);
  removed.sent = driver.LoadSent(event.key);
  removed.range = driver.LoadRange(event.key);
  return removed;
}

bool CRemovedEvents::GiveBack(CReminderDriver& driver, std::int32_t key, const RemovedEvent& removed) {
  if (!driver.LoadEvent(key) || !driver.SetNote(removed.note) || !driver.SetRange(static_cast<std::int16_t>(removed.range)))
    return false;
  driver.SetSent(static_cast<std::int16_t>(removed.sent));
  return driver.StoreEvent() > 0;
}

void CRemovedEvents::Keep(const std::string& bookPath, std::int64_t undoSequence, std::vector<RemovedEvent> events) {
  if (events.empty() || undoSequence < 0) {
    byBook_.erase(bookPath);
    return;
  }
  byBook_[bookPath] = {undoSequence, std::move(events)};
}

void CRemovedEvents::Prune(const std::function<std::int64_t(const std::string& bookPath)>& sequenceOf) {
  std::erase_if(byBook_, [&sequenceOf](const auto& entry) { return sequenceOf(entry.first) != entry.second.undoSequence; });
}

bool CRemovedEvents::Take(const std::string& fromBook, const RecordEvent& wanted, RemovedEvent& found) {
  const std::string name = NameLine(wanted.reminder);
  for (auto book = byBook_.begin(); book != byBook_.end(); ++book) {
    if (!fromBook.empty() && book->first != fromBook) continue;
    std::vector<RemovedEvent>& events = book->second.events;
    const auto match = std::find_if(events.begin(), events.end(), [&](const RemovedEvent& removed) {
      return removed.occasion == wanted.occasion && removed.name == name &&
             CBookEventSync::IsSameDay(removed.date, wanted.date);
    });
    if (match == events.end()) continue;
    found = std::move(*match);
    events.erase(match);
    if (events.empty()) byBook_.erase(book);
    return true;
  }
  return false;
}
