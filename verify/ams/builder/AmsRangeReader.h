#pragma once

// Reads the comma-delimited layout the address database is built from.
//
// The first line is the header, exactly:
//   zip,addon_low,addon_high,primary_low,primary_high,parity,predir,street,suffix,postdir,unit,unit_low,unit_high,city,state,route
// Every further line is one address range (AmsRange) with these 16 fields:
//   zip          the 5-digit ZIP code
//   addon_low    the first and last ZIP+4 add-on (4 digits each), both empty
//   addon_high   when no ZIP+4 code is assigned
//   primary_low  the house numbers of the range (1 to 9 digits, low <= high)
//   primary_high
//   parity       O odd numbers, E even numbers, B both
//   predir       the direction before the street name (N, NORTH, ...), or empty
//   street       the street name
//   suffix       the street suffix (ST, STREET, AVE, ...), or empty
//   postdir      the direction after the street name, or empty
//   unit         the secondary unit designator (APT, SUITE, #, ...) of a
//                building's unit range; empty for a street range
//   unit_low     the unit numbers of a unit range; empty for a street range
//   unit_high
//   city         the city name
//   state        the 2-letter state
//   route        the carrier route (a letter and 3 digits, such as C001), or empty
// Fields are not quoted and hold no comma or quotation mark; blanks around a
// field are dropped (tabs are not blanks); letters may be of either case (they are stored upper
// case); directions, suffixes and designators are stored as their standard
// abbreviations. Blank lines and lines starting with '#' are passed over;
// lines end in LF or CR LF and are at most 1,024 bytes long.

#include <cstdint>
#include <functional>
#include <istream>
#include <string>

class CAmsAbbreviations;
enum class AmsWordKind : int;
struct AmsRange;

class CAmsRangeReader {
 public:
  static constexpr const char* kHeader =
      "zip,addon_low,addon_high,primary_low,primary_high,parity,predir,street,suffix,postdir,unit,unit_low,"
      "unit_high,city,state,route";
  static constexpr size_t kMaxLine = 1024;
  static constexpr int64_t kMaxRanges = 50'000'000;

  explicit CAmsRangeReader(const CAmsAbbreviations& words) : words_(words) {}

  // Reads every range and hands it to take (which may stop the reading by
  // returning false); false at the first fault, which Error() names.
  bool Read(std::istream& in, const std::function<bool(const AmsRange&)>& take);
  const std::string& Error() const { return error_; }
  int64_t RangeCount() const { return ranges_; }

 private:
  bool Fail(const std::string& what);
  bool ParseLine(const std::string& line, AmsRange& range);
  bool TakeWord(const std::string& field, AmsWordKind kind, std::string& word);

  const CAmsAbbreviations& words_;
  std::string error_;
  int64_t line_ = 0;
  int64_t ranges_ = 0;
};
