/*
 * Exports addresses of a temporary book and compares the written files byte by byte, along with
 * the messages shown. Most tests go through CExportRun, which takes a writer or a format name, a
 * path and a list of address ids; some drive CExportWriterSet directly with Open, WriteHeader,
 * WriteRecord and Close. SetUp adds two addresses whose values hold quotes, a comma, a line break
 * and a non-ASCII letter, the cases in which the formats differ. The message boxes are answered
 * yes by default, so a test may export to the same path again. The last test reads exports back
 * through the importers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/ExportWriterSet.h"
#include "exchange/io/MailMergeExporter.h"
#include "exchange/io/MailMergeImporter.h"
#include "exchange/io/PhoneTreeExporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"

namespace {

// Include flags of the standard order for these field ids.
struct Flags {
  // Starts as all zeros, and an id sets every place it has in ImportFieldOrder. The order of the
  // ids in the braces is therefore lost: columns come out in the standard order.
  int32_t values[kExchangeOrderSize] = {};
  explicit Flags(std::initializer_list<int> fieldIds) {
    for (int id : fieldIds)
      for (int k = 0; k < kExchangeFieldCount; ++k)
        if (ImportFieldOrder[k] == id) values[k] = 1;
  }
};

class ExportWritersTest : public BookFixture {
 protected:
  void SetUp() override {
    // The base opens the book first, since Add needs a database that takes records.
    BookFixture::SetUp();
    // The organization holds both quotes and a comma, the note a line break, and the work number
    // ends in the T mark that the phone tree export looks for.
    ann_ = Add({{kFieldFirstName, "Ann"},
                {kFieldLastName, "Lee"},
                {kFieldOrganization, "Acme \"Best\", Inc."},
                {kFieldNote, "one\r\ntwo"},
                {kFieldWorkPhone, "(555) 123-4567 T"},
                {kFieldHomePhone, "555-9876"}});
    bo_ = Add({{kFieldFirstName, "Bo"}, {kFieldLastName, "Ng"}, {kFieldCity, "K\xF6ln"}});
    out_ = home_.Path("out.txt");
  }

  void MailMerge(std::initializer_list<int> fields, const std::vector<int32_t>& rows) {
    CMailMergeExporter writer;
    // This temporary Flags ends with the statement, before RunExport starts; the one in Text lives
    // until ExportText returns.
    writer.SetFieldFlags(Flags(fields).values, kExchangeOrderSize);
    CExportRun(doc_).RunExport(writer, out_, rows);
  }
  void Text(const char* format, std::initializer_list<int> fields, const std::vector<int32_t>& rows) {
    CExportRun(doc_).ExportText(format, out_, rows, Flags(fields).values);
  }
  bool OutExists() const { return std::filesystem::exists(out_); }
  // No temporary file is left in the folder.
  void ExpectNoLeftovers() const {
    // Looks at the top level of the home folder only, which is where out_ lies.
    for (const auto& entry : std::filesystem::directory_iterator(home_.Root()))
      EXPECT_EQ(entry.path().filename().string().find(".TMP"), std::string::npos) << entry.path();
  }

  NotedPrompts prompts_;
  int32_t ann_ = 0;
  int32_t bo_ = 0;
  std::string out_;
};

// Quotes inside values are written as they are.
TEST_F(ExportWritersTest, MailMergeQuotesEveryValueAndKeepsANoteOnOneLine) {
  MailMerge({kFieldFirstName, kFieldLastName, kFieldOrganization, kFieldNote}, {ann_, bo_});
  // The note's \r\n comes out as \r\r: the line feed is replaced, so each record keeps to a single
  // \n.
  EXPECT_EQ(ReadBytes(out_),
            "\"First_Name\",\"Last_Name\",\"Organization\",\"Exp_Note\"\r\n"
            "\"Ann\",\"Lee\",\"Acme \"Best\", Inc.\",\"one\r\rtwo\"\r\n"
            "\"Bo\",\"Ng\",\"\",\"\"\r\n");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExported, {"2"})});
  // Each BeginBusy adds one and each EndBusy takes one away, so 0 means that they were paired.
  EXPECT_EQ(prompts_.busy, 0);
}

TEST_F(ExportWritersTest, TheQuorvelLayoutHasTwelveColumnsAndAnEmptyThirteenth) {
  CMailMergeExporter writer;
  // The layout picks the columns itself, so no field flags are set. Bo has no organization or
  // address, which leaves quoted empty values in their places, and the thirteenth column has an
  // empty heading too.
  writer.SetMembershipPlusLayout();
  CExportRun(doc_).RunExport(writer, out_, {bo_});
  EXPECT_EQ(ReadBytes(out_),
            "\"Organization\",\"First_Name\",\"Last_Name\",\"Primary_Address\",\"Address_2\",\"City\","
            "\"State_or_Prov\",\"Postal_Code\",\"Country\",\"Work_Phone\",\"Home_Phone\",\"Fax\",\"\"\r\n"
            "\"\",\"Bo\",\"Ng\",\"\",\"\",\"K\xC3\xB6ln\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(ExportWritersTest, PhoneTreeListsTheMarkedOrLastNumber) {
  CPhoneTreeExporter writer;
  // Without a T mark the later of the two numbers, the home number, is listed. Ann's marked work
  // number wins over her home number and loses the mark, and an address without numbers still gets
  // its line.
  const int32_t plain = Add({{kFieldLastName, "Po"}, {kFieldWorkPhone, "(555) 123-4567"}, {kFieldHomePhone, "555-9876"}});
  const int32_t none = Add({{kFieldLastName, "Qu"}});
  CExportRun(doc_).RunExport(writer, out_, {ann_, plain, none});
  EXPECT_EQ(ReadBytes(out_),
            "\"Lee\",\"Ann\",\"(555) 123-4567\"\r\n"
            "\"Po\",\"\",\"555-9876\"\r\n"
            "\"Qu\",\"\",\"\"\r\n");
}

TEST_F(ExportWritersTest, DelimitedTextQuotesOnlyWhatNeedsIt) {
  Text("Comma Delimited", {kFieldFirstName, kFieldTitle, kFieldOrganization, kFieldCity}, {ann_, bo_});
  // A heading is quoted by the same rule as a value: the title caption holds commas. Quotes inside
  // a value are doubled here, unlike in the mail merge file.
  EXPECT_EQ(ReadBytes(out_),
            "Name - First,\"Title - Ms., Mr., etc.\",Name - Organization,Primary Address - City\r\n"
            "Ann,,\"Acme \"\"Best\"\", Inc.\",\r\n"
            "Bo,,,K\xC3\xB6ln\r\n");
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{CExportRun::kTextExportDone});

  // The file of the first export is still there, so this one is written only because prompts_
  // answers yes to the overwrite question.
  Text("Tab Delimited", {kFieldFirstName, kFieldOrganization}, {ann_});
  EXPECT_EQ(ReadBytes(out_), "Name - First\tName - Organization\r\nAnn\t\"Acme \"\"Best\"\", Inc.\"\r\n");
}

TEST_F(ExportWritersTest, FixedWidthColumnsAreEightyWide) {
  Text("Fixed Width", {kFieldFirstName, kFieldLastName}, {ann_});
  // "Name - First" has 12 characters and gets 68 blanks, "Ann" has 3 and gets 77. The last column
  // is not padded.
  EXPECT_EQ(ReadBytes(out_), "Name - First" + std::string(68, ' ') + "Name - Last\r\n" + "Ann" +
                                 std::string(77, ' ') + "Lee\r\n");
}

// Text goes out in UTF-8; fixed-width columns are counted in characters.
TEST_F(ExportWritersTest, TextExportsAreWrittenInUtf8) {
  // The literal is split after \xDF because the e that follows is a hex digit and would be read as
  // part of the escape.
  const int32_t street = Add({{kFieldFirstName, "J\xFCrgen"}, {kFieldAddressLine1, "K\xE4rntner Stra\xDF" "e 1"}});
  const std::string line = "K\xC3\xA4rntner Stra\xC3\x9F" "e 1";
  struct Case {
    const char* format;
    std::string record;
  };
  const std::vector<Case> cases = {
      {"Comma Delimited", "J\xC3\xBCrgen," + line},
      {"Tab Delimited", "J\xC3\xBCrgen\t" + line},
      {"Fixed Width", "J\xC3\xBCrgen" + std::string(74, ' ') + line},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    Text(c.format, {kFieldFirstName, kFieldAddressLine1}, {street});
    const std::string bytes = ReadBytes(out_);
    // Compares what follows the heading line, whose form other tests check.
    EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2), c.record + "\r\n");
  }
  MailMerge({kFieldFirstName, kFieldAddressLine1}, {street});
  EXPECT_EQ(ReadBytes(out_), "\"First_Name\",\"Primary_Address\"\r\n\"J\xC3\xBCrgen\",\"" + line + "\"\r\n");
}

TEST_F(ExportWritersTest, QuotedCommaLinesQuoteEveryItem) {
  CExportWriterSet writers;
  ASSERT_TRUE(writers.Open(kExportQuotedComma, out_));
  // The header is a run of width and caption pairs, each item ended by \x01. The blank caption of
  // the second pair is written as an empty one.
  ASSERT_TRUE(writers.WriteHeader("5\x01" "A\x01" "5\x01" " \x01", true));
  // The leading blanks of the second value are dropped, so "  z" is written as "z".
  ASSERT_TRUE(writers.WriteRecord("x\"y\x01  z\x01"));
  ASSERT_TRUE(writers.Close());
  EXPECT_EQ(ReadBytes(out_), "\"A\",\"\"\r\n\"x\"\"y\",\"z\"\r\n");
  CExportWriterSet reserved;
  EXPECT_FALSE(reserved.Open(kExportReserved3773, out_));
  EXPECT_FALSE(reserved.Open(kExportCommaDelimited - 1, out_));
}

// Records written one after another through one file: a long record, then
// shorter ones, then one with fewer values than columns; values with leading
// blanks, quotes at either end, the delimiters, line breaks and
// Windows-1252 letters.
TEST_F(ExportWritersTest, EachRecordLineHoldsOnlyItsOwnValues) {
  // Each value ends with \x01. The first record is the longest, so anything left over from it
  // would show up in the lines after it. The third has one value for four columns, and the other
  // three are written empty.
  const std::vector<std::string> records = {
      "  \"Quoted\" start\x01" "a,b\tc\x01" "line\r\nbreak\x01" "end \"\"\x01",
      "K\xF6ln\x01" " \x01" "\x80uro\x01" "x\x01",
      "solo\x01",
  };
  struct Case {
    int format;
    std::string expected;
  };
  // The header below sets the widths 5, 3, 5 and 1, which count only for the fixed-width case.
  // There a longer value is neither cut nor padded, so the first record's values run together.
  // "solo" gets 1 blank to fill its column and 3 + 5 for the next two, 9 in all; the last column
  // adds none.
  const std::vector<Case> cases = {
      {kExportCommaDelimited,
       "A,B,C,D\r\n\"\"\"Quoted\"\" start\",\"a,b\tc\",\"line\r\nbreak\",\"end \"\"\"\"\"\r\n"
       "K\xC3\xB6ln,,\xE2\x82\xACuro,x\r\nsolo,,,\r\n"},
      {kExportTabDelimited,
       "A\tB\tC\tD\r\n\"\"\"Quoted\"\" start\"\t\"a,b\tc\"\t\"line\r\nbreak\"\t\"end \"\"\"\"\"\r\n"
       "K\xC3\xB6ln\t\t\xE2\x82\xACuro\tx\r\nsolo\t\t\t\r\n"},
      {kExportQuotedComma,
       "\"A\",\"B\",\"C\",\"D\"\r\n\"\"\"Quoted\"\" start\",\"a,b\tc\",\"line\r\nbreak\",\"end \"\"\"\"\"\r\n"
       "\"K\xC3\xB6ln\",\"\",\"\xE2\x82\xACuro\",\"x\"\r\n\"solo\",\"\",\"\",\"\"\r\n"},
      {kExportFixedWidth,
       "A    B  C    D\r\n\"Quoted\" starta,b\tcline\r\nbreakend \"\"\r\n"
       "K\xC3\xB6ln    \xE2\x82\xACuro x\r\nsolo" + std::string(9, ' ') + "\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    CExportWriterSet writers;
    ASSERT_TRUE(writers.Open(c.format, out_));
    ASSERT_TRUE(writers.WriteHeader("5\x01" "A\x01" "3\x01" "B\x01" "5\x01" "C\x01" "1\x01" "D\x01", true));
    for (const std::string& record : records) ASSERT_TRUE(writers.WriteRecord(record));
    ASSERT_TRUE(writers.Close());
    EXPECT_EQ(ReadBytes(out_), c.expected);
  }
}

// Every export holds the user's addresses: a new file is readable by the
// user alone, even under a umask that keeps nothing private.
TEST_F(ExportWritersTest, ANewExportIsTheUsersAloneWhateverTheUmask) {
  const std::vector<std::function<void()>> exports = {
      [&] { MailMerge({kFieldFirstName}, {ann_}); },
      [&] { Text("Comma Delimited", {kFieldFirstName}, {ann_}); },
  };
  for (size_t run = 0; run < exports.size(); ++run) {
    SCOPED_TRACE(run);
    // The file of the previous run has to go, or the second export would replace a file and not
    // make a new one.
    std::filesystem::remove(out_);
    // With a umask of 0 the system takes no permission bits away, so 0600 can only come from the
    // export itself. The umask belongs to the whole process and is put back before any assertion
    // can leave the test.
    const mode_t umask = ::umask(0);
    exports[run]();
    ::umask(umask);
    struct stat info {};
    ASSERT_EQ(::stat(out_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
  }
}

TEST_F(ExportWritersTest, AnUnmatchedPairIsRefused) {
  CExportWriterSet writers;
  ASSERT_TRUE(writers.Open(kExportCommaDelimited, out_));
  // Three items make one pair and a width without its caption.
  EXPECT_FALSE(writers.WriteHeader("80\x01" "A\x01" "80\x01", true));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{"Unmatched #,String pair!"});
  // Abandon ends the export without keeping a file, where Close would finish it.
  writers.Abandon();
  EXPECT_FALSE(OutExists());
}

TEST_F(ExportWritersTest, AStoppedExportSaysHowFarItCameAndLeavesNoFile) {
  const int32_t gone = Add({{kFieldLastName, "Gone"}});
  // DeleteRecord works on the current record, so the address is made current first. Its id stays
  // in gone and no longer leads to a record.
  ASSERT_TRUE(db_.GotoRecord(gone));
  ASSERT_TRUE(db_.DeleteRecord());
  // The fourth id stops the run: 3 of 5 rows were written, an id listed twice counts twice, and
  // the row after the missing one is not tried.
  MailMerge({kFieldFirstName}, {ann_, bo_, ann_, gone, bo_});
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExportIncomplete, {"3", "5"})});
  EXPECT_FALSE(OutExists());

  prompts_.shown.clear();
  Text("Comma Delimited", {kFieldFirstName}, {ann_, gone});
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExportIncomplete, {"1", "2"})});
  EXPECT_FALSE(OutExists());
  ExpectNoLeftovers();
}

TEST_F(ExportWritersTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  WriteBytes(out_, "keep");
  {
    // Takes the place of prompts_ until the block ends, when its destructor puts prompts_ back;
    // the last export is therefore answered yes.
    NotedPrompts no(wxNO);
    MailMerge({kFieldFirstName}, {ann_});
    EXPECT_EQ(no.shown, std::vector<std::string>{Message(kMsgExportOverwrite)});
    Text("Comma Delimited", {kFieldFirstName}, {ann_});
    EXPECT_EQ(no.shown.back(), "File already exists.  Overwrite?");
  }
  EXPECT_EQ(ReadBytes(out_), "keep");
  MailMerge({kFieldFirstName}, {ann_});
  EXPECT_EQ(ReadBytes(out_), "\"First_Name\"\r\n\"Ann\"\r\n");
}

TEST_F(ExportWritersTest, WhatIsNoPlainFileIsNotReplaced) {
  // A folder stands at the path, so the overwrite question comes first, is answered yes, and only
  // then is the export refused.
  std::filesystem::create_directory(out_);
  MailMerge({kFieldFirstName}, {ann_});
  EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Message(kMsgExportOverwrite), Message(kMsgExportReadOnly)}));
  prompts_.shown.clear();
  Text("Comma Delimited", {kFieldFirstName}, {ann_});
  EXPECT_EQ(prompts_.shown.back(), "File is Read Only, Hidden, or System!");
  EXPECT_TRUE(std::filesystem::is_directory(out_));
}

TEST_F(ExportWritersTest, AFolderThatTakesNoFileGivesTheInvalidPathMessage) {
  // The folder does not exist, so neither does the file, and no overwrite question comes before
  // the message.
  out_ = home_.Path("no-such-folder/out.mmf");
  MailMerge({kFieldFirstName}, {ann_});
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgBadExportPath)});
  prompts_.shown.clear();
  Text("Comma Delimited", {kFieldFirstName}, {ann_});
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{"Unable to create file!"});
}

TEST_F(ExportWritersTest, TheWordMergeFileIsReplacedWithoutAQuestionAndExplained) {
  out_ = home_.Path(CMailMergeExporter::kWordMergeFile);
  WriteBytes(out_, "old");
  MailMerge({kFieldFirstName}, {ann_});
  // The steps are the only message: neither the overwrite question nor the count of exported
  // addresses is shown.
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgWordMergeSteps)});
  EXPECT_EQ(ReadBytes(out_), "\"First_Name\"\r\n\"Ann\"\r\n");
}

TEST_F(ExportWritersTest, MailMergeFilesForTheCardProgram) {
  ASSERT_NE(db_.AddGroup("Family"), false);
  const int group = db_.FindGroup("Family");
  ASSERT_TRUE(db_.GotoRecord(bo_));
  // Changes the current record in memory; UpdateRecord has to store it before the group export can
  // find Bo.
  db_.SetGroupMember(group, true);
  ASSERT_TRUE(db_.UpdateRecord());
  char folder[4096] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  // The parts are joined without a separator, so the folder has to end with one.
  const std::string file = std::string(folder) + "events.mmf";
  CExportRun run(doc_);

  // Counts the heading line and one line for each address, so an export of n addresses gives n +
  // 1.
  const auto lines = [&] {
    const std::string bytes = ReadBytes(file);
    return std::count(bytes.begin(), bytes.end(), '\n');
  };
  // The group was added as "Family": the name is found whatever its case, and the \r that ends it
  // is not part of it.
  ASSERT_TRUE(run.ExportMailMergeFile("FAMILY\r", "events.mmf", false, CExportRun::kMailMergeGroup));
  EXPECT_EQ(lines(), 2);
  EXPECT_NE(ReadBytes(file).find("\"Bo\""), std::string::npos);
  // An unknown group is no failure; the file is written with its heading line alone.
  ASSERT_TRUE(run.ExportMailMergeFile("Nobody\r", "events.mmf", false, CExportRun::kMailMergeGroup));
  EXPECT_EQ(lines(), 1);
  ASSERT_TRUE(run.ExportMailMergeFile("", "events.mmf", true, 0));
  EXPECT_EQ(lines(), 3);
  // Names and ids alternate. Only Ann's pair adds a line to the heading: 999999 leads to no
  // address, and the last name and id, parted by a lone \r, add none.
  const std::string pairs = "Ann Lee\r\n" + std::to_string(ann_) + "\r\nLost\r\n999999\r\nBo\r" + std::to_string(bo_);
  ASSERT_TRUE(run.ExportMailMergeFile(pairs, "events.mmf", false, 0));
  EXPECT_EQ(lines(), 2);
  EXPECT_NE(ReadBytes(file).find("\"Ann\""), std::string::npos);
  // The later exports replaced the file of the one before, and still no question or report was
  // shown.
  EXPECT_TRUE(prompts_.shown.empty());
}

// A file the card program would read that cannot be written is no success.
TEST_F(ExportWritersTest, AMailMergeFileThatDoesNotOpenIsNoSuccess) {
  char folder[4096] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  // Makes a folder of the file's own name and puts another one inside, so it is not empty and a
  // plain remove or rename cannot clear it away.
  std::filesystem::create_directories(std::string(folder) + "events.mmf/kept");
  EXPECT_FALSE(CExportRun(doc_).ExportMailMergeFile("", "events.mmf", true, 0));
  EXPECT_TRUE(std::filesystem::is_directory(std::string(folder) + "events.mmf"));
}

TEST_F(ExportWritersTest, MailMergeAndCommaDelimitedTextReadBackAsWritten) {
  const std::initializer_list<int> fields = {kFieldFirstName, kFieldLastName, kFieldOrganization, kFieldCity};
  for (const bool mailMerge : {true, false}) {
    if (mailMerge)
      MailMerge(fields, {ann_, bo_});
    else
      Text("Comma Delimited", fields, {ann_, bo_});
    std::unique_ptr<CImporter> reader;
    if (mailMerge)
      reader = std::make_unique<CMailMergeImporter>(options_);
    else
      reader = std::make_unique<CDelimitedImporter>(options_, ',');
    // Each column is matched by its heading or caption, in order.
    ImportUi::ColumnMap map;
    map.fill(-1);
    // Knows no names, so it maps nothing while the file opens, and the map set afterwards decides
    // alone.
    NameMatcher matcher({});
    reader->Init();
    reader->Attach(&doc_);
    ASSERT_TRUE(reader->Open(out_));
    for (int k = 0, column = 0; k < kExchangeFieldCount; ++k)
      if (Flags(fields).values[k]) map[k] = static_cast<int16_t>(column++);
    reader->SetColumnMap(map);
    std::deque<BlankRecord> records(2);
    ASSERT_TRUE(reader->ReadRecord(&records[0].rec));
    ASSERT_TRUE(reader->ReadRecord(&records[1].rec));
    BlankRecord end;
    // The heading line was not handed out as a record, so the two addresses use up the file.
    EXPECT_FALSE(reader->ReadRecord(&end.rec));
    for (const int field : fields) {
      // The expected text comes from the book itself, so the letter in Bo's city has to survive
      // the way into UTF-8 and back to Windows-1252.
      ASSERT_TRUE(db_.GotoRecord(ann_));
      EXPECT_EQ(records[0].Field(field), std::string(GetFieldText(db_.GetCurrent(), field))) << field;
      ASSERT_TRUE(db_.GotoRecord(bo_));
      EXPECT_EQ(records[1].Field(field), std::string(GetFieldText(db_.GetCurrent(), field))) << field;
    }
  }
}

}  // namespace
