/*
 * Supplies the local time, preferring the moment fixed by the environment and reading the system
 * clock only when that variable fails to give one.
 */
#include "reminder/ReminderClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

constexpr int kFirstFixedYear = 1900;
constexpr int kLastFixedYear = 9999;
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// The moment of the environment's variable; false when there is none or it
// is not a moment of a day that exists.
bool FixedMoment(ReminderDate::LocalTime& moment) {
  const char* text = std::getenv(kFixedNowVariable);
  if (!text || !*text) return false;
  ReminderDate::LocalTime read;
  char end = 0;
  // The extra %c catches trailing text: "2024-05-01 09:30" gives 5 and is taken, while "2024-05-01
  // 09:30x" gives 6 and is refused, as is anything too short.
  if (std::sscanf(text, "%d-%d-%d %d:%d%c", &read.year, &read.month, &read.day, &read.hour, &read.minute, &end) != 5)
    return false;
  if (read.year < kFirstFixedYear || read.year > kLastFixedYear || read.month < 1 || read.month > 12 ||
      !ReminderDate::DaysInMonth(read.day, read.month, read.year) || read.hour < 0 || read.hour > kLastHour ||
      read.minute < 0 || read.minute > kLastMinute)
    return false;
  moment = read;
  return true;
}

}  // namespace

ReminderDate::LocalTime SystemLocalTime() {
  ReminderDate::LocalTime fixed;
  if (FixedMoment(fixed)) return fixed;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
  return {ReminderDate::NormaliseYear(local.tm_year + 1900), local.tm_mon + 1, local.tm_mday,
          local.tm_hour, local.tm_min, local.tm_sec};
}
