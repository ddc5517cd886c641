#pragma once

// The Date Range page of the call-log report, free of windows: a single day
// or a range of days, shown as dates in the user's short-date order and kept
// in the call-log record as day numbers (the last day 0 for a single day).
// A date the choice needs that is empty or cannot be read is never kept:
// the page tells the user how to write it and stays.

#include <cstdint>
#include <string>

#include "printdefs/LastSettingsRecords.h"

enum DateRangeChoice : int32_t { kSingleDay = 0, kRangeOfDays = 1 };

struct DateRangeTexts {
  int32_t choice = kRangeOfDays;
  std::string single;
  std::string from;
  std::string to;
  bool operator==(const DateRangeTexts&) const = default;
};

// The record's days as texts. A range shows its two days (the single day
// today); a single day shows that day (the range today to today); a record
// without days proposes today and the range from the first day of this
// month to the first day of the next.
DateRangeTexts LoadDateRange(const CLReportSettingsFields& f);

// Which text of the choice does not read as a date.
enum class DateRangeField { None, Single, From, To };

// The day numbers of the chosen texts: from, and to (0 for a single day).
// When a text the choice needs is empty or no date, unreadable names it and
// messageId is the message that says how dates are written.
struct DateRangeDays {
  int32_t from = 0;
  int32_t to = 0;
  DateRangeField unreadable = DateRangeField::None;
  int messageId = 0;
};
DateRangeDays ReadDateRange(const DateRangeTexts& texts);

// Keeps days that all read in the record; false, and the record unchanged,
// when one did not.
bool StoreDateRange(const DateRangeDays& days, CLReportSettingsFields& f);
