#pragma once

// The address database as the matching library reads it: opened read-only,
// its format checked before anything is read, its meta values and
// abbreviations taken at open, its ranges looked up by street within a ZIP
// code or a city. Rows that break the database's rules (AmsRange::IsValid)
// are passed over as if they were not there.

#include <memory>
#include <string>
#include <vector>

#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsRange.h"

class SqliteConnection;

class CAmsDatabase {
 public:
  CAmsDatabase();
  ~CAmsDatabase();
  CAmsDatabase(const CAmsDatabase&) = delete;
  CAmsDatabase& operator=(const CAmsDatabase&) = delete;

  // Opens the file at path: kAmsReady, kAmsNotResident (no file there) or
  // kAmsNotReady (unreadable, or no sound address database). Expiry is not
  // judged here (DaysToExpire).
  int Open(const std::string& path);

  // "YYMMDD".
  const std::string& Date() const { return date_; }
  // Days from today (local time) to the last day of use; negative once it
  // has passed.
  int DaysToExpire() const;
  const CAmsAbbreviations& Abbreviations() const { return abbreviations_; }

  // Where a street is looked for: a ZIP code, or a city and state.
  struct Area {
    std::string zip;
    std::string city;
    std::string state;
  };
  bool HasZip(const std::string& zip);
  bool HasCity(const std::string& city, const std::string& state);
  // The states that have a city of that name.
  std::vector<std::string> StatesOf(const std::string& city);
  // The ranges of a street name in the area.
  std::vector<AmsRange> Ranges(const std::string& street, const Area& area);

 private:
  bool ReadMeta();
  bool ReadAbbreviations();
  bool Exists(const char* sql, const std::string& first, const std::string& second);

  std::unique_ptr<SqliteConnection> db_;
  std::string date_;
  int expiresDay_ = 0;  // days since 1970-01-01
  CAmsAbbreviations abbreviations_;
};
