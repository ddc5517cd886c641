#include "comms/reminders/BookEventSync.h"

#include <algorithm>

#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ShortFileName.h"
#include "reminder/ReminderAutomation.h"

namespace {

// The values of a pushed event (choice 1: the people named; one person).
constexpr std::int16_t kChoiceSelected = 1;
constexpr std::int32_t kOnePerson = 1;
constexpr std::int16_t kYearly = 1;
constexpr std::int16_t kTracked = 1;
constexpr std::int32_t kNewEvent = 0;
// The record id that asks for every event of the book.
constexpr std::int32_t kWholeBook = -1;

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

CBookEventSync::CBookEventSync(CReminderDriver& driver, std::string bookPath)
    : driver_(driver), bookPath_(std::move(bookPath)) {}

CBookEventSync::~CBookEventSync() { Flush(); }

bool CBookEventSync::IsSameBook(const std::string& databaseName, const std::string& bookPath) {
  if (databaseName.find('/') != std::string::npos) return databaseName == bookPath;
  return EqualIgnoringCase(databaseName, ShortFileName(bookPath));
}

std::int32_t CBookEventSync::RecordIdOf(const std::string& reminder) {
  return CReminderAutomation::RecordIdOf(reminder);
}

bool CBookEventSync::IsPushedTime(const ReminderDate::LocalTime& date) {
  return date.hour == kPushedHour && date.minute == kPushedMinute;
}

bool CBookEventSync::IsSameDay(const ReminderDate::LocalTime& a, const ReminderDate::LocalTime& b) {
  return a.month == b.month && a.day == b.day;
}

void CBookEventSync::Index(const std::vector<CReminderDriver::BookEvent>& events) {
  for (const CReminderDriver::BookEvent& event : events) {
    const std::int32_t id = RecordIdOf(event.reminder);
    if (id < 0 || !CRecordEvents::IsPushedOccasion(event.occasion)) continue;
    const bool marked = IsPushedTime(event.date);
    const bool earlierForm =
        event.choice == kChoiceSelected && event.reoccurs == kYearly && event.cardTracker == kTracked;
    if (marked || earlierForm)
      byRecord_[id].push_back(
          {event.key, event.occasion, event.reminder, event.date, marked, event.note, event.sent, event.range});
  }
}

bool CBookEventSync::ReadBook() {
  std::vector<CReminderDriver::BookEvent> events;
  if (!Flush() || !driver_.GetBookEvents(bookPath_, kWholeBook, events)) return false;
  UseBook(events);
  return true;
}

void CBookEventSync::UseBook(const std::vector<CReminderDriver::BookEvent>& events) {
  byRecord_.clear();
  Index(events);
  bookRead_ = true;
}

bool CBookEventSync::ReadRecord(std::int32_t recordId) {
  if (bookRead_ || byRecord_.count(recordId)) return true;
  std::vector<CReminderDriver::BookEvent> events;
  if (!driver_.GetBookEvents(bookPath_, recordId, events)) return false;
  Index(events);
  byRecord_[recordId];  // known, with no events or with those read
  return true;
}

// An event of the sync keeps its key, and the note, sent flag and range the
// user gave it.
CReminderDriver::EventFields CBookEventSync::FieldsOf(std::int32_t key, const RecordEvent& event) const {
  CReminderDriver::EventFields fields;
  fields.key = key;
  fields.occasion = event.occasion;
  fields.reminder = event.reminder;
  fields.databaseName = bookPath_;
  fields.date = event.date;
  fields.date.hour = kPushedHour;
  fields.date.minute = kPushedMinute;
  fields.choice = kChoiceSelected;
  fields.reoccurs = kYearly;
  fields.cardTracker = kTracked;
  fields.numberOfPeople = kOnePerson;
  return fields;
}

bool CBookEventSync::Flush() {
  if (held_.deleted.empty() && held_.stored.empty()) return true;
  Held sent = std::move(held_);
  held_ = {};
  std::vector<std::int32_t> keys;
  bool taken = driver_.ChangeEvents(sent.deleted, sent.stored, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    taken = taken && keys[i] > 0;
    const CReminderDriver::EventFields& fields = sent.stored[i];
    if (keys[i] > 0)
      byRecord_[sent.storedFor[i]].push_back({keys[i], fields.occasion, fields.reminder, fields.date, true, {}, 0, 0});
  }
  // What the reminder program holds is no longer known: the records are
  // read again when next synced.
  if (!taken) {
    bookRead_ = false;
    byRecord_.clear();
  }
  return taken;
}

bool CBookEventSync::Sync(std::int32_t recordId, const std::vector<RecordEvent>& wanted,
                          const std::vector<RecordEvent>& was) {
  // A record whose changes are still held is known again once they are
  // taken.
  const bool held = std::find(held_.storedFor.begin(), held_.storedFor.end(), recordId) != held_.storedFor.end();
  if (held && !Flush()) return false;
  if (!ReadRecord(recordId)) return false;
  std::vector<Stored>& stored = byRecord_[recordId];
  // The sync's own: the marked events, and the unmarked ones that are
  // exactly an event of the address, now or before the change.
  const auto isEventOf = [](const Stored& s, const std::vector<RecordEvent>& events) {
    return std::any_of(events.begin(), events.end(), [&](const RecordEvent& e) {
      return e.occasion == s.occasion && e.reminder == s.reminder && IsSameDay(e.date, s.date);
    });
  };
  std::vector<Stored> own, kept;
  for (Stored& s : stored) (s.marked || isEventOf(s, wanted) || isEventOf(s, was) ? own : kept).push_back(std::move(s));
  std::vector<const RecordEvent*> unmatched;
  std::vector<std::pair<std::int32_t, const RecordEvent*>> plan;
  // An event whose occasion and recipient text are unchanged keeps its key;
  // then one of the same occasion takes a changed text (a renamed person).
  for (const RecordEvent& event : wanted) {
    const auto same = std::find_if(own.begin(), own.end(), [&](const Stored& s) {
      return s.occasion == event.occasion && s.reminder == event.reminder;
    });
    if (same == own.end()) {
      unmatched.push_back(&event);
      continue;
    }
    plan.emplace_back(same->key, &event);
    own.erase(same);
  }
  for (const RecordEvent* event : unmatched) {
    const auto other =
        std::find_if(own.begin(), own.end(), [&](const Stored& s) { return s.occasion == event->occasion; });
    if (other == own.end()) {
      plan.emplace_back(kNewEvent, event);
      continue;
    }
    plan.emplace_back(other->key, event);
    own.erase(other);
  }
  // Own events that no wanted one took are gone from the address.
  for (const Stored& left : own) held_.deleted.push_back(left.key);
  stored = std::move(kept);
  for (const auto& [key, event] : plan) {
    held_.stored.push_back(FieldsOf(key, *event));
    held_.storedFor.push_back(recordId);
  }
  // One address's changes go at once; a push of many hands them over in
  // calls of many addresses.
  if (!bookRead_ || held_.stored.size() + held_.deleted.size() >= kEventsPerCall) return Flush();
  return true;
}

bool CBookEventSync::OwnEvents(std::int32_t recordId, std::vector<CReminderDriver::BookEvent>& events) {
  if (!ReadRecord(recordId)) return false;
  for (const Stored& s : byRecord_[recordId]) {
    if (!s.marked) continue;
    CReminderDriver::BookEvent event;
    event.key = s.key;
    event.occasion = s.occasion;
    event.reminder = s.reminder;
    event.date = s.date;
    event.note = s.note;
    event.sent = s.sent;
    event.range = s.range;
    events.push_back(std::move(event));
  }
  return true;
}

std::int32_t CBookEventSync::PushedKey(std::int32_t recordId, const RecordEvent& event) const {
  const auto found = byRecord_.find(recordId);
  if (found == byRecord_.end()) return 0;
  for (const Stored& s : found->second)
    if (s.marked && s.occasion == event.occasion && s.reminder == event.reminder) return s.key;
  return 0;
}
