// The comma-delimited layout the address database is built from, on any
// bytes: every line is refused or read without reading past its end.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "tests/fuzz/FuzzTarget.h"
#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsRange.h"
#include "verify/ams/builder/AmsRangeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CAmsRangeReader reader(CAmsAbbreviations::Standard());
  reader.Read(in, [](const AmsRange& range) { return range.IsValid(); });
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  const std::string header = std::string(CAmsRangeReader::kHeader) + "\n";
  return {header + "12345,1001,1001,1,99,O,north,Main,Street,,,,,Anytown,NY,C001\r\n",
          header + "12345,3001,3099,500,500,B,,Elm,St,SW,Apt,1,99,Anytown,NY,\n# note\n\n",
          header + "12345,,,1,999999999,E,,Rural,Rd,,#,0,0,Any Town,ny,r002\n",
          header + "1,2,3\n\"q\"\n"};
}
