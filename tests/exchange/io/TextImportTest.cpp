#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/MailMergeImporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

class TextImportTest : public BookFixture {
 protected:
  bool Import(CImporter& reader, const std::string& bytes) { return ImportFile(reader, bytes, records_); }
  bool ImportCsv(const std::string& bytes, char delimiter = ',') {
    CDelimitedImporter reader(options_, delimiter);
    const bool opened = Import(reader, bytes);
    replaced_ = reader.GetReplacedCount();
    return opened;
  }
  bool ImportMailMerge(const std::string& bytes) {
    CMailMergeImporter reader(options_);
    return Import(reader, bytes);
  }
  std::string Field(size_t record, int fieldId) const { return records_.at(record).Field(fieldId); }

  NotedPrompts prompts_;
  NameMatcher matcher_{{{"First", kFieldFirstName},
                        {"Last", kFieldLastName},
                        {"Org", kFieldOrganization},
                        {"Note", kFieldNote},
                        {"MI", kFieldMiddleInitial},
                        {"Date", kFieldEvent1Date},
                        {"City", kFieldCity}}};
  std::deque<BlankRecord> records_;
  int replaced_ = 0;
};

// What each comma-delimited file gives: the records' first, last and
// organisation fields.
struct CsvCase {
  const char* name;
  std::string bytes;
  std::vector<std::vector<std::string>> records;  // first, last, organisation
};

