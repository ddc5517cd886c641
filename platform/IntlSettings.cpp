/*
 * Derives date and time settings from a locale's format strings, then lets profile entries
 * override them. FromLocale starts from the struct's defaults and replaces what the locale
 * expresses; Read passes each result as the fallback for its profile key. The process's own locale
 * is not changed.
 */
#include "platform/IntlSettings.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

#include "platform/Profile.h"

namespace {

const char kSection[] = "intl";

// Turns a strftime date format ("%m/%d/%Y") into a short-date picture
// ("MM/dd/yyyy") and its separator.
void PictureFromStrftime(const std::string& fmt, IntlSettings& s) {
  std::string picture;
  std::string sep;
  for (size_t i = 0; i < fmt.size(); ++i) {
    if (fmt[i] == '%' && i + 1 < fmt.size()) {
      switch (fmt[++i]) {
        case 'd': picture += "dd"; break;
        case 'e': picture += "d"; break;
        case 'm': picture += "MM"; break;
        case 'y': picture += "yy"; break;
        case 'Y': picture += "yyyy"; break;
        default: return;  // a format we cannot express keeps the defaults
      }
    } else {
      if (sep.empty()) sep = fmt[i];
      picture += fmt[i];
    }
  }
  if (picture.empty() || sep.empty()) return;
  s.shortDate = picture;
  s.dateSep = sep;
}

void TimeFromLocale(locale_t loc, IntlSettings& s) {
  const std::string tfmt = nl_langinfo_l(T_FMT, loc);
  s.time24 = tfmt.find("%H") != std::string::npos || tfmt.find("%T") != std::string::npos;
  s.leadingZero = s.time24;
  const size_t m = tfmt.find("%M");
  // In "%H:%M:%S" the %M is at 3, so the character at 2, ":", is taken. "%T" has no %M and keeps
  // the default.
  if (m != std::string::npos && m > 0 && tfmt[m - 1] != 'H' && tfmt[m - 1] != 'I') s.timeSep = tfmt.substr(m - 1, 1);
  s.am = nl_langinfo_l(AM_STR, loc);
  s.pm = nl_langinfo_l(PM_STR, loc);
}

}  // namespace

IntlSettings IntlSettings::FromLocale(const char* localeName) {
  IntlSettings s;
  locale_t loc = newlocale(LC_TIME_MASK, localeName, static_cast<locale_t>(nullptr));
  if (!loc) return s;
  const char* name = nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), loc);
  // The C locale's 24-hour format would otherwise replace the 12-hour defaults.
  if (name && std::strcmp(name, "C") != 0 && std::strcmp(name, "POSIX") != 0) {
    PictureFromStrftime(nl_langinfo_l(D_FMT, loc), s);
    TimeFromLocale(loc, s);
  }
  freelocale(loc);
  return s;
}

IntlSettings IntlSettings::Read() {
  IntlSettings s = FromLocale("");
  const Profile& p = Profile::Get();
  auto text = [&](const char* key, std::string& value) { value = p.GetString(kSection, key, value); };
  // A stored value other than "1" reads as false.
  auto flag = [&](const char* key, bool& value) { value = p.GetString(kSection, key, value ? "1" : "0") == "1"; };
  text("sShortDate", s.shortDate);
  text("sDate", s.dateSep);
  flag("iTime", s.time24);
  flag("iTLZero", s.leadingZero);
  text("sTime", s.timeSep);
  text("s1159", s.am);
  text("s2359", s.pm);
  return s;
}
