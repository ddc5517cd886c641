#pragma once

#include <cstdint>
#include <map>
#include <string>

// A book of 2,002 addresses, made once per build tree (every add is durable,
// so making it takes seconds) and copied once per test program. Address n has the last name
// "N%04d" of a number that runs through 0-2001 out of the order of adding,
// the first name "F", and is in group 5 when that number is a multiple of 3.
struct FullBook {
  static constexpr int kRecords = 2002;
  static constexpr int kGroup = 5;

  std::string path;
  std::map<int32_t, int> numberOfId;  // record id -> the number in its last name

  static const FullBook& Get();
  static bool InGroup(int number) { return number % 3 == 0; }
  static std::string LastName(int number);
};
