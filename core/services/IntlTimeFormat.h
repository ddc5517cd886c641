#pragma once

#include <cstddef>
#include <ctime>

#include "platform/IntlSettings.h"

// The user's regional settings (the "intl" values) and the time texts built
// from them. The settings are read on first use and again by Reload(). The
// desktop gives a running program no notice when regional settings change
// (a process keeps the locale it started with), so a run keeps what it read
// unless Reload() is called.
class CIntlTimeFormat {
 public:
  // Reads the settings again.
  void Reload();

  // The settings as last read, their texts in Windows-1252 (the separator cut
  // to 3 characters, the designators to 11); the short-date picture and
  // separator of the date services come from here too.
  const IntlSettings& Settings();

  // The time of day as the user shows it: hour, separator, two-digit minute,
  // and, with seconds, separator and two-digit second, then a blank and the
  // AM/PM designator when that has at most two characters (in the 24-hour
  // mode the designator counts as empty). The time given,
  // or now when time is null, must lie between 1 January 1970 and 5 February
  // 2036; otherwise the text is two blanks.
  void FormatTimeOfDay(char* output, size_t size, bool withSeconds, const time_t* time = nullptr);

  // Today's date in the user's short-date order; two blanks when the local
  // date cannot be had.
  void FormatToday(char* output, size_t size);

  // A duration as hh:mm:ss (or hh:mm), capped at 28,801 seconds.
  static void FormatDuration(char* output, size_t size, long seconds, bool withSeconds);

  // Parses "h:mm", "h:mm:ss", optionally with an "a"/"p" (morning or
  // afternoon) marker, into a 24-hour time. True when the text is a time of
  // day (hour 0-23, minute and second 0-59). When the text has the form of a
  // time the outputs are written even if it is out of range; any of them may
  // be null.
  static bool ParseTimeText(const char* text, int* hours, int* minutes, int* seconds);

 private:
  IntlSettings settings_;
  bool loaded_ = false;
};

extern CIntlTimeFormat theIntlTimeFormat;