TEST_F(TextImportTest, CommaDelimitedFilesReadValueByValue) {
  const std::vector<CsvCase> cases = {
      {"plain", "First,Last,Org\r\nAnn,Lee,Acme\r\n", {{"Ann", "Lee", "Acme"}}},
      {"quoted comma", "First,Last,Org\r\nAnn,Lee,\"Acme, Inc.\"\r\nBo,Ng,X\r\n",
       {{"Ann", "Lee", "Acme, Inc."}, {"Bo", "Ng", "X"}}},
      {"doubled quotes", "First,Last,Org\r\n\"Ann \"\"Nan\"\"\",Lee,\"\"\"Q\"\"\"\r\n",
       {{"Ann \"Nan\"", "Lee", "\"Q\""}}},
      {"empty values and trailing delimiter", "First,Last,Org\r\nAnn,,Acme\r\n,Lee,\r\n",
       {{"Ann", "", "Acme"}, {"", "Lee", ""}}},
      {"LF lines", "First,Last,Org\nAnn,Lee,A\nBo,Ng,B\n", {{"Ann", "Lee", "A"}, {"Bo", "Ng", "B"}}},
      {"CR lines", "First,Last,Org\rAnn,Lee,A\rBo,Ng,B", {{"Ann", "Lee", "A"}, {"Bo", "Ng", "B"}}},
      {"blank lines skipped", "First,Last,Org\r\n\r\nAnn,Lee,A\r\n  \r\n\r\nBo,Ng,B\r\n\r\n",
       {{"Ann", "Lee", "A"}, {"Bo", "Ng", "B"}}},
      {"UTF-8", "First,Last,Org\r\nJos\xC3\xA9,M\xC3\xBCller,\xE2\x82\xAC\r\n", {{"Jos\xE9", "M\xFCller", "\x80"}}},
      {"UTF-8 with mark", "\xEF\xBB\xBF" "First,Last,Org\r\nJos\xC3\xA9,Lee,A\r\n", {{"Jos\xE9", "Lee", "A"}}},
      {"Windows-1252", "First,Last,Org\r\nJos\xE9,M\xFCller,\x80\r\n", {{"Jos\xE9", "M\xFCller", "\x80"}}},
      {"UTF-16 little-endian", std::string("\xFF\xFE" "F\0,\0L\0\r\0\n\0\xE9\0,\0x\0", 18), {}},
      {"blanks around quotes", "First,Last,Org\r\n Ann , \"Lee, Jr.\" ,A\r\n", {{"Ann", "Lee, Jr.", "A"}}},
  };
  for (const CsvCase& c : cases) {
    records_.clear();
    ASSERT_TRUE(ImportCsv(c.bytes)) << c.name;
    if (c.records.empty()) continue;
    ASSERT_EQ(records_.size(), c.records.size()) << c.name;
    for (size_t r = 0; r < c.records.size(); ++r) {
      EXPECT_EQ(Field(r, kFieldFirstName), c.records[r][0]) << c.name;
      EXPECT_EQ(Field(r, kFieldLastName), c.records[r][1]) << c.name;
      EXPECT_EQ(Field(r, kFieldOrganization), c.records[r][2]) << c.name;
    }
  }
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(TextImportTest, Utf16FilesOfEitherByteOrderRead) {
  const std::string little("\xFF\xFE" "F\0i\0r\0s\0t\0,\0L\0a\0s\0t\0\r\0\n\0\xE9\0,\0\x3B\x04", 32);
  const std::string big("\xFE\xFF" "\0F\0i\0r\0s\0t\0,\0L\0a\0s\0t\0\r\0\n\0\xE9\0,\x04\x3B", 32);
  for (const std::string& bytes : {little, big}) {
    records_.clear();
    ASSERT_TRUE(ImportCsv(bytes));
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(Field(0, kFieldFirstName), "\xE9");
    // A Cyrillic letter has no Windows-1252 byte.
    EXPECT_EQ(Field(0, kFieldLastName), "?");
    EXPECT_EQ(replaced_, 1);
  }
}

TEST_F(TextImportTest, QuotedLineBreaksStayInTheirValue) {
  ASSERT_TRUE(ImportCsv("First,Note,Last\r\nAnn,\"one\r\ntwo\nthree\rfour\",Lee\r\nBo,x,Ng\r\n"));
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(Field(0, kFieldNote), "one\r\ntwo\r\nthree\r\nfour");
  EXPECT_EQ(Field(0, kFieldLastName), "Lee");
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo");
}

TEST_F(TextImportTest, ALineLongerThanALineBufferIsOneRecord) {
  const std::string note(30000, 'n');
  ASSERT_TRUE(ImportCsv("First,Note\r\nAnn," + note + "\r\nBo,x\r\n"));
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(Field(0, kFieldNote), note.substr(0, sizeof AddrRecImage::note - 1));
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo");
}

TEST_F(TextImportTest, ValuesAreCutToTheirFieldAndNamesToFiftyNineCharacters) {
  const std::string longName(70, 'c');
  ASSERT_TRUE(ImportCsv("First,MI," + longName + "\r\n" + std::string(60, 'f') + ",XYZ,1\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldFirstName), std::string(39, 'f'));
  EXPECT_EQ(Field(0, kFieldMiddleInitial), "X");
  ASSERT_EQ(matcher_.offered.size(), 3u);
  EXPECT_EQ(matcher_.offered[2], longName.substr(0, 59));
}

TEST_F(TextImportTest, TheHundredthNameEndsTheHeading) {
  std::string header;
  for (int k = 0; k < 120; ++k) header += "c" + std::to_string(k) + ",";
  ASSERT_TRUE(ImportCsv(header + "\r\na,b\r\n"));
  EXPECT_EQ(matcher_.offered.size(), 100u);
  EXPECT_EQ(matcher_.offered.back(), "c99");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgHeadingLimit)});
}

TEST_F(TextImportTest, TabTextSplitsAtTabsOnly) {
  ASSERT_TRUE(ImportCsv("First\tLast\tOrg\r\nAnn\tLee\tAcme, Inc.\r\n", '\t'));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldOrganization), "Acme, Inc.");
}

TEST_F(TextImportTest, RecordsGetTheProgramLabelsAndParsedDates) {
  ASSERT_TRUE(ImportCsv("First,Date\r\nAnn,4/5/1990\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  const AddrRec& rec = records_[0].rec;
  EXPECT_STREQ(rec.custom1Label, "Boat");
  EXPECT_STREQ(rec.customPhone2Label, "Cabin");
  // The record is packed: its date parts are compared as copies.
  EXPECT_EQ(int{rec.event1Date.month}, 4);
  EXPECT_EQ(int{rec.event1Date.day}, 5);
  EXPECT_EQ(int{rec.event1Date.year}, 1990);
}

struct RefusedCase {
  const char* name;
  std::string bytes;
  int message;
};

TEST_F(TextImportTest, FilesNotInTheFormatAreRefused) {
  const std::vector<RefusedCase> cases = {
      {"empty file", "", kMsgImportIncomplete},
      {"only blank lines", "\r\n\r\n", kMsgImportIncomplete},
      {"header without delimiter", "First\r\nAnn\r\n", kMsgImportFormat},
  };
  for (const RefusedCase& c : cases) {
    prompts_.shown.clear();
    EXPECT_FALSE(ImportCsv(c.bytes)) << c.name;
    EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(c.message)}) << c.name;
  }
}

