/*
 * Runs the delimited and mail-merge text importers over inline bytes and checks the fields, the
 * column names offered for matching and the messages shown. ImportFile opens a reader on the bytes
 * and collects the records, and its result says only whether the file opened. A bad header
 * therefore makes it false, while a bad record later on leaves it true and shows in the message
 * and in the records that are absent. The import helpers do not empty the record list, so tests
 * that import more than once clear it themselves.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/MailMergeImporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

// A file (or line) not in the format and the message it gives.
struct RefusedCase {
  const char* name;
  std::string bytes;
  int message;
};

class TextImportTest : public BookFixture {
 protected:
  bool Import(CImporter& reader, const std::string& bytes) { return ImportFile(reader, bytes, records_); }
  bool ImportCsv(const std::string& bytes, char delimiter = ',') {
    CDelimitedImporter reader(options_, delimiter);
    const bool opened = Import(reader, bytes);
    // Read before the reader goes out of scope, so a test can check the count after the import has
    // returned.
    replaced_ = reader.GetReplacedCount();
    return opened;
  }
  bool ImportMailMerge(const std::string& bytes) {
    CMailMergeImporter reader(options_);
    return Import(reader, bytes);
  }
  std::string Field(size_t record, int fieldId) const { return records_.at(record).Field(fieldId); }
  // Each case's bytes, given to import, show the case's message alone; import
  // gives what ImportFile gives.
  template <class Import>
  void ExpectEach(const std::vector<RefusedCase>& cases, bool opens, Import import) {
    // Prompts and records are both emptied for each case, so the one message expected can only
    // come from this case. Import here is the type of the callable and hides the method of that
    // name.
    for (const RefusedCase& c : cases) {
      prompts_.shown.clear();
      records_.clear();
      EXPECT_EQ(import(c.bytes), opens) << c.name;
      EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(c.message)}) << c.name;
    }
  }

  NotedPrompts prompts_;
  // The column names the test files may use and the field each one leads to. The names a file's
  // heading offers are noted in matcher_.offered, and setting matcher_.cancel stands for a user
  // who gives up the matching.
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

// Quotes only have a meaning at the start of a value. In "Acme "Best", Inc." the second quote
// closes the value and Best" is added as plain text, so the comma after it separates: the field is
// Acme Best" and the rest falls into a column without a name. A short row leaves its missing
// fields empty rather than keeping those of the row before. Text is stored as Windows-1252, so the
// UTF-8 bytes C3 A9 become E9, and bytes that are not UTF-8 are kept.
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
      {"blanks inside quotes", "First,Last,Org\r\n\" Ann \",\"\t Lee\"\t,  \" Springfield \"  \r\n",
       {{" Ann ", "\t Lee", " Springfield "}}},
      {"text after a closing quote", "First,Last,Org\r\n\"Bud\" Smith,Lee,\"Acme \"Best\", Inc.\"\r\nBo,Ng,B\r\n",
       {{"Bud Smith", "Lee", "Acme Best\""}, {"Bo", "Ng", "B"}}},
      {"quoted line break then text", "First,Last,Org\r\n\"Ann\"\"\" x ,\"Lee\r\n\"Jr ,A\r\n",
       {{"Ann\" x", "Lee\r\nJr", "A"}}},
      {"rows of changing widths and quoting", "First,Last,Org\r\n\"Ann\",\"Lee\",\"Acme\",x\r\nBo\",Ng\r\nCy,Ox,\"Q, R\"\r\n",
       {{"Ann", "Lee", "Acme"}, {"Bo", "Ng", ""}, {"Cy", "Ox", "Q, R"}}},
  };
  for (const CsvCase& c : cases) {
    records_.clear();
    ASSERT_TRUE(ImportCsv(c.bytes)) << c.name;
    // A case without expected records, here the UTF-16 one, only checks that the file opens; its
    // fields are checked in the next test.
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
  // The length is given because the text holds zero bytes, at which a plain literal would end. It
  // is 2 for the mark, 24 for the heading and its line break and 6 for the three characters of the
  // record, 32 in all.
  const std::string little("\xFF\xFE" "F\0i\0r\0s\0t\0,\0L\0a\0s\0t\0\r\0\n\0\xE9\0,\0\x3B\x04", 32);
  const std::string big("\xFE\xFF" "\0F\0i\0r\0s\0t\0,\0L\0a\0s\0t\0\r\0\n\0\xE9\0,\x04\x3B", 32);
  for (const std::string& bytes : {little, big}) {
    records_.clear();
    ASSERT_TRUE(ImportCsv(bytes));
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(Field(0, kFieldFirstName), "\xE9");
    // A Cyrillic letter has no Windows-1252 byte.
    EXPECT_EQ(Field(0, kFieldLastName), "?");
    // Only the Cyrillic letter is counted. The 0xE9 has its place in Windows-1252 and is carried
    // over as it is.
    EXPECT_EQ(replaced_, 1);
  }
}

// Inside quotes a line break is part of the value, and each of the three kinds is stored as
// "\r\n". The record goes on to Lee after the closing quote, and Bo starts the next one.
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
  // The note keeps what fits in its array less one byte for the terminating zero. The rest of the
  // long line is dropped and must not turn up as a record of its own.
  EXPECT_EQ(Field(0, kFieldNote), note.substr(0, sizeof AddrRecImage::note - 1));
  EXPECT_EQ(Field(1, kFieldFirstName), "Bo");
}

// 60 letters come to 39 in the first name, and "XYZ" to the single letter X in the middle initial.
// The heading's 70 letters are cut to 59 before the name is offered for matching.
TEST_F(TextImportTest, ValuesAreCutToTheirFieldAndNamesToFiftyNineCharacters) {
  const std::string longName(70, 'c');
  ASSERT_TRUE(ImportCsv("First,MI," + longName + "\r\n" + std::string(60, 'f') + ",XYZ,1\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldFirstName), std::string(39, 'f'));
  EXPECT_EQ(Field(0, kFieldMiddleInitial), "X");
  ASSERT_EQ(matcher_.offered.size(), 3u);
  EXPECT_EQ(matcher_.offered[2], longName.substr(0, 59));
}

// The names count from c0, so the hundredth is c99 and the other twenty are never offered. The
// limit is reported but does not stop the import: the file still opens.
TEST_F(TextImportTest, TheHundredthNameEndsTheHeading) {
  std::string header;
  for (int k = 0; k < 120; ++k) header += "c" + std::to_string(k) + ",";
  ASSERT_TRUE(ImportCsv(header + "\r\na,b\r\n"));
  EXPECT_EQ(matcher_.offered.size(), 100u);
  EXPECT_EQ(matcher_.offered.back(), "c99");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgHeadingLimit)});
}

// With a tab as the delimiter the comma in "Acme, Inc." needs no quotes to stay in its value.
TEST_F(TextImportTest, TabTextSplitsAtTabsOnly) {
  ASSERT_TRUE(ImportCsv("First\tLast\tOrg\r\nAnn\tLee\tAcme, Inc.\r\n", '\t'));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldOrganization), "Acme, Inc.");
}

// The file has no columns for the labels, so "Boat" and "Cabin" have to be filled in by the import
// itself. The date is read month first: 4/5/1990 is the fifth of April.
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

// Blank lines are skipped, so a file of nothing else ends up like an empty one and gives the
// incomplete message. A heading that is there but has no delimiter, or an open quote, gives the
// format message.
TEST_F(TextImportTest, FilesNotInTheFormatAreRefused) {
  const std::vector<RefusedCase> cases = {
      {"empty file", "", kMsgImportIncomplete},
      {"only blank lines", "\r\n\r\n", kMsgImportIncomplete},
      {"header without delimiter", "First\r\nAnn\r\n", kMsgImportFormat},
      {"header with a quote that never closes", "First,\"Last\r\nAnn,Lee\r\n", kMsgImportFormat},
  };
  ExpectEach(cases, false, [this](const std::string& bytes) { return ImportCsv(bytes); });
}

// The records before the one not in the format are read; it and the rest
// are not.
TEST_F(TextImportTest, ARecordNotInTheFormatEndsTheImport) {
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no delimiter", "First,Last\r\nAnn,Lee\r\nbroken\r\nBo,Ng\r\n"},
      {"a quote that never closes", "First,Last\r\nAnn,Lee\r\nBo,\"Ng\r\nCy,Po\r\n"},
      {"a quote that closes at the end only", "First,Last\r\nAnn,Lee\r\nBo,\"Ng\r\nCy,Po\"\"\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    records_.clear();
    prompts_.shown.clear();
    // The reader is made here and not through ImportCsv because HasFailed has to be asked after
    // the import. The open succeeds, so that flag and the message are what tell a broken file from
    // one that simply ended.
    CDelimitedImporter reader(options_, ',');
    ASSERT_TRUE(Import(reader, bytes));
    ASSERT_EQ(records_.size(), 1u);
    EXPECT_EQ(Field(0, kFieldLastName), "Lee");
    EXPECT_TRUE(reader.HasFailed());
    EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportFormat)});
  }
}

// Giving up the matching counts as a failed open, and the user sees the same message as for an
// incomplete file.
TEST_F(TextImportTest, CancelInTheMatchingEndsTheOpen) {
  matcher_.cancel = true;
  EXPECT_FALSE(ImportCsv("First,Last\r\nAnn,Lee\r\n"));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportIncomplete)});
}

TEST_F(TextImportTest, AMissingFileCannotBeOpened) {
  CDelimitedImporter reader(options_, ',');
  // ImportFile takes bytes, so a path with no file behind it needs the calls made by hand: Init,
  // then Attach, then Open.
  reader.Init();
  reader.Attach(&doc_);
  EXPECT_FALSE(reader.Open(home_.Path("none.txt")));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportUnopenable)});
}

// Values run from an opening quote to the next quote, comma and quote; the
// last quote of the line ends the last value. Quotes inside values are not
// doubled, blanks inside the quotes are trimmed (every value is quoted),
// empty values are skipped and a note's pairs of carriage returns become
// line breaks.
TEST_F(TextImportTest, MailMergeValuesRunToTheNextSeparator) {
  ASSERT_TRUE(ImportMailMerge(
      "\"First\",\"Last\",\"Org\",\"Note\",\"City\"\r\n"
      "\"Ann\",\"\",\"Acme, Inc.\",\"one\r\rtwo\",\"\"\r\n"
      "\"Bo \"B\"\",\"Ng\",\"Acme \"Best\", Inc.\",\"\",\" Springfield \"\r\n"
      "\"Cy\",\"\",\"\"Q\"\",\"\",\"Oslo\" and so on\r\n"
      "  \"Di\",\"\",\"x\"\"\", \"y\"\r\n"));
  // The order of these fields is that of the columns in the expected rows below, which are
  // compared by position.
  const int fields[] = {kFieldFirstName, kFieldLastName, kFieldOrganization, kFieldNote, kFieldCity};
  // In Bo's line the quote after Best is followed by a comma and a blank, not by a comma and a
  // quote, so the value runs on to Inc. In Cy's line the last quote ends Oslo and the text after
  // it is dropped. Blanks before the first quote, as in Di's line, are passed over.
  const std::vector<std::vector<std::string>> expected = {
      {"Ann", "", "Acme, Inc.", "one\r\ntwo", ""},
      {"Bo \"B\"", "Ng", "Acme \"Best\", Inc.", "", "Springfield"},
      {"Cy", "", "\"Q\"", "", "Oslo"},
      // A comma and a blank between quotes separate nothing.
      {"Di", "", "x\"\"\", \"y", "", ""},
  };
  ASSERT_EQ(records_.size(), expected.size());
  for (size_t r = 0; r < expected.size(); ++r)
    for (size_t f = 0; f < std::size(fields); ++f) EXPECT_EQ(Field(r, fields[f]), expected[r][f]) << r << "," << f;
  EXPECT_TRUE(prompts_.shown.empty());
}

// A header not in the format is refused; a line not in the format ends the
// import after the records before it.
TEST_F(TextImportTest, MailMergeLinesWithoutQuotesAreRefused) {
  const std::vector<RefusedCase> headers = {
      {"no quote", "First,Last\r\n", kMsgImportFormat},
      {"one quote", "\"First,Last\r\n", kMsgImportFormat},
  };
  ExpectEach(headers, false, [this](const std::string& bytes) { return ImportMailMerge(bytes); });
  const std::vector<RefusedCase> lines = {
      {"no quote", "Bo,Ng", kMsgImportIncomplete},
      {"one quote", "\"Bo,Ng", kMsgImportFormat},
  };
  ExpectEach(lines, true, [this](const std::string& line) {
    // The line under test stands between two good records. One record in the result means that Ann
    // was kept and that Cy, after the bad line, was not read.
    const bool opened = ImportMailMerge("\"First\",\"Last\"\r\n\"Ann\",\"Lee\"\r\n" + line + "\r\n\"Cy\",\"Po\"\r\n");
    EXPECT_EQ(records_.size(), 1u) << line;
    return opened;
  });
}

TEST_F(TextImportTest, ReplacedCharactersAreCountedInTheResult) {
  CDelimitedImporter reader(options_, ',');
  // One Chinese character of three bytes and one emoji of four. Each counts once, by character and
  // not by byte, which gives the 2 in the report.
  ASSERT_TRUE(Import(reader, "First,Last\r\n\xE4\xB8\xAD,\xF0\x9F\x98\x80\r\n"));
  EXPECT_EQ(Field(0, kFieldFirstName), "?");
  // The count is set by hand, as the import helper only reads the records. ReportResult puts both
  // messages into one prompt with an empty line between them, so a single prompt is expected.
  reader.SetImportedCount(1);
  reader.ReportResult();
  ASSERT_EQ(prompts_.shown.size(), 1u);
  EXPECT_EQ(prompts_.shown[0], Message(kMsgImported, {"1"}) + "\n\n" + Message(kMsgCharactersReplaced, {"2"}));
}

// No file is read: the report is made from the count and the hidden flag alone. With the flag set,
// one message replaces the plain one and carries the same count.
TEST_F(TextImportTest, TheResultSaysWhenImportedAddressesMayBeHidden) {
  CDelimitedImporter reader(options_, ',');
  reader.SetImportedCount(7);
  reader.SetHidden(true);
  reader.ReportResult();
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgImportedHidden, {"7"})});
}

TEST_F(TextImportTest, ConfirmationNamesBothFiles) {
  CDelimitedImporter reader(options_, ',');
  // Attached first, because the message names the open book's path beside the file to be imported.
  reader.Attach(&doc_);
  EXPECT_TRUE(reader.ConfirmImport("/tmp/in.csv"));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgConfirmImport, {"/tmp/in.csv", path_})});
}

// The first of two equal names takes the field. The second column must not overwrite it, or Bea
// would replace Ann.
TEST_F(TextImportTest, TwoColumnsOfOneNameMapTheFirst) {
  ASSERT_TRUE(ImportCsv("First,First,Last\r\nAnn,Bea,Lee\r\n"));
  ASSERT_EQ(records_.size(), 1u);
  EXPECT_EQ(Field(0, kFieldFirstName), "Ann");
}

}  // namespace
