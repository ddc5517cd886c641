/*
 * Feeds dBASE tables built in memory to CDbfImporter and checks the names offered for matching,
 * the records read and the messages shown. A test describes a DbfTable, possibly with spoiled
 * header numbers, and Import writes its bytes to a file, opens that and reads until no record is
 * left. While the file opens, matcher_ notes the offered names and maps the ones it knows;
 * prompts_ collects message boxes. Both install themselves on construction, so they are in place
 * before a reader runs.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exchange/io/DbfImporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

class DbfImportTest : public BookFixture {
 protected:
  // A table of a text, a number, a memo, a date and a logical column.
  static DbfTable People() {
    DbfTable table;
    table.columns = {{"FIRST", 'C', 12}, {"AGE", 'N', 3}, {"MEMO", 'M', 10}, {"LAST", 'C', 50}, {"BORN", 'D', 8},
                     {"ACTIVE", 'L', 1}};
    // Ann's texts carry leading blanks, Bo is the record marked deleted, and Cy's last name fills
    // all 50 characters of its column.
    table.records = {{"  Ann", " 42", "0000000001", "Lee", "19800102", "T"},
                     {"Bo", "7", "", "Ng", "", "F"},
                     {"Cy", "", "", std::string(50, 'x'), "", ""}};
    table.deleted = {false, true, false};
    return table;
  }

  bool Import(const std::string& bytes) {
    // Each call takes a new reader but appends to records_, so a test that imports repeatedly has
    // to clear them itself.
    CDbfImporter reader(options_);
    return ImportFile(reader, bytes, records_);
  }
  std::string Field(size_t record, int fieldId) const { return records_.at(record).Field(fieldId); }

  NotedPrompts prompts_;
  NameMatcher matcher_{{{"FIRST", kFieldFirstName},
                        {"LAST", kFieldLastName},
                        {"AGE", kFieldCustomField1},
                        {"BORN", kFieldCustomField2},
                        {"ACTIVE", kFieldCustomField3},
                        {"COUNT", kFieldJobTitle}}};
  std::deque<BlankRecord> records_;
};

TEST_F(DbfImportTest, ReadsTextNumberDateAndLogicalColumnsOfEveryRecord) {
  ASSERT_TRUE(Import(People().Bytes()));
  // The memo column is offered as an empty name instead of being left out, so a name's index stays
  // the column's index that the map stores.
  EXPECT_EQ(matcher_.offered, (std::vector<std::string>{"FIRST", "AGE", "", "LAST", "BORN", "ACTIVE"}));
  // The deleted record is passed over.
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
  EXPECT_EQ(Field(0, kFieldCustomField1), "42");
  EXPECT_EQ(Field(0, kFieldLastName), "Lee");
  // A date column's value in the user's short-date form.
  EXPECT_EQ(Field(0, kFieldCustomField2), "1/2/1980");
  EXPECT_EQ(Field(0, kFieldCustomField3), "T");
  EXPECT_EQ(Field(1, kFieldFirstName), "Cy");
  // The 50 characters of the column are cut to the 39 that the address field gives back.
  EXPECT_EQ(Field(1, kFieldLastName), std::string(39, 'x'));
  // The label is customField2 of the fixture's options, and it is set although Cy's BORN value is
  // blank.
  EXPECT_STREQ(records_[1].rec.custom2Label, "Car");
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(DbfImportTest, LaterVersionsWithBytesAfterTheTerminatorAndOtherColumnTypes) {
  DbfTable table;
  table.version = 0x30;
  // These bytes count towards the header size, so the records are found by that number and not by
  // the terminator's place.
  table.afterTerminator = 263;
  table.columns = {{"FIRST", 'C', 10}, {"COUNT", 'I', 4}, {"STAMP", 'T', 8}, {"LAST", 'C', 10}};
  // LAST starts at 1 + 10 + 4 + 8 = 23 in the record, so reading it right proves that the two
  // binary columns were stepped over at full width.
  table.records = {{"Ann", "\x01\x02\x03\x04", "\xFF\xFE\xFD\xFC\x01\x02\x03\x04", "Lee"}};
  ASSERT_TRUE(Import(table.Bytes()));
  EXPECT_EQ(matcher_.offered, (std::vector<std::string>{"FIRST", "", "", "LAST"}));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
  // COUNT is a key of the matcher, yet the field stays empty because the column was offered
  // without its name.
  EXPECT_EQ(Field(0, kFieldJobTitle), "");
  EXPECT_EQ(Field(0, kFieldLastName), "Lee");
}

struct BadTable {
  const char* name;
  std::string bytes;
  int message;
};

TEST_F(DbfImportTest, BadHeadersAreRefusedBeforeAnyRecord) {
  const DbfTable good = People();
  DbfTable unknown = good;
  unknown.version = 0x47;
  DbfTable unterminated = good;
  unterminated.withTerminator = false;
  DbfTable wide;
  for (int k = 0; k < 100; ++k) wide.columns.push_back({"C" + std::to_string(k), 'C', 1});
  std::string truncated = good.Bytes();
  // Takes the end mark and the last 19 bytes of the third record, while the header still declares
  // three whole records.
  truncated.resize(truncated.size() - 20);
  const std::vector<BadTable> cases = {
      {"unknown version", unknown.Bytes(), kMsgDbfVersion},
      {"short file", good.Bytes().substr(0, 20), kMsgImportFormat},
      {"record size 0", good.Bytes(-1, -1, 0), kMsgImportFormat},
      {"header under one column", good.Bytes(-1, 33), kMsgImportFormat},
      {"header past the file", good.Bytes(-1, 60000), kMsgImportFormat},
      {"more records declared", good.Bytes(4), kMsgImportFormat},
      {"truncated file", truncated, kMsgImportFormat},
      {"columns wider than the record", good.Bytes(-1, -1, 20), kMsgImportFormat},
      {"no terminator", unterminated.Bytes(), kMsgImportFormat},
  };
  for (const BadTable& c : cases) {
    prompts_.shown.clear();
    records_.clear();
    EXPECT_FALSE(Import(c.bytes)) << c.name;
    // A record read before a later failure would still be in records_, so this tells a refusal on
    // opening from one while reading.
    EXPECT_TRUE(records_.empty()) << c.name;
    EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(c.message)}) << c.name;
  }
  prompts_.shown.clear();
  EXPECT_FALSE(Import(wide.Bytes()));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgDbfTooManyColumns, {"100", "99"})});
}

TEST_F(DbfImportTest, AMissingTableIsNamedAsMissing) {
  CDbfImporter reader(options_);
  reader.Init();
  EXPECT_FALSE(reader.Open(home_.Path("none.dbf")));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportMissing)});
}

TEST_F(DbfImportTest, NinetyNineColumnsAreTaken) {
  DbfTable table;
  for (int k = 0; k < 99; ++k) table.columns.push_back({"C" + std::to_string(k), 'C', 2});
  // One character in columns of two: the table pads each value with a blank.
  table.records = {std::vector<std::string>(99, "v")};
  ASSERT_TRUE(Import(table.Bytes()));
  EXPECT_EQ(matcher_.offered.size(), 99u);
  EXPECT_EQ(records_.size(), 1u);
}

}  // namespace