TEST_F(TextImportTest, ARecordWithoutDelimiterEndsTheImport) {
  ASSERT_TRUE(ImportCsv("First,Last\r\nAnn,Lee\r\nbroken\r\nBo,Ng\r\n"));
  EXPECT_EQ(records_.size(), 1u);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportFormat)});
}

TEST_F(TextImportTest, CancelInTheMatchingEndsTheOpen) {
  matcher_.cancel = true;
  EXPECT_FALSE(ImportCsv("First,Last\r\nAnn,Lee\r\n"));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportIncomplete)});
}

TEST_F(TextImportTest, AMissingFileCannotBeOpened) {
  CDelimitedImporter reader(options_, ',');
  reader.Init();
  reader.Attach(&doc_);
  EXPECT_FALSE(reader.Open(home_.Path("none.txt")));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportUnopenable)});
}

TEST_F(TextImportTest, MailMergeValuesKeepCommasAndSkipEmptyOnes) {
  ASSERT_TRUE(ImportMailMerge(
      "\"First\",\"Last\",\"Org\",\"Note\"\r\n"
      "\"Ann\",\"\",\"Acme, Inc.\",\"one\r\rtwo\"\r\n"
      "\"Bo \"\"B\"\"\",\"Ng\",\"\",\"\"\r\n"));
  ASSERT_EQ(records_.size(), 2u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
  EXPECT_EQ(Field(0, kFieldLastName), "");
  EXPECT_EQ(Field(0, kFieldOrganization), "Acme, Inc.");
  EXPECT_EQ(Field(0, kFieldNote), "one\r\ntwo");
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo \"B\"");
  EXPECT_TRUE(prompts_.shown.empty());
}

TEST_F(TextImportTest, MailMergeLinesWithoutQuotesAreRefused) {
  EXPECT_FALSE(ImportMailMerge("First,Last\r\n"));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportFormat)});
  prompts_.shown.clear();
  ASSERT_TRUE(ImportMailMerge("\"First\",\"Last\"\r\n\"Ann\",\"Lee\"\r\nBo,Ng\r\n\"Cy\",\"Po\"\r\n"));
  EXPECT_EQ(records_.size(), 1u);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportIncomplete)});
}

TEST_F(TextImportTest, ReplacedCharactersAreCountedInTheResult) {
  CDelimitedImporter reader(options_, ',');
  ASSERT_TRUE(Import(reader, "First,Last\r\n\xE4\xB8\xAD,\xF0\x9F\x98\x80\r\n"));
  EXPECT_EQ(Field(0, kFieldFirstName), "?");
  reader.SetImportedCount(1);
  reader.ReportResult();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  EXPECT_EQ(prompts_.shown[0], Message(kMsgImported, {"1"}) + "\n\n" + Message(kMsgCharactersReplaced, {"2"}));
}

TEST_F(TextImportTest, TheResultSaysWhenImportedAddressesMayBeHidden) {
  CDelimitedImporter reader(options_, ',');
  reader.SetImportedCount(7);
  reader.SetHidden(true);
  reader.ReportResult();
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportedHidden, {"7"})});
}

TEST_F(TextImportTest, ConfirmationNamesBothFiles) {
  CDelimitedImporter reader(options_, ',');
  reader.Attach(&doc_);
  EXPECT_TRUE(reader.ConfirmImport("/tmp/in.csv"));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgConfirmImport, {"/tmp/in.csv", path_})});
}

TEST_F(TextImportTest, TwoColumnsOfOneNameMapTheFirst) {
  ASSERT_TRUE(ImportCsv("First,First,Last\r\nAnn,Bea,Lee\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
}

}  // namespace
