/*
 * Turns a typed day into midnight of the date to store, moving a yearly one forward once it has
 * begun.
 */
#include "comms/reminders/CardEventDate.h"

#include <ctime>

#include "comms/reminders/RecordEvents.h"
#include "comms/reminders/ReminderDriver.h"
#include "core/services/Clock.h"

namespace {

constexpr int kTmYearBase = 1900;

// Whether the current time is later than midnight at the start of the date.
bool HasBegun(int day, int month, int year) {
  struct tm now {};
  if (!Clock::LocalNow(now)) return false;
  const long today = ReminderDate::DayNumber(now.tm_mon + 1, now.tm_mday, now.tm_year + kTmYearBase);
  const long date = ReminderDate::DayNumber(month, day, year);
  // On the day itself, 00:00:00 does not count as begun but 00:00:01 does.
  return date < today || (date == today && (now.tm_hour || now.tm_min || now.tm_sec));
}

}  // namespace

bool CCardEventDate::Resolve(int day, int month, int year, bool yearly, ReminderDate::LocalTime& date) {
  date = {year, month, day, 0, 0, 0};
  // If the clock cannot be read, HasBegun is false and the typed date stands.
  if (yearly && HasBegun(day, month, year) && !CRecordEvents::NextOccurrence(month, day, date)) return false;
  return CReminderDriver::IsSendableDate(date);
}
