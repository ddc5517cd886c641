#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Where the user dials from, as the telephone needs it to turn a number into
// what the modem dials: the country and area code, the prefix that gets an
// outside line, the prefix of a long-distance call, and the toll list (the
// local exchange prefixes that are dialled as long distance). Kept in the
// profile section "Dialing" and edited in the Dialing Properties dialog.
struct DialLocation {
  static constexpr const char* kSection = "Dialing";
  static constexpr const char* kCountryKey = "CountryCode";
  static constexpr const char* kAreaKey = "AreaCode";
  static constexpr const char* kOutsideLineKey = "OutsideLine";
  static constexpr const char* kLongDistanceKey = "LongDistance";
  static constexpr const char* kTollListKey = "TollList";
  // The longest country or area code, and the longest prefix.
  static constexpr size_t kLongestCode = 7;
  static constexpr size_t kLongestPrefix = 20;
  // A toll-list entry: the first three digits of a local number.
  static constexpr size_t kTollPrefixLength = 3;

  std::string countryCode = "1";
  std::string areaCode;
  std::string outsideLine;
  std::string longDistance = "1";
  std::vector<std::string> tollList;

  // The stored location, each value cleaned as Clean does; an empty country
  // code counts as 1.
  static DialLocation Load();
  // Stores the location; false when the profile could not be written.
  bool Save() const;

  // Codes keep their digits, prefixes their dialable characters, each cut to
  // its length; toll entries that are not three digits, and repeated ones,
  // go.
  void Clean();

  bool InTollList(const std::string& prefix) const;
  void AddToTollList(const std::string& prefix);
  void RemoveFromTollList(const std::string& prefix);
  // The toll list as the profile and the dialog show it: entries joined by ",".
  std::string TollListText() const;
  void SetTollListText(const std::string& text);
};
