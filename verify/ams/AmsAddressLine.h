#pragma once

// A delivery address line taken apart: house number, street with its
// directions and suffix in their standard abbreviations, and the secondary
// unit. "12 North West End Avenue Apt 4" gives 12, NW, END, AVE, APT 4:
// two spelled-out directions in a row are one compound direction.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CAmsAbbreviations;

struct AmsAddressLine {
  std::string primary;  // the house number (digits), empty when the line has none
  std::string predir;
  std::string street;
  std::string suffix;
  std::string postdir;
  // The words the pre-direction was written as: a street may begin with
  // them ("WEST END" is a street, not WEST of END).
  std::string predirWords;
  std::string unit;        // the standard designator, empty when none
  std::string unitNumber;  // as written

  static AmsAddressLine Parse(std::string_view text, const CAmsAbbreviations& words);

  // The ways to read the street: (pre-direction, name) as parsed, then with
  // the pre-direction's words taken into the name.
  std::vector<std::pair<std::string, std::string>> StreetReadings() const;
};
