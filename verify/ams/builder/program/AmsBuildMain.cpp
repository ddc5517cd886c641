// ams-build: makes the address database of the matching library.
//
//   ams-build --date YYMMDD --expires YYYY-MM-DD RANGES.csv DATABASE
//
// RANGES.csv is in the comma-delimited layout described in
// verify/ams/builder/AmsRangeReader.h ("-" reads the standard input);
// DATABASE must not exist yet.

#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "verify/ams/builder/AmsDatabaseBuilder.h"

namespace {

int Usage() {
  std::cerr << "usage: ams-build --date YYMMDD --expires YYYY-MM-DD RANGES.csv DATABASE\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string date, expires, input, output;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--date") == 0 && hasValue)
      date = argv[++i];
    else if (std::strcmp(argv[i], "--expires") == 0 && hasValue)
      expires = argv[++i];
    else if (input.empty())
      input = argv[i];
    else if (output.empty())
      output = argv[i];
    else
      return Usage();
  }
  if (date.empty() || expires.empty() || input.empty() || output.empty()) return Usage();
  std::ifstream file;
  if (input != "-") {
    file.open(input, std::ios::binary);
    if (!file) {
      std::cerr << "ams-build: cannot read " << input << "\n";
      return 1;
    }
  }
  CAmsDatabaseBuilder builder;
  if (!builder.Build(input == "-" ? std::cin : file, date, expires, output)) {
    std::cerr << "ams-build: " << input << ": " << builder.Error() << "\n";
    return 1;
  }
  std::cout << "ams-build: " << builder.RangeCount() << " ranges written to " << output << "\n";
  return 0;
}
