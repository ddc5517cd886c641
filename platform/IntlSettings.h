#pragma once

#include <string>

// The regional date and time settings, under the names of the "intl" profile
// section. A value present in that section wins; otherwise it is derived from
// the user's locale, and in the plain C locale the classic defaults stand.
struct IntlSettings {
  std::string shortDate = "M/d/yy";  // "sShortDate": picture of a short date
  std::string dateSep = "/";         // "sDate"
  bool time24 = false;               // "iTime" == "1"
  bool leadingZero = false;          // "iTLZero" == "1"
  std::string timeSep = ":";         // "sTime"
  std::string am = "AM";             // "s1159"
  std::string pm = "PM";             // "s2359"

  // Reads the settings as they stand now.
  static IntlSettings Read();

  // The settings a locale's own formats give (the locale name as for
  // newlocale, "" for the user's); the defaults for "C", "POSIX" or an
  // unknown locale.
  static IntlSettings FromLocale(const char* localeName);
};
