/*
 * Checks a range's fields against the database's rules and answers the questions an inquiry asks
 * of it. Covers and Addon count on values IsValid has accepted, such as numbers from 0 up and
 * add-ons that are both empty or both four digits.
 */
#include "verify/ams/AmsRange.h"

#include <cstdio>

#include "verify/ams/AmsText.h"

namespace {

// The largest number of nine digits, the most AmsText::Number reads.
constexpr int64_t kHighestNumber = 999999999;
constexpr size_t kStreetMax = 40;
constexpr size_t kCityMax = 28;
constexpr size_t kWordMax = 4;

bool IsNumberRange(int64_t low, int64_t high) { return low >= 0 && low <= high && high <= kHighestNumber; }

bool IsShortWord(const std::string& text) { return text.empty() || AmsText::IsPlainWords(text, kWordMax); }

bool IsAddonRange(const std::string& low, const std::string& high) {
  if (low.empty() || high.empty()) return low.empty() && high.empty();
  // Comparing as text gives numeric order because both have four digits.
  return AmsText::IsDigits(low, 4, 4) && AmsText::IsDigits(high, 4, 4) && low <= high;
}

bool IsRoute(const std::string& route) {
  return route.empty() || (route.size() == 4 && route[0] >= 'A' && route[0] <= 'Z' &&
                           AmsText::IsDigits(std::string_view(route).substr(1), 3, 3));
}

}  // namespace

bool AmsRange::IsValid() const {
  // "#" is allowed by itself because IsPlainWords rejects that character. Without a designator
  // both unit bounds must be 0.
  return AmsText::IsDigits(zip, 5, 5) && IsAddonRange(addonLow, addonHigh) &&
         IsNumberRange(primaryLow, primaryHigh) && (parity == 'O' || parity == 'E' || parity == 'B') &&
         AmsText::IsPlainWords(street, kStreetMax) && IsShortWord(predir) && IsShortWord(suffix) &&
         IsShortWord(postdir) && (unit == "#" || IsShortWord(unit)) &&
         (unit.empty() ? unitLow == 0 && unitHigh == 0 : IsNumberRange(unitLow, unitHigh)) &&
         AmsText::IsPlainWords(city, kCityMax) && state.size() == 2 && AmsText::IsPlainWords(state, 2) &&
         IsRoute(route);
}

bool AmsRange::Covers(int64_t primary) const {
  if (primary < primaryLow || primary > primaryHigh) return false;
  if (parity == 'O') return primary % 2 == 1;
  if (parity == 'E') return primary % 2 == 0;
  return true;
}

std::string AmsRange::Addon(int64_t unitNumber) const {
  if (addonLow.empty() || !IsUnitRange()) return addonLow;
  // With addonLow 0012 and unitLow 1, unit 4 gives 15, written "0015". Past addonHigh the unit
  // gets addonLow. The unit number must not lie below unitLow.
  const int64_t addon = AmsText::Number(addonLow) + (unitNumber - unitLow);
  if (addon > AmsText::Number(addonHigh)) return addonLow;
  char text[16];
  std::snprintf(text, sizeof text, "%04lld", static_cast<long long>(addon));
  return text;
}

bool AmsRange::SameStreet(const AmsRange& other) const {
  // Numbers and units are left out, so a building's unit ranges and its default record count as
  // one street.
  return zip == other.zip && predir == other.predir && street == other.street && suffix == other.suffix &&
         postdir == other.postdir;
}
