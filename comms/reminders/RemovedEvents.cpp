/*
 * Keeps, for each book, the removed events with the note, sent mark and range the user gave them,
 * so that an undo can give these back. Keep replaces a book's entry in byBook_ and Store mirrors
 * it to the file named by fileOf_; Recall reads that file back. Prune drops entries whose undo
 * sequence is no longer the book's. Take hands out one matching event and only marks the book in
 * unsaved_, so Save must follow to bring the file up to date.
 */
#include "comms/reminders/RemovedEvents.h"

#include <algorithm>

#include "comms/reminders/BookEventSync.h"
#include "comms/reminders/KeptEventsFile.h"

namespace {

// A recipient text's first line: the person's name.
std::string NameLine(const std::string& reminder) { return reminder.substr(0, reminder.find('\r')); }

}  // namespace

RemovedEvent CRemovedEvents::Of(const CReminderDriver::BookEvent& event) {
  return {event.occasion, NameLine(event.reminder), event.date, event.note, event.sent, event.range};
}

CReminderDriver::GivenEvent CRemovedEvents::Given(std::int32_t key, const RemovedEvent& removed) {
  return {key, removed.note, removed.sent, static_cast<std::int16_t>(removed.range)};
}

CRemovedEvents::CRemovedEvents(std::function<std::string(const std::string& bookPath)> fileOf)
    : fileOf_(std::move(fileOf)) {}

void CRemovedEvents::Keep(const std::string& bookPath, std::int64_t undoSequence, std::vector<RemovedEvent> events) {
  // No events or a negative sequence means nothing to undo: the entry goes, and Store then removes
  // the file. Otherwise the new events replace the old ones and are not added to them.
  if (events.empty() || undoSequence < 0)
    byBook_.erase(bookPath);
  else
    byBook_[bookPath] = {undoSequence, std::move(events)};
  Store(bookPath);
}

void CRemovedEvents::Prune(const std::function<std::int64_t(const std::string& bookPath)>& sequenceOf) {
  for (auto entry = byBook_.begin(); entry != byBook_.end();) {
    if (sequenceOf(entry->first) == entry->second.undoSequence) {
      ++entry;
      continue;
    }
    // Erasing destroys the key, so the path is copied first. Store comes after the erase because
    // it decides between saving and removing by looking the book up.
    const std::string bookPath = entry->first;
    entry = byBook_.erase(entry);
    Store(bookPath);
  }
}

CStoreOpener::Outcome CRemovedEvents::Recall(const std::string& bookPath, std::string& file) {
  // An entry in memory wins over the file, and file is then left unset.
  if (!fileOf_ || byBook_.count(bookPath)) return {StoreFinding::kMissing, false, {}, false};
  file = fileOf_(bookPath);
  if (file.empty()) return {StoreFinding::kMissing, false, {}, false};
  CKeptEventsFile::Kept kept;
  const CStoreOpener::Outcome found = CKeptEventsFile::Load(file, kept);
  // A file of another book (two paths of one hash) is not this book's.
  if (found.open && kept.book == bookPath && !kept.events.empty())
    byBook_[bookPath] = {kept.undoSequence, std::move(kept.events)};
  return found;
}

void CRemovedEvents::Save() {
  // unsaved_ holds each book once, so several events taken from one book cost a single write.
  for (const std::string& bookPath : unsaved_) Store(bookPath);
  unsaved_.clear();
}

void CRemovedEvents::Store(const std::string& bookPath) const {
  const std::string file = fileOf_ ? fileOf_(bookPath) : std::string();
  if (file.empty()) return;
  const auto found = byBook_.find(bookPath);
  // A file that could not be written leaves plain events to the Undo, as
  // before the kept events had a file; one that could not be taken away is
  // known by its sequence no longer being the undo's.
  if (found == byBook_.end())
    CKeptEventsFile::Remove(file);
  else
    CKeptEventsFile::Save(file, {bookPath, found->second.undoSequence, found->second.events});
}

bool CRemovedEvents::Take(const std::string& fromBook, const RecordEvent& wanted, RemovedEvent& found) {
  const std::string name = NameLine(wanted.reminder);
  for (auto book = byBook_.begin(); book != byBook_.end(); ++book) {
    // An empty fromBook searches all books, in the order of the map.
    if (!fromBook.empty() && book->first != fromBook) continue;
    std::vector<RemovedEvent>& events = book->second.events;
    // Occasion, first line of the recipient text and day must agree; the time of day does not
    // count. Of several equal events the first is taken, and the next call finds the following
    // one.
    const auto match = std::find_if(events.begin(), events.end(), [&](const RemovedEvent& removed) {
      return removed.occasion == wanted.occasion && removed.name == name &&
             CBookEventSync::IsSameDay(removed.date, wanted.date);
    });
    if (match == events.end()) continue;
    found = std::move(*match);
    events.erase(match);
    // Must come before the erase below, which would destroy book->first. Erasing inside the loop
    // is possible only because the method returns right after it.
    unsaved_.insert(book->first);
    if (events.empty()) byBook_.erase(book);
    return true;
  }
  return false;
}
