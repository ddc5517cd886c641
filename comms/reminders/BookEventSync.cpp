#include "comms/reminders/BookEventSync.h"

#include <algorithm>
#include <charconv>

#include "comms/reminders/ReminderDriver.h"
#include "comms/reminders/ShortFileName.h"

namespace {

// The values of a pushed event (choice 1: the people named; one person).
constexpr std::int16_t kChoiceSelected = 1;
constexpr std::int32_t kOnePerson = 1;
constexpr std::int16_t kYearly = 1;
constexpr std::int16_t kTracked = 1;
constexpr std::int32_t kNewEvent = 0;
// What the server's StoreEvent answers when it stored nothing.
constexpr std::int32_t kNoKey = -1;

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

CBookEventSync::CBookEventSync(CReminderDriver& driver, std::string bookPath)
    : driver_(driver), bookPath_(std::move(bookPath)) {}

bool CBookEventSync::IsSameBook(const std::string& databaseName, const std::string& bookPath) {
  if (databaseName.find('/') != std::string::npos) return databaseName == bookPath;
  return EqualIgnoringCase(databaseName, ShortFileName(bookPath));
}

std::int32_t CBookEventSync::RecordIdOf(const std::string& reminder) {
  const std::size_t first = reminder.find('\r');
  if (first == std::string::npos || reminder.empty() || reminder.back() != '\r') return -1;
  const std::string id = reminder.substr(first + 1, reminder.size() - first - 2);
  std::int32_t value = -1;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), value);
  if (error != std::errc() || end != id.data() + id.size() || id.empty()) return -1;
  return value;
}

bool CBookEventSync::IsPushedTime(const ReminderDate::LocalTime& date) {
  return date.hour == kPushedHour && date.minute == kPushedMinute;
}

bool CBookEventSync::IsSameDay(const ReminderDate::LocalTime& a, const ReminderDate::LocalTime& b) {
  return a.month == b.month && a.day == b.day;
}

bool CBookEventSync::IsPushedForm(std::int32_t key, ReminderDate::LocalTime& date, bool& marked) {
  if (!driver_.LoadDate(key, date)) return false;
  marked = IsPushedTime(date);
  if (marked) return true;
  return driver_.LoadChoice(key) == kChoiceSelected && driver_.LoadReoccurs(key) == kYearly &&
         driver_.LoadCardTracker(key) == kTracked;
}

void CBookEventSync::ReadIndex() {
  indexed_ = true;
  const std::int32_t count = driver_.GetNumberofEvents();
  for (std::int32_t position = 0; position < count; ++position) {
    const std::int32_t key = driver_.GetKeyFromPosition(position);
    if (driver_.LoadDataBaseName(key) != bookPath_) continue;
    std::string reminder = driver_.LoadReminder(key);
    const std::int32_t id = RecordIdOf(reminder);
    if (id < 0) continue;
    std::string occasion = driver_.LoadOccasion(key);
    ReminderDate::LocalTime date;
    bool marked = false;
    if (!CRecordEvents::IsPushedOccasion(occasion) || !IsPushedForm(key, date, marked)) continue;
    byRecord_[id].push_back({key, std::move(occasion), std::move(reminder), date, marked});
  }
}

std::int32_t CBookEventSync::Store(std::int32_t key, const RecordEvent& event) {
  if (key == kNewEvent)
    driver_.ClearEvent();
  else if (!driver_.LoadEvent(key))
    return kNoKey;
  driver_.SetReoccurs(kYearly);
  driver_.SetReminder(event.reminder);
  driver_.SetChoice(kChoiceSelected);
  driver_.StoreNumberofPeople(kOnePerson);
  driver_.SetCardTracker(kTracked);
  driver_.SetOccasion(event.occasion);
  driver_.SetDatabaseName(bookPath_);
  ReminderDate::LocalTime date = event.date;
  date.hour = kPushedHour;
  date.minute = kPushedMinute;
  return driver_.SetDate(date) ? driver_.StoreEvent() : kNoKey;
}

bool CBookEventSync::Sync(std::int32_t recordId, const std::vector<RecordEvent>& wanted,
                          const std::vector<RecordEvent>& was) {
  if (!indexed_) ReadIndex();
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
  bool taken = true;
  for (const Stored& left : own) {
    if (driver_.DeleteEvent(left.key)) continue;
    taken = false;
    kept.push_back(left);
  }
  stored = std::move(kept);
  for (const auto& [key, event] : plan) {
    const std::int32_t storedKey = Store(key, *event);
    taken = taken && storedKey > 0;
    if (storedKey > 0) stored.push_back({storedKey, event->occasion, event->reminder, event->date, true});
  }
  return taken;
}
