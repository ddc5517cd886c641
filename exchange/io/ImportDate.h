#pragma once

// Dates as other programs write them into the files the readers take: ISO
// 8601 calendar dates ("1975-12-12", also "19751212" as dBASE date columns
// hold them, with or without a time after them). The book keeps date texts
// in the user's short-date form, as the user types them.

#include <optional>
#include <string>
#include <string_view>

class CImportDate {
 public:
  // The ISO date's day, month and year; false for any other text.
  static bool ReadIso(std::string_view text, int& day, int& month, int& year);
  // The ISO date in the user's short-date form; none for any other text and
  // for a date the book cannot hold.
  static std::optional<std::string> IsoToShortDate(std::string_view text);
  // True for the empty value of a dBASE date column: blanks or zeros only.
  static bool IsBlankDbfDate(std::string_view text);
};
