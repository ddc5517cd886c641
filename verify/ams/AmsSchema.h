#pragma once

// The address database of the matching library: one SQLite file, marked
// "AMSd" in its header, made by the ams-build tool and only read by the
// library.
//
//   meta           the database's date ("date", YYMMDD) and its last day of
//                  use ("expires", YYYY-MM-DD)
//   abbreviations  the standard postal abbreviations: for each kind (AmsWordKind)
//                  every word a user may write (spelled out or abbreviated)
//                  with its standard abbreviation
//   ranges         one row per address range of one side of a street block
//                  (or of the secondary units of one building), see AmsRange

#include <string>

#include "platform/sqlite/SqliteFormat.h"

namespace AmsSchema {

constexpr const char* kDateKey = "date";
constexpr const char* kExpiresKey = "expires";

const SqliteFormat& Format();

// The day number (days since 1970-01-01) of a date; -1 for no such day.
int DayNumber(int year, int month, int day);
// The day number of an expiry date "YYYY-MM-DD"; -1 for any other text.
int ParseDay(const std::string& text);

}  // namespace AmsSchema
