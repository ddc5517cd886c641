/*
 * Defines the tables and indexes of the address database and turns calendar dates into day
 * numbers. The format is built once, on the first call of Format, and shared from then on.
 * ParseDay checks the shape of a date text and leaves to DayNumber whether the day exists.
 */
#include "verify/ams/AmsSchema.h"

#include <chrono>

#include "verify/ams/AmsText.h"

const SqliteFormat& AmsSchema::Format() {
  // The column order of ranges is also the order in which the builder binds its values, as its
  // INSERT names no columns; change both together.
  static const SqliteFormat format(
      0x414D5364, 1,
      {{"table", "meta", "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL)"},
       {"table", "abbreviations",
        "CREATE TABLE abbreviations(kind INTEGER NOT NULL, word TEXT NOT NULL, abbreviation TEXT NOT NULL,"
        " PRIMARY KEY(kind, word))"},
       {"table", "ranges",
        "CREATE TABLE ranges(zip TEXT NOT NULL, addon_low TEXT NOT NULL, addon_high TEXT NOT NULL,"
        " primary_low INTEGER NOT NULL, primary_high INTEGER NOT NULL, parity TEXT NOT NULL,"
        " predir TEXT NOT NULL, street TEXT NOT NULL, suffix TEXT NOT NULL, postdir TEXT NOT NULL,"
        " unit TEXT NOT NULL, unit_low INTEGER NOT NULL, unit_high INTEGER NOT NULL,"
        " city TEXT NOT NULL, state TEXT NOT NULL, route TEXT NOT NULL)"},
       {"index", "ranges_by_street", "CREATE INDEX ranges_by_street ON ranges(street, zip)"},
       {"index", "ranges_by_zip", "CREATE INDEX ranges_by_zip ON ranges(zip)"},
       {"index", "ranges_by_city", "CREATE INDEX ranges_by_city ON ranges(city, state)"}});
  return format;
}

int AmsSchema::DayNumber(int year, int month, int day) {
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() rejects days such as 30 February. 1970-01-01 gives 0 and 1970-02-01 gives 31.
  return date.ok() ? static_cast<int>(std::chrono::sys_days(date).time_since_epoch().count()) : -1;
}

int AmsSchema::ParseDay(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return -1;
  const std::string_view view(text);
  // The length check keeps these cuts inside the text, and Number gives -1 for a part with
  // anything but digits.
  const int64_t year = AmsText::Number(view.substr(0, 4));
  const int64_t month = AmsText::Number(view.substr(5, 2));
  const int64_t day = AmsText::Number(view.substr(8, 2));
  if (year < 0 || month < 0 || day < 0) return -1;
  return DayNumber(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day));
}
