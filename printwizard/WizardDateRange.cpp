#include "printwizard/WizardDateRange.h"

#include <ctime>

#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/IntlTimeFormat.h"
#include "core/services/ShortDatePicture.h"

namespace {

std::string Today() {
  char text[64] = {};
  theIntlTimeFormat.FormatToday(text, sizeof text);
  return text;
}

std::string DayText(long dayNumber) {
  int month = 0, day = 0, year = 0;
  CABUtility::JulianToDate(dayNumber, month, day, year);
  std::string text;
  return theUtility.FormatDate(text, day, month, year) ? text : std::string();
}

// The first day of this month (months 0) or of the next (months 1).
std::string FirstOfMonth(int months) {
  struct tm local {};
  if (!Clock::LocalNow(local)) return Today();
  const int month = local.tm_mon + months;  // 0-based, 12 is January
  std::string text;
  theUtility.FormatDate(text, 1, month % 12 + 1, local.tm_year + 1900 + month / 12);
  return text;
}

// The day number of a date text; 0 when it is empty or no date.
int32_t DayNumber(const std::string& text) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  if (text.empty() || !theUtility.ParseDate(text.c_str(), day, month, year, false)) return 0;
  return static_cast<int32_t>(CABUtility::DateToJulian(month, day, year));
}

// The message for a text that does not read: the one the date reader chose,
// or for an empty text the one of the user's date order.
int MessageFor(const std::string& text) {
  return text.empty() ? ShortDatePicture::Order(theIntlTimeFormat.Settings().shortDate)
                      : theUtility.GetDateMessageId();
}

}  // namespace

DateRangeTexts LoadDateRange(const CLReportSettingsFields& f) {
  DateRangeTexts texts;
  if (f.lastDate != 0) {
    texts.from = DayText(f.firstDate);
    texts.to = DayText(f.lastDate);
    texts.single = Today();
  } else if (f.firstDate != 0) {
    texts.choice = kSingleDay;
    texts.single = DayText(f.firstDate);
    texts.from = texts.to = Today();
  } else {
    texts.single = Today();
    texts.from = FirstOfMonth(0);
    texts.to = FirstOfMonth(1);
  }
  return texts;
}

DateRangeDays ReadDateRange(const DateRangeTexts& texts) {
  DateRangeDays days;
  auto read = [&days](const std::string& text, int32_t& day, DateRangeField field) {
    day = DayNumber(text);
    if (day != 0) return true;
    days.unreadable = field;
    days.messageId = MessageFor(text);
    return false;
  };
  if (texts.choice == kSingleDay)
    read(texts.single, days.from, DateRangeField::Single);
  else if (read(texts.from, days.from, DateRangeField::From))
    read(texts.to, days.to, DateRangeField::To);
  return days;
}

bool StoreDateRange(const DateRangeDays& days, CLReportSettingsFields& f) {
  if (days.unreadable != DateRangeField::None) return false;
  f.firstDate = days.from;
  f.lastDate = days.to;
  return true;
}
