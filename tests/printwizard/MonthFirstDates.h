#pragma once

#include "core/services/IntlTimeFormat.h"
#include "platform/Profile.h"

// While it lives, short dates are written month, day and four-digit year
// ("12/1/2026"); the settings are read again when it goes. Made inside a
// TempHome, whose profile it writes.
class MonthFirstDates {
 public:
  MonthFirstDates() {
    Profile::Get().WriteString("intl", "sShortDate", "M/d/yyyy");
    Profile::Get().WriteString("intl", "sDate", "/");
    theIntlTimeFormat.Reload();
  }
  ~MonthFirstDates() {
    Profile::Reset();
    theIntlTimeFormat.Reload();
  }
  MonthFirstDates(const MonthFirstDates&) = delete;
  MonthFirstDates& operator=(const MonthFirstDates&) = delete;
};
