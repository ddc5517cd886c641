/*
 * Reads ISO dates out of import texts and turns them into the user's short-date form. ReadIso
 * checks layout and ranges, and IsoToShortDate passes its parts on to the program's own date
 * services.
 */
#include "exchange/io/ImportDate.h"

#include <algorithm>
#include <cctype>

#include "core/services/ABUtility.h"

namespace {

bool IsDateDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number of the count digits at text[at]; -1 when they are not all digits.
int Number(std::string_view text, size_t at, size_t count) {
  // Tested first, so a text too short gives -1 and is not read past its end.
  if (at + count > text.size()) return -1;
  int value = 0;
  for (size_t k = at; k < at + count; ++k) {
    if (!IsDateDigit(text[k])) return -1;
    value = value * 10 + (text[k] - '0');
  }
  return value;
}

// A time may follow the date after 'T' or a blank; nothing else may.
bool EndsTheDate(std::string_view text, size_t at) {
  return at == text.size() || text[at] == 'T' || text[at] == ' ';
}

}  // namespace

bool CImportDate::ReadIso(std::string_view text, int& day, int& month, int& year) {
  // "YYYY-MM-DD" or "YYYYMMDD".
  const bool extended = text.size() >= 10 && text[4] == '-' && text[7] == '-';
  const size_t monthAt = extended ? 5 : 4;
  const size_t dayAt = extended ? 8 : 6;
  const size_t end = dayAt + 2;
  const int y = Number(text, 0, 4);
  const int m = Number(text, monthAt, 2);
  const int d = Number(text, dayAt, 2);
  // The numbers are tested first: once the day is read, end is within the text or just past it, as
  // EndsTheDate needs. The caller's values change only on success.
  if (y < 0 || m < 1 || m > 12 || d < 1 || d > 31 || !EndsTheDate(text, end)) return false;
  year = y;
  month = m;
  day = d;
  return true;
}

std::optional<std::string> CImportDate::IsoToShortDate(std::string_view text) {
  int day = 0, month = 0, year = 0;
  if (!ReadIso(text, day, month, year)) return std::nullopt;
  std::string shortDate;
  // ReadIso checks ranges only, so 1975-02-31 gets this far; IsValidDate is asked about the whole
  // date.
  if (!theUtility.IsValidDate(month, day, year) || !theUtility.FormatDate(shortDate, day, month, year))
    return std::nullopt;
  return shortDate;
}

bool CImportDate::IsBlankDbfDate(std::string_view text) {
  // An empty text also counts as blank.
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '0'; });
}
