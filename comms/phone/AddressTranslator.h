#pragma once

#include <string>

struct DialLocation;

// What translating a number for the location gives: the flags the Dial
// dialog reads, and the text to show and the text to dial.
struct AddressTranslation {
  bool canonical = false;      // the number was in canonical form
  bool longDistance = false;   // another area of the location's country
  bool inTollList = false;     // a local number whose prefix is on the toll list
  bool notInTollList = false;  // a local number of a toll-list country, prefix not listed
  std::string displayable;
  std::string dialable;
};

// Turns a number into what is dialled from a location, as a pure function of
// the two. A canonical number is "+country (area) subscriber" (the area part
// may be missing); any other text is dialled as it is.
//
//   another country             outside line, international prefix, country, area, subscriber
//   same country, other area    outside line, long-distance prefix, area, subscriber   (long distance)
//   same country and area:
//     country 1, prefix listed  outside line, long-distance prefix, area, subscriber   (in toll list)
//     country 1, not listed     outside line, subscriber                               (not in toll list)
//     other countries           outside line, subscriber
//
// The international prefix is "011" from country 1 and "00" from any other.
// The text shown is the text dialled.
class AddressTranslator {
 public:
  static AddressTranslation Translate(const std::string& number, const DialLocation& location);

  // The toll-list prefix of a canonical number of the location's own country
  // and area: the first three digits of its subscriber part. False for any
  // other number.
  static bool LocalPrefix(const std::string& number, const DialLocation& location, std::string& prefix);
};
