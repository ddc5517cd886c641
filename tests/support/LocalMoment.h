#pragma once

#include <ctime>

// A moment of local time, for Clock::Fixed.
inline time_t LocalMoment(int year, int month, int day, int hour) {
  struct tm when {};
  when.tm_year = year - 1900;
  when.tm_mon = month - 1;
  when.tm_mday = day;
  when.tm_hour = hour;
  when.tm_isdst = -1;
  return mktime(&when);
}
