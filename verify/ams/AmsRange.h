#pragma once

// One address range of the database: the house numbers of one side of a
// street block (parity O odd, E even, B both) in one ZIP code, or, with a
// secondary unit designator, the units of one building (a high-rise). A range
// without a designator whose building also has unit ranges is the building's
// default record. Its ZIP+4 add-ons run from addonLow to addonHigh: a unit
// range gives its first unit addonLow, the next one the add-on after it, and
// so on up to addonHigh; a street range gives every address addonLow. Empty
// add-ons mean no ZIP+4 code is assigned.

#include <cstdint>
#include <string>

struct AmsRange {
  std::string zip;  // five digits
  std::string addonLow;
  std::string addonHigh;
  int64_t primaryLow = 0;
  int64_t primaryHigh = 0;
  char parity = 'B';
  std::string predir;   // standard abbreviations, or empty
  std::string street;   // upper case, words separated by one blank
  std::string suffix;
  std::string postdir;
  std::string unit;     // standard designator, empty for a street range
  int64_t unitLow = 0;
  int64_t unitHigh = 0;
  std::string city;
  std::string state;
  std::string route;    // carrier route, such as C001 or R002

  // Every field as the database keeps it: digits where numbers belong,
  // upper-case words of their lengths, number ranges low to high.
  bool IsValid() const;
  // The house number lies in the range on its side of the street.
  bool Covers(int64_t primary) const;
  bool CoversUnit(int64_t unitNumber) const { return unitNumber >= unitLow && unitNumber <= unitHigh; }
  bool IsUnitRange() const { return !unit.empty(); }
  // The add-on of the address (the unit number for a unit range); empty when
  // the range has none.
  std::string Addon(int64_t unitNumber) const;
  // The same street: ZIP code, directions, name and suffix.
  bool SameStreet(const AmsRange& other) const;
};
