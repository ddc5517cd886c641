#pragma once

#include <string>

// The one full address book that tests and benchmarks share: 2,002 addresses
// filled as people's books are (names, organisations, job titles, streets,
// cities with states and zip codes, phones, e-mail, notes), every value made
// from the address's number, so the book is the same on every machine.
//
// Address n carries the number n * 7919 % 2002 (every number once, added out
// of order). Its last name is "N" and the number in four digits, so the
// book's name order is the order of the numbers; first names, cities and
// organisations repeat in cycles of different lengths, so that sorting by
// city, then organisation, then last name needs all three keys. Addresses
// of even numbers have a note, the others none. The addresses whose number
// is a multiple of 3 are in group 5, and every group is on every card list.
//
// The book is made once per build tree (its adds are one batch, as an import
// makes them) through FixtureBookCache; each user copies it.
class FixtureBooks {
 public:
  static constexpr int kRecords = 2002;
  static constexpr int kGroup = 5;

  // Copies the full book to path (made first when the cache lacks it).
  // Throws std::runtime_error when the book cannot be made or copied.
  static void CopyFullBookTo(const std::string& path);

  // What the address of a number holds.
  static std::string LastName(int number);
  static bool InGroup(int number) { return number % 3 == 0; }
  static bool HasNote(int number) { return number % 2 == 0; }

  // Makes the full book at path, a file that must not exist yet. Throws
  // std::runtime_error when the engine refuses a step.
  static void MakeFullBook(const std::string& path);
};
