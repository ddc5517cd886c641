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

void Add(std::vector<RecordEvent>& events, const std::string& occasion, const std::string& dateText,
         const std::string& first, const std::string& second, int recordId) {
  if (dateText.empty()) return;
  std::uint8_t day = 0, month = 0;
  std::int16_t year = 0;
  RecordEvent event{occasion, CRecordEvents::ReminderText(first, second, recordId), {}};
  if (!theUtility.ParseDate(dateText.c_str(), day, month, year, false)) return;
  if (!CRecordEvents::NextOccurrence(month, day, event.date)) return;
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
  struct tm now {};
  if (!Clock::LocalNow(now)) return false;
  int year = now.tm_year + kFirstCenturyYear;
  if (year >= kFirstYear && year <= kLastTwoDigitYear) year += kFirstCenturyYear;
  if (month < 1 || month > 12) return false;
  const long today = ReminderDate::DayNumber(now.tm_mon + 1, now.tm_mday, year);
  const bool dayBegun = now.tm_hour || now.tm_min || now.tm_sec;
  const long first = ReminderDate::DayNumber(month, day, year);
  if (first < today || (first == today && dayBegun)) ++year;
  for (int tries = 0; tries < kYearsToTry; ++tries, ++year) {
    if (ReminderDate::DaysInMonth(day, month, year)) {
      date = {year, month, day, 0, 0, 0};
      return true;
    }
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
