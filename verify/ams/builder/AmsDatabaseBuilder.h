#pragma once

// Builds an address database file from the comma-delimited layout
// (CAmsRangeReader): the meta values, the standard abbreviations and every
// range, written in one transaction into a new file that appears complete or
// not at all.

#include <istream>
#include <string>

class CAmsDatabaseBuilder {
 public:
  // date: "YYMMDD"; expires: the last day of use, "YYYY-MM-DD". False (and
  // nothing at path) on any fault, which Error() names.
  bool Build(std::istream& ranges, const std::string& date, const std::string& expires, const std::string& path);
  const std::string& Error() const { return error_; }
  // The ranges stored by the last build.
  long long RangeCount() const { return ranges_; }

 private:
  std::string error_;
  long long ranges_ = 0;
};
