#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tests/support/books/FixtureBooks.h"

// The shared full book of 2,002 addresses (FixtureBooks), copied once per
// test program. Address n has the last name "N%04d" of a number that runs
// through 0-2001 out of the order of adding, and is in group 5 when that
// number is a multiple of 3.
struct FullBook {
  static constexpr int kRecords = FixtureBooks::kRecords;
  static constexpr int kGroup = FixtureBooks::kGroup;

  std::string path;
  std::map<int32_t, int> numberOfId;  // record id -> the number in its last name

  static const FullBook& Get();
  static bool InGroup(int number) { return FixtureBooks::InGroup(number); }
  static std::string LastName(int number) { return FixtureBooks::LastName(number); }
};
