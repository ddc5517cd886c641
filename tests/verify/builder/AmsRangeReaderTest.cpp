/*
 * Tests the reading of address ranges from comma-separated text and the building of a database
 * from them. Read feeds a text to CAmsRangeReader, which hands each range to a callback and keeps
 * the text of its error for later. The reader tests compare the stored ranges and the error for
 * each fault. The builder tests run the command-line tool and then the builder class, which must
 * leave no file behind when it fails.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/TempHome.h"
#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsRange.h"
#include "verify/ams/builder/AmsDatabaseBuilder.h"
#include "verify/ams/builder/AmsRangeReader.h"

namespace {

std::string WithHeader(const std::string& lines) { return std::string(CAmsRangeReader::kHeader) + "\n" + lines; }

struct ReadResult {
  bool ok;
  std::string error;
  std::vector<AmsRange> ranges;
};

// Collects copies of the ranges and takes the error text after the run, whether it succeeded or
// not.
ReadResult Read(const std::string& text) {
  std::istringstream in(text);
  CAmsRangeReader reader(CAmsAbbreviations::Standard());
  ReadResult result;
  result.ok = reader.Read(in, [&](const AmsRange& range) {
    result.ranges.push_back(range);
    return true;
  });
  result.error = reader.Error();
  return result;
}

}  // namespace

TEST(AmsRangeReaderTest, RangesAreStoredInUpperCaseWithStandardAbbreviations) {
  // Comment and empty lines give no range, blanks around a field are dropped and the two inside
  // "west  end" become one. The second row ends in a comma because its empty route still counts as
  // the sixteenth field.
  const ReadResult result = Read(WithHeader(
      "# a comment\r\n\r\n 12345 , 1001,1001,1,99,o,north,west  end,Avenue,,,,,any town,ny,c001\r\n"
      "12345,3001,3099,500,500,B,,Elm,St,SW,Apartment,1,99,Anytown,NY,\n"));
  ASSERT_TRUE(result.ok) << result.error;
  // Stops here on a wrong count, as the elements used below would not exist.
  ASSERT_EQ(result.ranges.size(), 2u);
  const AmsRange& first = result.ranges[0];
  EXPECT_EQ(first.zip, "12345");
  EXPECT_EQ(first.parity, 'O');
  EXPECT_EQ(first.predir, "N");
  EXPECT_EQ(first.street, "WEST END");
  EXPECT_EQ(first.suffix, "AVE");
  EXPECT_EQ(first.city, "ANY TOWN");
  EXPECT_EQ(first.state, "NY");
  EXPECT_EQ(first.route, "C001");
  const AmsRange& second = result.ranges[1];
  EXPECT_EQ(second.postdir, "SW");
  EXPECT_EQ(second.unit, "APT");
  EXPECT_EQ(second.unitLow, 1);
  EXPECT_EQ(second.unitHigh, 99);
  EXPECT_EQ(second.route, "");
}

TEST(AmsRangeReaderTest, EveryFaultNamesItsLine) {
  // A valid row. The faulty ones vary it to break one rule at a time, such as an add-on range that
  // runs from 1002 down to 1001, or a unit without its numbers.
  const std::string good = "12345,1001,1001,1,99,B,,Main,St,,,,,Anytown,NY,C001";
  // The last case is a single field of 1,100 bytes, and the length is reported, not the wrong
  // number of fields.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "line 0: the file is empty; it must start with the header"},
      {"zip,street\n" + good, "line 1: the first line must be the header"},
      {WithHeader("12345,1001\n"), "line 2: a range has 16 fields, this line 2"},
      {WithHeader(good + "\n\"12345\",1001,1001,1,99,B,,Main,St,,,,,Anytown,NY,C001\n"),
       "line 3: fields are not quoted"},
      {WithHeader("12345,1001,1001,1,99,B,UP,Main,St,,,,,Anytown,NY,C001"), "line 2: no such direction"},
      {WithHeader("12345,1001,1001,1,99,B,,Main,Lane Way,,,,,Anytown,NY,C001"), "line 2: no such street suffix"},
      {WithHeader("12345,1001,1001,1,99,B,,Main,St,,Box,1,2,Anytown,NY,C001"), "line 2: no such unit designator"},
      {WithHeader("1234,1001,1001,1,99,B,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,,1,99,B,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1002,1001,1,99,B,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,99,1,B,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,9999999999,B,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,99,X,,Main,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,99,B,,,St,,,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,99,B,,Main,St,,Apt,,,Anytown,NY,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,99,B,,Main,St,,,,,Anytown,NYC,C001"), "line 2: a field is out of its rules"},
      {WithHeader("12345,1001,1001,1,99,B,,Main,St,,,,,Anytown,NY,C01"), "line 2: a field is out of its rules"},
      {WithHeader(std::string(1100, 'x')), "line 2: the line is longer than 1,024 bytes"},
  };
  for (const auto& c : cases) {
    const ReadResult result = Read(c.text);
    EXPECT_FALSE(result.ok) << c.text.substr(0, 80);
    // rfind from position 0 matches only at the start, so the reported error may go on after the
    // expected text.
    EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << result.error;
  }
}

TEST(AmsDatabaseBuilderTest, TheToolBuildsADatabaseOnce) {
  TempHome home;
  // Adjacent literals join at compile time, so KV_AMS_FIXTURE_CSV must be a string literal. Only
  // the exit code counts here, and the tool's output is dropped.
  const std::string command =
      std::string(KV_AMS_BUILD) + " --date 251101 --expires 2030-06-30 " KV_AMS_FIXTURE_CSV " " + home.Path("ams.db") +
      " > /dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
  EXPECT_NE(std::system(command.c_str()), 0);  // the file is there now
}

TEST(AmsDatabaseBuilderTest, ABadDateOrRangeLeavesNoFile) {
  TempHome home;
  const struct {
    const char* date;
    const char* expires;
    std::string ranges;
    const char* error;
  } cases[] = {
      {"2511", "2030-06-30", WithHeader(""), "the database date must be six digits, YYMMDD"},
      {"251101", "2030-02-30", WithHeader(""), "the expiry date must be a day written YYYY-MM-DD"},
      {"251101", "30-06-2030", WithHeader(""), "the expiry date must be a day written YYYY-MM-DD"},
      {"251101", "2030-06-30", WithHeader("12345,1001\n"), "line 2: a range has 16 fields, this line 2"},
  };
  // All cases use one path, so a file left by one would be found in the next. 2030-02-30 is well
  // formed but no day of the calendar. The last case has two valid dates and fails in the ranges,
  // and must still leave nothing.
  for (const auto& c : cases) {
    std::istringstream ranges(c.ranges);
    CAmsDatabaseBuilder builder;
    EXPECT_FALSE(builder.Build(ranges, c.date, c.expires, home.Path("ams.db")));
    EXPECT_EQ(builder.Error(), c.error);
    EXPECT_FALSE(std::ifstream(home.Path("ams.db")).good());
  }
}
