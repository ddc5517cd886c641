/*
 * Parses a number into country, area and subscriber, compares these with the location and builds
 * the text to dial from left to right. Translate and LocalPrefix share the same parser and the
 * same test for a local number, so the prefix LocalPrefix returns is the one Translate looks up in
 * the toll list. No state is kept between calls.
 */
#include "comms/phone/AddressTranslator.h"

#include "comms/phone/DialLocation.h"
#include "comms/phone/DialableText.h"

namespace {

constexpr const char* kNorthAmerica = "1";

struct CanonicalParts {
  std::string country;
  std::string area;
  std::string subscriber;
};

void SkipBlanks(const std::string& text, size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// "+country (area) subscriber", the area part optional; the subscriber part
// keeps its dialable characters.
bool ParseCanonical(const std::string& number, CanonicalParts& parts) {
  if (number.empty() || number[0] != '+') return false;
  size_t at = 1;
  while (at < number.size() && DialableText::IsDigit(number[at])) parts.country += number[at++];
  // A refused number may leave parts half filled, so callers use them only after true.
  if (parts.country.empty()) return false;
  SkipBlanks(number, at);
  if (at < number.size() && number[at] == '(') {
    const size_t close = number.find(')', at);
    if (close == std::string::npos) return false;
    const std::string area = number.substr(at + 1, close - at - 1);
    parts.area = DialableText::Digits(area);
    // The area may hold only digits and blanks: "(20 6)" gives "206", while "(20-6)" makes the
    // whole number non-canonical.
    if (area.find_first_not_of("0123456789 ") != std::string::npos) return false;
    at = close + 1;
  }
  parts.subscriber = DialableText::Keep(number.substr(at));
  return !DialableText::Digits(parts.subscriber).empty();
}

bool IsLocal(const CanonicalParts& parts, const DialLocation& location) {
  // A number without an area counts as local, so "+1 5550100" is local for any location of country
  // 1.
  return parts.country == location.countryCode && (parts.area.empty() || parts.area == location.areaCode);
}

std::string TollPrefixOf(const CanonicalParts& parts) {
  return DialableText::Digits(parts.subscriber).substr(0, DialLocation::kTollPrefixLength);
}

}  // namespace

AddressTranslation AddressTranslator::Translate(const std::string& number, const DialLocation& location) {
  AddressTranslation result;
  CanonicalParts parts;
  if (!ParseCanonical(number, parts)) {
    result.displayable = result.dialable = number;
    return result;
  }
  result.canonical = true;
  // A local number may lack its area, but a toll-list call dials one, so the location's own stands
  // in.
  const std::string area = parts.area.empty() ? location.areaCode : parts.area;
  std::string dial = location.outsideLine;
  if (parts.country != location.countryCode) {
    // parts.area is used here, not area: the location's own area code must not slip into a foreign
    // number. longDistance stays false for such calls.
    dial += (location.countryCode == kNorthAmerica ? "011" : "00") + parts.country + parts.area;
  } else if (!IsLocal(parts, location)) {
    result.longDistance = true;
    // With outside line "9", long distance "1" and area "425", "+1 (206) 5550100" becomes
    // "912065550100".
    dial += location.longDistance + area;
  } else if (location.countryCode == kNorthAmerica) {
    result.inTollList = location.InTollList(TollPrefixOf(parts));
    result.notInTollList = !result.inTollList;
    if (result.inTollList) dial += location.longDistance + area;
  }
  dial += parts.subscriber;
  result.displayable = result.dialable = dial;
  return result;
}

bool AddressTranslator::LocalPrefix(const std::string& number, const DialLocation& location, std::string& prefix) {
  CanonicalParts parts;
  if (!ParseCanonical(number, parts) || !IsLocal(parts, location)) return false;
  prefix = TollPrefixOf(parts);
  // A subscriber of fewer than three digits gives false, though prefix has then already been
  // overwritten.
  return prefix.size() == DialLocation::kTollPrefixLength;
}
