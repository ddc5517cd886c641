#include "comms/reminders/RecordEvents.h"

#include <cstring>
#include <ctime>
#include <iterator>

#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"

namespace {

// The occasions of the pushed dates: the first and the last of the event
// titles of the string table.
constexpr StringId kStrBirthdayOccasion = kStrFirstEventTitle;
constexpr StringId kStrAnniversaryOccasion = kStrLastEventTitle;
// A leap day comes back within eight years.
constexpr int kYearsToTry = 8;
constexpr int kFirstCenturyYear = 1900;
constexpr int kLastTwoDigitYear = 1899;
constexpr int kFirstYear = 100;

// A fixed-width text field, up to its terminator or its width.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

std::string Occasion(StringId id) {
  const char* text = StringTable::Find(id);
  return text ? text : "";
}

// A year whose February has 29 days: a month and day that exist in it exist
// in some year.
constexpr int kLeapYear = 2000;

// Today as the clock gives it: its day number, its year, and whether the day
// has begun (any time after midnight).
struct Today {
  long day = 0;
  int year = 0;
  bool begun = false;
};

bool TodayOf(Today& today) {
  struct tm now {};
  if (!Clock::LocalNow(now)) return false;
  today.year = now.tm_year + kFirstCenturyYear;
  if (today.year >= kFirstYear && today.year <= kLastTwoDigitYear) today.year += kFirstCenturyYear;
  today.day = ReminderDate::DayNumber(now.tm_mon + 1, now.tm_mday, today.year);
  today.begun = now.tm_hour || now.tm_min || now.tm_sec;
  return true;
}

// Whether the current time is later than midnight at the start of the date.
bool HasBegun(const Today& today, int month, int day, int year) {
  const long date = ReminderDate::DayNumber(month, day, year);
  return date < today.day || (date == today.day && today.begun);
}

void Add(std::vector<RecordEvent>& events, const std::string& occasion, const std::string& dateText,
         const std::string& first, const std::string& second, int recordId) {
  if (dateText.empty()) return;
  std::uint8_t day = 0, month = 0;
  std::int16_t year = 0;
  RecordEvent event{occasion, CRecordEvents::ReminderText(first, second, recordId), {}};
  if (!theUtility.ParseDate(dateText.c_str(), day, month, year, false)) return;
  if (!CRecordEvents::ComingDay(month, day, event.date)) return;
  events.push_back(std::move(event));
}

}  // namespace

bool CRecordEvents::IsPushedOccasion(const std::string& occasion) {
  return occasion == Occasion(kStrBirthdayOccasion) || occasion == Occasion(kStrAnniversaryOccasion);
}

std::string CRecordEvents::ReminderText(const std::string& first, const std::string& second, int recordId) {
  std::string text = first.empty() ? std::string() : first + " ";
  return text + second + "\r" + std::to_string(recordId) + "\r";
}

bool CRecordEvents::NextOccurrence(int month, int day, ReminderDate::LocalTime& date) {
  Today today;
  if (month < 1 || month > 12 || !TodayOf(today)) return false;
  int year = today.year;
  if (HasBegun(today, month, day, year)) ++year;
  for (int tries = 0; tries < kYearsToTry; ++tries, ++year) {
    if (ReminderDate::DaysInMonth(day, month, year)) {
      date = {year, month, day, 0, 0, 0};
      return true;
    }
  }
  return false;
}

bool CRecordEvents::ComingDay(int month, int day, ReminderDate::LocalTime& date) {
  Today today;
  if (month < 1 || month > 12 || !ReminderDate::DaysInMonth(day, month, kLeapYear) || !TodayOf(today)) return false;
  for (int year = today.year; year <= today.year + 1; ++year) {
    const int kept = ReminderDate::DaysInMonth(day, month, year) ? day : ReminderDate::MonthLength(month, year);
    if (HasBegun(today, month, kept, year)) continue;
    date = {year, month, kept, 0, 0, 0};
    return true;
  }
  return false;
}

std::vector<RecordEvent> CRecordEvents::Of(const AddrRec& record, Choice choice) {
  std::vector<RecordEvent> events;
  const AddrRecExt* ext = record.ext;
  if (!ext) return events;
  const int id = record.id;
  if (choice.birthdays) {
    const std::string birthday = Occasion(kStrBirthdayOccasion);
    Add(events, birthday, Text(ext->birthday), Text(record.firstName), Text(record.lastName), id);
    Add(events, birthday, Text(ext->spouseBirthday), Text(ext->spouseFirstName), Text(ext->spouseLastName), id);
    for (std::size_t child = 0; child < std::size(ext->childBirthday); ++child)
      Add(events, birthday, Text(ext->childBirthday[child]), Text(ext->childName[child]), std::string(), id);
  }
  if (choice.anniversaries)
    Add(events, Occasion(kStrAnniversaryOccasion), Text(ext->anniversary), Text(record.firstName), Text(record.lastName),
        id);
  return events;
}
