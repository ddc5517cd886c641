#pragma once

// A Stage II test file for the certification run's tests: a header record and
// three records over the fixture database, one matched at once, one matched
// once its " NORTH " is asked again as " N ", one not found. Bytes 0-19 and
// 375-399 of each record hold marks with zero bytes among them.

#include <fstream>
#include <string>
#include <vector>

#include "verify/engine/StageIIRecord.h"

namespace StageIIFixture {

struct Given {
  const char* name;
  const char* organisation;
  const char* address;
  const char* city;
  char flag;
};

inline const std::vector<Given>& Records() {
  static const std::vector<Given> records = {
      {"ANN LEE", "", "12 MAIN STREET", "ANYTOWN NY 12345", 'A'},
      {"BO KIM", "KIM TRADING", "12 NORTH WEST END AVE", "ANYTOWN NY", 'B'},
      {"CY DUNN", "", "99 PINE ST", "ANYTOWN NY 12345", 'C'},
  };
  return records;
}

// Bytes 0-19 and 375-399 of record n: letters with a zero byte at 3 and 380.
inline std::string Kept(int n, size_t from, size_t to) {
  std::string bytes;
  for (size_t i = from; i < to; ++i) bytes += (i == 3 || i == 380) ? '\0' : static_cast<char>('a' + (i + n) % 26);
  return bytes;
}

inline std::string RecordBytes(int n, const Given& given) {
  StageIIRecord record = StageIIRecord::FromBytes(std::string(StageIIRecord::kSize, ' ').c_str());
  StageIIRecord::Pad(record.givenName, given.name);
  StageIIRecord::Pad(record.givenOrganisation, given.organisation);
  StageIIRecord::Pad(record.givenAddress, given.address);
  StageIIRecord::Pad(record.givenCity, given.city);
  record.givenFlag[0] = given.flag;
  record.keptFlag[0] = 'K';
  std::string bytes = record.Bytes();
  bytes.replace(0, 20, Kept(n, 0, 20));
  bytes.replace(375, 25, Kept(n, 375, 400));
  return bytes;
}

inline std::string Header() { return std::string(StageIIRecord::kSize - 2, 'H') + "\r\n"; }

// Writes the file at path: the header, then the given records (all three when
// none are named).
inline void Write(const std::string& path, int records = 3) {
  std::ofstream out(path, std::ios::binary);
  out << Header();
  for (int n = 0; n < records; ++n) out << RecordBytes(n, Records()[static_cast<size_t>(n)]);
}

}  // namespace StageIIFixture
