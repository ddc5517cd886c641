/*
 * Feeds small GEDCOM and Power Up files to their importers and checks the address records that
 * come out. The bytes are written inline, so a test shows the input and the expected fields side
 * by side. An import helper empties the record list, runs a new reader over the bytes through
 * ImportFile and returns whether the file was opened; the test then reads fields by record number
 * and field id. Refusals are checked by the message shown, and the tests of well-formed files that
 * look at the prompts expect none.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exchange/io/GedcomImporter.h"
#include "exchange/io/PowerUpImporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

class OlderFormatImportTest : public BookFixture {
 protected:
  bool ImportGedcom(const std::string& bytes) {
    // Several tests import in a loop, so the records of the previous case are dropped first;
    // otherwise the record counts and indexes would run on.
    records_.clear();
    CGedcomImporter reader(options_);
    return ImportFile(reader, bytes, records_);
  }
  bool ImportPowerUp(const std::string& bytes) {
    records_.clear();
    CPowerUpImporter reader(options_);
    return ImportFile(reader, bytes, records_);
  }
  // at() throws when the record is missing, so a short import fails the test instead of reading
  // past the end.
  std::string Field(size_t record, int fieldId) const { return records_.at(record).Field(fieldId); }
  std::vector<std::string> LastNames() const {
    std::vector<std::string> names;
    for (size_t r = 0; r < records_.size(); ++r) names.push_back(Field(r, kFieldLastName));
    return names;
  }
  RecDate BirthDate(size_t record) const {
    const RecDate date = records_.at(record).rec.event1Date;  // copied out of the packed record
    return date;
  }

  NotedPrompts prompts_;
  std::deque<BlankRecord> records_;
};

// The smallest opening the GEDCOM cases need: a first line at level 0. The cases add their
// individuals directly after it.
const std::string kHead = "0 HEAD\r\n1 SOUR Test\r\n";

// The slashes in NAME enclose the last name, and what stands before them is the first name. The
// lines under ADDR are taken apart by content: "Springfield, IL 62704" gives city, state and ZIP,
// and the line after it the country. The second individual has neither address nor date and ends
// at the trailer.
TEST_F(OlderFormatImportTest, GedcomIndividualsBecomeAddresses) {
  ASSERT_TRUE(ImportGedcom(kHead +
                           "0 @I1@ INDI\r\n"
                           "1 NAME Ann Marie /Lee Smith/\r\n"
                           "1 TITL Dr.\r\n"
                           "1 OCCU Surgeon\r\n"
                           "1 PHON 555-0101\r\n"
                           "1 BIRT\r\n"
                           "2 DATE 12 JAN 1950\r\n"
                           "1 ADDR 12 Elm Street\r\n"
                           "2 CONT Springfield, IL 62704\r\n"
                           "2 CONT USA\r\n"
                           "1 NOTE First line\r\n"
                           "2 CONT second line\r\n"
                           "2 CONT third\r\n"
                           "0 @I22@ INDI\r\n"
                           "1 NAME Bo\r\n"
                           "0 TRLR\r\n"));
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann Marie");
  EXPECT_EQ(Field(0, kFieldLastName), "Lee Smith");
  EXPECT_EQ(Field(0, kFieldTitle), "Dr.");
  EXPECT_EQ(Field(0, kFieldJobTitle), "Surgeon");
  EXPECT_EQ(Field(0, kFieldWorkPhone), "555-0101");
  EXPECT_EQ(Field(0, kFieldEvent1Title), "Birthday");
  EXPECT_EQ(BirthDate(0).day, 12);
  EXPECT_EQ(BirthDate(0).month, 1);
  EXPECT_EQ(BirthDate(0).year, 1950);
  EXPECT_EQ(Field(0, kFieldAddressLine1), "12 Elm Street");
  EXPECT_EQ(Field(0, kFieldCity), "Springfield");
  EXPECT_EQ(Field(0, kFieldState), "IL");
  EXPECT_EQ(Field(0, kFieldZip), "62704");
  EXPECT_EQ(Field(0, kFieldCountry), "USA");
  // Each continuation starts a new line of the note.
  EXPECT_EQ(Field(0, kFieldNote), "First line\r\nsecond line\r\nthird");
  // No slash: every name is a given name.
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo");
  EXPECT_EQ(Field(1, kFieldLastName), "");
  EXPECT_TRUE(prompts_.shown.empty());
}

// What the birth date of each DATE line comes to (day, month, year; all
// zero when the line is passed over).
struct DateCase {
  const char* name;
  std::string lines;
  int day, month, year;
};

// A date counts as a whole or not at all: "45 MAR 1999" leaves the month and year at zero too, and
// so does a line that lacks its day. The month is known by its first three letters in either case,
// and the year may follow without a blank, so "MAY1999" gives month 5 and year 1999. Later DATE
// lines under DEAT or CHAN must not overwrite a birth date already read.
TEST_F(OlderFormatImportTest, GedcomBirthDatesNeedABirthLineADayAMonthAndAYearFrom1900) {
  const std::vector<DateCase> cases = {
      {"birth date", "1 BIRT\r\n2 DATE 3 MAR 1999\r\n", 3, 3, 1999},
      {"DATE without BIRT before it", "1 DEAT\r\n2 DATE 3 MAR 1999\r\n", 0, 0, 0},
      {"1899", "1 BIRT\r\n2 DATE 3 MAR 1899\r\n", 0, 0, 0},
      {"2998", "1 BIRT\r\n2 DATE 31 DEC 2998\r\n", 31, 12, 2998},
      {"no day", "1 BIRT\r\n2 DATE MAR 1999\r\n", 0, 0, 0},
      {"no month", "1 BIRT\r\n2 DATE 1999\r\n", 0, 0, 0},
      {"month in lower case", "1 BIRT\r\n2 DATE 3 mar 1999\r\n", 3, 3, 1999},
      {"not a month", "1 BIRT\r\n2 DATE 3 MAY1999 ABT\r\n", 3, 5, 1999},
      {"day out of range", "1 BIRT\r\n2 DATE 45 MAR 1999\r\n", 0, 0, 0},
      // Only the DATE line of the birth event itself is the birth date.
      {"a death date after it", "1 BIRT\r\n2 DATE 3 MAR 1999\r\n1 DEAT\r\n2 DATE 4 APR 2020\r\n", 3, 3, 1999},
      {"the last-changed date after it", "1 BIRT\r\n2 DATE 3 MAR 1999\r\n1 CHAN\r\n2 DATE 5 MAY 2024\r\n", 3, 3,
       1999},
      {"a source's date within it", "1 BIRT\r\n2 SOUR @S1@\r\n3 DATE 1 JAN 2000\r\n2 DATE 3 MAR 1999\r\n", 3, 3,
       1999},
      {"a birth without a date, then a death", "1 BIRT\r\n2 PLAC Oslo\r\n1 DEAT\r\n2 DATE 4 APR 2020\r\n", 0, 0, 0},
  };
  for (const DateCase& c : cases) {
    ASSERT_TRUE(ImportGedcom(kHead + "0 @I1@ INDI\r\n1 NAME A /B/\r\n" + c.lines + "0 TRLR\r\n")) << c.name;
    // A date that is passed over does not cost the individual: the record is delivered either way,
    // with its date parts at zero.
    ASSERT_EQ(records_.size(), 1u) << c.name;
    const RecDate date = BirthDate(0);
    EXPECT_EQ(date.day, c.day) << c.name;
    EXPECT_EQ(date.month, c.month) << c.name;
    EXPECT_EQ(date.year, c.year) << c.name;
  }
}

// Which individuals a file gives, by last name.
struct RecordsCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> lastNames;
};

// Lines under a record of another kind must not reach the individual before it: the NAME under "0
// @I@ INDX" would otherwise replace Y with Q. The trailer and an empty line both stop the reading,
// so Bo is lost after either. A line of "\r\r\n" does not count as empty, and a file without a
// trailer still gives its last individual.
TEST_F(OlderFormatImportTest, GedcomRecordsOfOtherKindsArePassedOver) {
  const std::string ann = "0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n";
  const std::string bo = "0 @I2@ INDI\r\n1 NAME Bo /Ng/\r\n";
  const std::string family = "0 @F1@ FAM\r\n1 HUSB @I2@\r\n1 WIFE @I1@\r\n";
  const std::vector<RecordsCase> cases = {
      {"families after the individuals", kHead + ann + bo + family + "0 TRLR\r\n", {"Lee", "Ng"}},
      {"a note record between individuals", kHead + ann + "0 @N1@ NOTE x\r\n1 CONT y\r\n" + bo + "0 TRLR\r\n",
       {"Lee", "Ng"}},
      {"sources and a family between", kHead + ann + "0 @S1@ SOUR\r\n" + family + "0 @O1@ OBJE\r\n" + bo, {"Lee", "Ng"}},
      {"nothing after the trailer", kHead + ann + "0 TRLR\r\n" + bo, {"Lee"}},
      {"LF lines and lone carriage returns", "0 HEAD\n\r\r\n0 @I1@ INDI\n1 NAME Ann /Lee/\n\r\r\n", {"Lee"}},
      {"an empty line ends the file", kHead + ann + "\r\n" + bo, {"Lee"}},
      {"no individual", kHead + family + "0 TRLR\r\n", {}},
      {"a header line only", "0 HEAD\r\n", {}},
      {"an INDI line of any id, then one not in the form",
       kHead + "0 @X1@ INDI\r\n1 NAME X /Y/\r\n0 @I@ INDX\r\n1 NAME Z /Q/\r\n" + bo, {"Y", "Ng"}},
  };
  for (const RecordsCase& c : cases) {
    ASSERT_TRUE(ImportGedcom(c.bytes)) << c.name;
    EXPECT_EQ(LastNames(), c.lastNames) << c.name;
  }
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(OlderFormatImportTest, GedcomFilesThatDoNotStartAtLevelZeroAreRefused) {
  // "HEAD" is refused although LevelOf gives 0 for a line without a number, so the opening line
  // needs an actual 0 and not merely a level that comes to 0. An empty first line is refused as
  // well, even with a proper header after it.
  for (const std::string bytes : {"1 SOUR x\r\n0 @I1@ INDI\r\n", "HEAD\r\n0 @I1@ INDI\r\n", "", "\r\n0 HEAD\r\n"}) {
    // Cleared for each input, so the comparison below shows that this file alone gave exactly one
    // message.
    prompts_.shown.clear();
    EXPECT_FALSE(ImportGedcom(bytes)) << bytes;
    EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportUnopenable)}) << bytes;
  }
}

// Levels are held between 0 and 2: -3 gives 0 and 7 gives 2, while a line without a number gives
// 0. A tag has to match in full, so "NAM" is not taken for NAME, and an individual's line needs
// the blank between its id and INDI.
TEST_F(OlderFormatImportTest, GedcomLevelsAndTags) {
  EXPECT_EQ(CGedcomImporter::LevelOf("0 HEAD"), 0);
  EXPECT_EQ(CGedcomImporter::LevelOf("-3 NAME"), 0);
  EXPECT_EQ(CGedcomImporter::LevelOf("7 CONT"), 2);
  EXPECT_EQ(CGedcomImporter::LevelOf("NAME"), 0);
  EXPECT_EQ(CGedcomImporter::GetTag("1 CONT x"), CGedcomImporter::kContinued);
  EXPECT_EQ(CGedcomImporter::GetTag("0 TRLR"), CGedcomImporter::kTrailer);
  EXPECT_EQ(CGedcomImporter::GetTag("1 NAM"), CGedcomImporter::kOtherTag);
  EXPECT_TRUE(CGedcomImporter::IsIndividualRecord("0 @I123@ INDI"));
  EXPECT_FALSE(CGedcomImporter::IsIndividualRecord("0 @F1@ FAM"));
  EXPECT_FALSE(CGedcomImporter::IsIndividualRecord("0 @I1@INDI"));
}

// What the note and address of each record come to: CONT and CONC lines
// continue the line one level above them, CONT on a new line, CONC joined.
struct ContinuationCase {
  const char* name;
  std::string lines;
  std::string note, city, country;
};

// Which line a continuation belongs to depends on its level and not on the nearest text above it.
// In the third case "3 CONT no" belongs to the source at level 2 and is dropped, while "2 CONT B"
// goes back to the note at level 1. A second NOTE starts a new line, so "Mine" and "Last" with
// "ly" joined give "Mine\r\nLastly". Likewise "2 CONT no" belongs to the residence and stays out
// of its address.
TEST_F(OlderFormatImportTest, GedcomContinuationsBelongToTheLineAboveThem) {
  const std::vector<ContinuationCase> cases = {
      {"CONC joins, CONT starts a line",
       "1 NOTE Hello wor\r\n2 CONC ld, and \r\n2 CONC so on\r\n2 CONT next line\r\n2 CONT\r\n2 CONT after a gap\r\n",
       "Hello world, and so on\r\nnext line\r\n\r\nafter a gap", "", ""},
      {"a source's continuation between two notes",
       "1 NOTE Mine\r\n1 SOUR @S1@\r\n2 CONT not mine\r\n1 NOTE Last\r\n2 CONC ly\r\n", "Mine\r\nLastly", "", ""},
      {"the note's continuations after its own lines", "1 NOTE A\r\n2 SOUR @S1@\r\n3 CONT no\r\n2 CONT B\r\n",
       "A\r\nB", "", ""},
      {"an address, then the note",
       "1 ADDR 1 Elm\r\n2 CONT Oslo, N 0150\r\n2 CONT Norway\r\n1 NOTE N\r\n2 CONT x\r\n", "N\r\nx", "Oslo",
       "Norway"},
      {"a residence's address", "1 RESI\r\n2 ADDR 1 Elm\r\n3 CONT Bergen, N 5003\r\n2 CONT no\r\n", "", "Bergen",
       ""},
  };
  for (const ContinuationCase& c : cases) {
    ASSERT_TRUE(ImportGedcom(kHead + "0 @I1@ INDI\r\n1 NAME A /B/\r\n" + c.lines + "0 TRLR\r\n")) << c.name;
    ASSERT_EQ(records_.size(), 1u) << c.name;
    EXPECT_EQ(Field(0, kFieldNote), c.note) << c.name;
    EXPECT_EQ(Field(0, kFieldCity), c.city) << c.name;
    EXPECT_EQ(Field(0, kFieldCountry), c.country) << c.name;
  }
}

// The 30000 characters fill the note to kNoteMax, so the continuation "more" finds no room and
// leaves no trace. The file has no trailer, and the individual is still delivered at its end.
TEST_F(OlderFormatImportTest, GedcomNotesAreCutAtTheirFieldAndLongLinesAtTheLineBuffer) {
  const std::string longLine(30000, 'n');
  ASSERT_TRUE(ImportGedcom(kHead + "0 @I1@ INDI\r\n1 NOTE " + longLine + "\r\n2 CONT more\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldNote), std::string(CGedcomImporter::kNoteMax, 'n'));
}

// The first line by which the importer knows its format. A file with "*2" in place of "*1" is
// refused below.
const std::string kPowerUpHeader = "AB30a)*1 Power Up address file\r\n";

// The literals are split after \xFF because a hex escape takes in every hex digit that follows:
// written in one piece, the A of "Ann" would become part of the escape. The same holds for "Bo"
// and "Cy" in the next test.
TEST_F(OlderFormatImportTest, PowerUpColumnsFeedTheFixedFields) {
  // Last name, first name (separated by 0xFF), organisation, address lines,
  // city, state, ZIP, country, work and home phone, two unread columns, job
  // title, note, four unread columns and the fax.
  ASSERT_TRUE(ImportPowerUp(kPowerUpHeader +
                            "Lee\xFF" "Ann,Acme,1 Main St,Suite 2,Springfield,IL,62704,USA,555-1,555-2,,Boss,Likes tea,"
                            "u,u,u,u,555-3\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  const std::vector<std::pair<int, std::string>> expected = {
      {kFieldLastName, "Lee"},         {kFieldFirstName, "Ann"},      {kFieldOrganization, "Acme"},
      {kFieldAddressLine1, "1 Main St"}, {kFieldAddressLine2, "Suite 2"}, {kFieldCity, "Springfield"},
      {kFieldState, "IL"},             {kFieldZip, "62704"},          {kFieldCountry, "USA"},
      {kFieldWorkPhone, "555-1"},      {kFieldHomePhone, "555-2"},    {kFieldJobTitle, "Boss"},
      {kFieldNote, "Likes tea"},       {kFieldWorkFax, "555-3"}};
  // The field id is printed on a mismatch, as the loop would otherwise not show which column went
  // wrong.
  for (const auto& [field, text] : expected) EXPECT_EQ(Field(0, field), text) << field;
  EXPECT_TRUE(prompts_.shown.empty());
}

// Without the 0xFF there is no last name to split off. "Ann,Acme" therefore leaves the last name
// empty and puts Ann in the first name, which keeps Acme and any later columns in their own
// fields. The second record has the separator and shows that the shift does not carry over from
// line to line.
TEST_F(OlderFormatImportTest, PowerUpLinesWithoutTheSeparatorMoveOneColumnRight) {
  ASSERT_TRUE(ImportPowerUp(kPowerUpHeader + "Ann,Acme\r\nLee\xFF" "Bo,Xco\r\n\r\nNg\xFF" "Cy,Z\r\n"));
  ASSERT_EQ(records_.size(), 2u);  // the empty line ends the records
  EXPECT_EQ(Field(0, kFieldLastName), "");
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
  EXPECT_EQ(Field(0, kFieldOrganization), "Acme");
  EXPECT_EQ(Field(1, kFieldLastName), "Lee");
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo");
  EXPECT_EQ(Field(1, kFieldOrganization), "Xco");
}

// A first line that is present but different gives the format message. An empty file has no line
// to judge and gives the incomplete one.
TEST_F(OlderFormatImportTest, PowerUpFilesWithoutTheirFirstLineAreRefused) {
  const std::vector<std::pair<std::string, int>> cases = {
      {"AB30a)*2\r\nLee\xFF" "Ann\r\n", kMsgImportFormat},
      {"First,Last\r\nLee,Ann\r\n", kMsgImportFormat},
      {"", kMsgImportIncomplete}};
  for (const auto& [bytes, message] : cases) {
    prompts_.shown.clear();
    EXPECT_FALSE(ImportPowerUp(bytes)) << bytes;
    EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(message)}) << bytes;
  }
}

}  // namespace
