/*
 * Tests the Ams library through its plain functions, against a fixture database, an expired one
 * and files that are no database at all. The library keeps the database path between calls, so the
 * fixture names it before each test and takes it back afterwards. An inquiry goes through a zeroed
 * parameter block: the inputs are written, the library is opened, asked and closed, and the
 * answers are read from the same block. A database that is absent, not ready or expired gives its
 * own status code and cannot be opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempHome.h"
#include "verify/ams/Ams.h"
#include "verify/ams/AmsFields.h"

namespace {

// What an inquiry answered.
struct Answer {
  int code = 0;
  std::string line, city, state, zip5, addon, deliveryPoint, route, footnotes, name, organisation;
};

struct Inquiry {
  std::string line, city, state, zip;
};

// Runs one inquiry from open to close and copies the answers out. The block belongs to this
// function, so it can still be read after AmsClose. The checks are EXPECT because the ASSERT
// macros return without a value and do not compile in a function that returns one. Name and
// organisation are the same for each inquiry, so the caller can check that they come back
// unchanged.
Answer Ask(const Inquiry& inquiry) {
  AmsParamBlock block;
  std::memset(&block, 0, sizeof block);
  AmsFields::Write(block.addressLine, inquiry.line);
  AmsFields::Write(block.city, inquiry.city);
  AmsFields::Write(block.state, inquiry.state);
  AmsFields::Write(block.zip, inquiry.zip);
  AmsFields::Write(block.name, "Ann Lee");
  AmsFields::Write(block.organisation, "Lee & Co");
  EXPECT_EQ(AmsOpen(), kAmsReady);
  EXPECT_EQ(AmsInquire(&block), 0);
  AmsClose();
  Answer answer;
  answer.code = block.returnCode;
  answer.line = AmsFields::Read(block.deliveryLine);
  answer.city = AmsFields::Read(block.cityOut);
  answer.state = AmsFields::Read(block.stateOut);
  answer.zip5 = AmsFields::Read(block.zip5);
  answer.addon = AmsFields::Read(block.addon);
  answer.deliveryPoint = AmsFields::Read(block.deliveryPoint);
  answer.route = AmsFields::Read(block.carrierRoute);
  answer.name = AmsFields::Read(block.nameOut);
  answer.organisation = AmsFields::Read(block.organisationOut);
  for (char flag : block.footnotes)
    if (flag) answer.footnotes += flag;
  return answer;
}

// Days from today to the day.
int DaysUntil(int year, unsigned month, unsigned day) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::chrono::sys_days today = std::chrono::year_month_day{
      std::chrono::year(local.tm_year + 1900), std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
      std::chrono::day(static_cast<unsigned>(local.tm_mday))};
  const std::chrono::sys_days last =
      std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
  return static_cast<int>((last - today).count());
}

class AmsLibraryTest : public testing::Test {
 protected:
  void SetUp() override { AmsSetDatabasePath(KV_AMS_FIXTURE_DB); }
  void TearDown() override { AmsSetDatabasePath(nullptr); }
  TempHome home_;
};

// The buffer starts full of 'x', so a byte the library leaves alone shows up in the comparison.
// All eight bytes are returned, zeros too.
std::string DatabaseDate() {
  char date[8];
  std::memset(date, 'x', sizeof date);
  AmsGetDatabaseDate(date);
  return std::string(date, sizeof date);
}

}  // namespace

TEST_F(AmsLibraryTest, ADatabaseInDateIsReadyWithItsDateAndDaysLeft) {
  EXPECT_EQ(AmsGetStatus(), kAmsReady);
  // The length is given because the text would otherwise end at its first zero byte and lose the
  // two that fill up the eight.
  EXPECT_EQ(DatabaseDate(), std::string("251101\0\0", 8));
  EXPECT_EQ(AmsGetDaysToExpire(), DaysUntil(2099, 12, 31));
}

TEST_F(AmsLibraryTest, NoDatabaseNamedOrNoFileIsNotResident) {
  // The cast gives the list one element type; a bare nullptr beside string literals would not
  // compile.
  for (const char* path : {static_cast<const char*>(nullptr), "", "/nonexistent/folder/ams.db"}) {
    AmsSetDatabasePath(path);
    EXPECT_EQ(AmsGetStatus(), kAmsNotResident) << (path ? path : "null");
    EXPECT_EQ(AmsOpen(), kAmsNotResident);
    EXPECT_EQ(AmsGetDaysToExpire(), -1);
    EXPECT_EQ(DatabaseDate(), std::string(8, '\0'));
  }
}

TEST_F(AmsLibraryTest, AFileThatIsNoAddressDatabaseIsNotReady) {
  const std::string garbage = home_.Path("garbage.db");
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // library looks at it.
  std::ofstream(garbage) << "zip,addon_low\n12345,1001\n";
  const std::string empty = home_.Path("empty.db");
  // Braces make this a temporary that creates an empty file; with parentheses it would declare a
  // new variable called empty.
  std::ofstream{empty};
  for (const std::string& path : {garbage, empty}) {
    AmsSetDatabasePath(path.c_str());
    EXPECT_EQ(AmsGetStatus(), kAmsNotReady) << path;
    EXPECT_EQ(AmsOpen(), kAmsNotReady);
  }
}

TEST_F(AmsLibraryTest, AnExpiredDatabaseSaysSoAndTakesNoInquiry) {
  AmsSetDatabasePath(KV_AMS_EXPIRED_DB);
  EXPECT_EQ(AmsGetStatus(), kAmsExpired);
  EXPECT_EQ(AmsOpen(), kAmsExpired);
  EXPECT_EQ(AmsGetDaysToExpire(), -1);
  EXPECT_EQ(DatabaseDate(), std::string("251101\0\0", 8));
  AmsParamBlock block;
  std::memset(&block, 0, sizeof block);
  AmsFields::Write(block.addressLine, "12 Main St");
  // A marker value, so that kAmsNotInquired below must have been written by the call.
  block.returnCode = 99;
  EXPECT_EQ(AmsInquire(&block), -1);
  EXPECT_EQ(block.returnCode, kAmsNotInquired);
}

TEST_F(AmsLibraryTest, AnInquiryBeforeOpenIsNotAnswered) {
  AmsParamBlock block;
  std::memset(&block, 0, sizeof block);
  AmsFields::Write(block.addressLine, "12 Main St");
  AmsFields::Write(block.city, "Anytown NY");
  EXPECT_EQ(AmsInquire(&block), -1);
  EXPECT_EQ(block.returnCode, kAmsNotInquired);
  EXPECT_EQ(AmsFields::Read(block.deliveryLine), "");
  EXPECT_EQ(AmsInquire(nullptr), -1);
}

TEST_F(AmsLibraryTest, InquiriesAreAnsweredFromTheRanges) {
  struct Case {
    Inquiry inquiry;
    int code;
    const char* line;
    const char* zip5;
    const char* addon;
    const char* deliveryPoint;
    const char* route;
    const char* footnotes;
  };
  // The delivery point is two digits and a check digit. For 12 Main St the digits of 12345 add up
  // to 15, those of 1002 to 3 and those of 12 to 3, in all 21, so the check digit is 9 and the
  // answer 129. The building's default record has 99 as its two digits: 15 + 3 + 18 is 36, hence
  // 994.
  const Case cases[] = {
      // An even number on the even side; the check digit makes the digits a multiple of ten.
      {{"12 Main Street", "Anytown", "NY", "12345"}, kAmsExactMatch, "12 MAIN ST", "12345", "1002", "129", "C001", ""},
      {{"13 main st.", "anytown", "ny", "12345-9999"}, kAmsExactMatch, "13 MAIN ST", "12345", "1001", "139", "C001", ""},
      // The whole last line in the city field.
      {{"150 Main", "Anytown NY 12345", "", ""}, kAmsExactMatch, "150 MAIN ST", "12345", "1003", "506", "C002", ""},
      // A wrong ZIP code is corrected by city and state.
      {{"12 Main St", "Anytown", "NY", "62701"}, kAmsExactMatch, "12 MAIN ST", "12345", "1002", "129", "C001", ""},
      // A building: its unit ranges, its default record.
      {{"500 Elm St Apt 12", "Anytown", "NY", ""}, kAmsExactMatch, "500 ELM ST APT 12", "12345", "3012", "126",
       "C004", ""},
      {{"500 Elm Street #12", "Anytown", "NY", ""}, kAmsExactMatch, "500 ELM ST APT 12", "12345", "3012", "126",
       "C004", ""},
      {{"500 Elm St", "Anytown", "NY", ""}, kAmsDefaultMatch, "500 ELM ST", "12345", "3000", "994", "C004", "H"},
      {{"500 Elm St Apt 120", "Anytown", "NY", ""}, kAmsDefaultMatch, "500 ELM ST APT 120", "12345", "3000", "994",
       "C004", "S"},
      // No ZIP+4 code on the road: the 5-digit ZIP code.
      {{"5 Rural Road", "Anytown", "NY", ""}, kAmsExactMatch, "5 RURAL RD", "12345", "", "", "R002", "D"},
      // Two spelled-out directions are one; "N" and "West End" are the street.
      {{"12 North West End Ave", "Anytown", "NY", ""}, kAmsNotFound, "", "", "", "", "", "F"},
      {{"12 N West End Ave", "Anytown", "NY", ""}, kAmsExactMatch, "12 N WEST END AVE", "12345", "4001", "127",
       "R001", ""},
      {{"10 Oak", "Anytown", "NY", ""}, kAmsMultipleMatches, "", "", "", "", "", ""},
      {{"12 Pine St", "Anytown", "NY", ""}, kAmsNotFound, "", "", "", "", "", "F"},
      {{"250 Main St", "Anytown", "NY", ""}, kAmsInvalidAddress, "", "", "", "", "", "W"},
      {{"Main St", "Anytown", "NY", ""}, kAmsInsufficientData, "", "", "", "", "", "I"},
      {{"12 Main St", "Nowhere", "ZZ", "99999"}, kAmsInvalidCityStateZip, "", "", "", "", "", "C"},
      {{"12 Main St", "Nowhere", "ZZ", ""}, kAmsInvalidCityStateZip, "", "", "", "", "", "V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.inquiry.line + " / " + c.inquiry.city);
    const Answer answer = Ask(c.inquiry);
    EXPECT_EQ(answer.code, c.code);
    EXPECT_EQ(answer.line, c.line);
    EXPECT_EQ(answer.zip5, c.zip5);
    EXPECT_EQ(answer.addon, c.addon);
    EXPECT_EQ(answer.deliveryPoint, c.deliveryPoint);
    EXPECT_EQ(answer.route, c.route);
    EXPECT_EQ(answer.footnotes, c.footnotes);
    // City and state are answered only where a delivery line is; name and organisation come back
    // in each case as they were given.
    EXPECT_EQ(answer.city, *c.line ? "ANYTOWN" : "");
    EXPECT_EQ(answer.state, *c.line ? "NY" : "");
    EXPECT_EQ(answer.name, "Ann Lee");
    EXPECT_EQ(answer.organisation, "Lee & Co");
  }
}

// An input that fills its room without a zero byte is read up to the room,
// not into the next field.
TEST_F(AmsLibraryTest, InputsAreReadOnlyUpToTheirRooms) {
  AmsParamBlock block;
  std::memset(&block, 0, sizeof block);
  // Every byte is set, the last one too, so no zero ends the text before the name that follows it
  // in the block.
  std::memset(block.addressLine, '7', sizeof block.addressLine);
  AmsFields::Write(block.name, "Ann");
  std::memset(block.state, 'N', sizeof block.state);
  AmsFields::Write(block.zip, "12345");
  ASSERT_EQ(AmsOpen(), kAmsReady);
  AmsInquire(&block);
  AmsClose();
  EXPECT_EQ(block.returnCode, kAmsInsufficientData);
  EXPECT_EQ(AmsFields::Read(block.nameOut), "Ann");
}

TEST_F(AmsLibraryTest, AReplacedDatabaseFileIsReadAgain) {
  const std::string copy = home_.Path("copy.db");
  std::filesystem::copy_file(KV_AMS_EXPIRED_DB, copy);
  // The path is set once; each status call must notice by itself that the file behind it has
  // changed or gone.
  AmsSetDatabasePath(copy.c_str());
  EXPECT_EQ(AmsGetStatus(), kAmsExpired);
  // copy_file without options fails when the target exists, so the old file has to go first.
  std::filesystem::remove(copy);
  std::filesystem::copy_file(KV_AMS_FIXTURE_DB, copy);
  EXPECT_EQ(AmsGetStatus(), kAmsReady);
  std::filesystem::remove(copy);
  EXPECT_EQ(AmsGetStatus(), kAmsNotResident);
}
