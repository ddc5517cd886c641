/*
 * Builds time, date and duration texts for callers' fixed-size buffers and parses typed times. The
 * formatters that need regional settings get them through Settings(), which loads them on first
 * use and keeps them converted to Windows-1252 until Reload() replaces them. Parsing and durations
 * use no settings, so they work the same under every locale.
 */
#include "core/services/IntlTimeFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/ShortDatePicture.h"
#include "core/record/Cp1252.h"

CIntlTimeFormat theIntlTimeFormat;

namespace {

// Times from 6 February 2036 on are refused, as are times before 1970.
constexpr time_t kFirstTimeRefused = 2085868800;  // 2036-02-06 00:00:00 UTC

// One second past eight hours: a longer duration shows as 08:00:01, or 08:00 without seconds.
constexpr long kLongestDuration = 28801;
constexpr size_t kLongestTimeText = 39;

void CopyBounded(char* output, size_t size, const char* text) {
  if (size == 0) return;
  // Text that does not fit is cut but still terminated, and "%s" keeps percent signs in a
  // separator from acting as format codes.
  std::snprintf(output, size, "%s", text);
}

// Converting first makes each character one byte, so the cut cannot split one.
std::string Cut(const std::string& utf8, size_t width) { return Cp1252::FromUtf8(utf8).substr(0, width); }

// The hour, minute and second of a time text already cut at its
// AM/PM letter and trimmed; false when it does not have the form h:mm[:ss].
bool SplitTimeText(const std::string& text, int& hours, int& minutes, int& seconds) {
  for (const char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != ':') return false;
  const size_t first = text.find(':');
  if (first == std::string::npos) return false;
  const size_t second = text.find(':', first + 1);
  const std::string h = text.substr(0, first);
  const std::string m = text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
  const std::string s = second == std::string::npos ? "" : text.substr(second + 1);
  auto fits = [](const std::string& digits, size_t least) { return digits.size() >= least && digits.size() <= 2; };
  // Hours and minutes need one or two digits, while seconds may be empty, so "7:30:" passes as
  // 7:30:00. A third colon must be refused here, since "3:" would pass the length test.
  if (!fits(h, 1) || !fits(m, 1) || !fits(s, 0) || s.find(':') != std::string::npos) return false;
  hours = std::stoi(h);
  minutes = std::stoi(m);
  seconds = s.empty() ? 0 : std::stoi(s);
  return true;
}

}  // namespace

void CIntlTimeFormat::Reload() {
  const IntlSettings read = IntlSettings::Read();
  settings_ = read;
  settings_.shortDate = Cp1252::FromUtf8(read.shortDate);
  settings_.dateSep = Cp1252::FromUtf8(read.dateSep);
  settings_.timeSep = Cut(read.timeSep, 3);
  settings_.am = Cut(read.am, 11);
  settings_.pm = Cut(read.pm, 11);
  loaded_ = true;
}

const IntlSettings& CIntlTimeFormat::Settings() {
  if (!loaded_) Reload();
  return settings_;
}

void CIntlTimeFormat::FormatTimeOfDay(char* output, size_t size, bool withSeconds, const time_t* time) {
  const time_t when = time ? *time : Clock::Now();
  struct tm local {};
  if (when < 0 || when >= kFirstTimeRefused || !localtime_r(&when, &local)) {
    CopyBounded(output, size, "  ");
    return;
  }
  const IntlSettings& s = Settings();
  // A 24-hour clock needs no morning or afternoon marker, even where the
  // locale still names one.
  static const std::string none;
  const std::string& designator = s.time24 ? none : local.tm_hour >= 12 ? s.pm : s.am;
  int hour = local.tm_hour;
  // Midnight shows as 12, noon stays 12, and 13 becomes 1.
  if (!s.time24) hour = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;

  std::string text = (s.leadingZero && hour < 10 ? "0" : "") + std::to_string(hour);
  char part[8];
  std::snprintf(part, sizeof part, "%02d", local.tm_min);
  text += s.timeSep + part;
  if (withSeconds) {
    std::snprintf(part, sizeof part, "%02d", local.tm_sec);
    text += s.timeSep + part;
  }
  // An empty designator still adds the blank, so 24-hour texts end in one, as in "14:05 ". One
  // longer than two characters is dropped together with its blank.
  if (designator.size() <= 2) text += " " + designator;
  CopyBounded(output, size, text.c_str());
}

void CIntlTimeFormat::FormatToday(char* output, size_t size) {
  struct tm local {};
  std::string text;
  // The full year is handed over, so that a picture that begins with the
  // year shows it with four digits.
  if (Clock::LocalNow(local))
    text = ShortDatePicture::Format(Settings(), local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  else
    text = "  ";
  CopyBounded(output, size, text.c_str());
}

void CIntlTimeFormat::FormatDuration(char* output, size_t size, long seconds, bool withSeconds) {
  if (seconds > kLongestDuration) seconds = kLongestDuration;
  if (seconds < 0) seconds = 0;
  // 3725 seconds split into 1, 2 and 5, giving 01:02:05.
  const long h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (size == 0) return;
  if (withSeconds)
    std::snprintf(output, size, "%2.2ld:%2.2ld:%2.2ld", h, m, s);
  else
    std::snprintf(output, size, "%2.2ld:%2.2ld", h, m);
}

bool CIntlTimeFormat::ParseTimeText(const char* text, int* hours, int* minutes, int* seconds) {
  if (!text || std::strlen(text) >= kLongestTimeText) return false;
  std::string t = text;
  const size_t pm = t.find_first_of("Pp");
  const size_t am = t.find_first_of("Aa");
  if (pm != std::string::npos && am != std::string::npos) return false;
  // npos is the largest size_t, so the minimum picks whichever marker was found, or keeps the
  // whole text when there is none. "1:30 pm" becomes "1:30 ", and whatever follows the marker
  // letter is ignored.
  t = t.substr(0, std::min(pm, am));
  CABUtility::TrimString(t);

  int h = 0, m = 0, s = 0;
  if (!SplitTimeText(t, h, m, s)) return false;
  // 1 pm becomes 13, 12 pm stays 12 and 12 am becomes 0. "13:00 pm" gives 25, which is still
  // written out before the range check returns false.
  if (pm != std::string::npos && h != 12) h += 12;
  if (am != std::string::npos && h == 12) h = 0;
  if (hours) *hours = h;
  if (minutes) *minutes = m;
  if (seconds) *seconds = s;
  return h <= 23 && m <= 59 && s <= 59;
}
