/*
 * Runs delimited and dBASE files through the whole import loop, then checks what lands in the
 * book, what the view is told and which messages appear in what order. A test hands bytes to the
 * fixture, which writes them to a file in the temporary home, imports it and keeps the new record
 * ids in added_. The test looks those ids up in db_ and compares the notes in prompts_ and view_.
 * A test that imports several times into one book clears both notes before each pass and counts
 * from the number of records already there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "exchange/io/DbfImporter.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ImportRun.h"
#include "exchange/io/ImportView.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/DbfTable.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/exchange/io/ImportRunFixture.h"

namespace {

class ImportRunTest : public ImportRunFixture {
 protected:
  void ImportCsv(const std::string& bytes) {
    CDelimitedImporter reader(options_, ',');
    Import(reader, bytes);
  }
  // Fills the book with count nameless addresses in one commit.
  void Fill(int count) {
    ASSERT_TRUE(db_.BeginBatch());
    for (int k = 0; k < count; ++k) Add({{kFieldCity, "Oslo"}});
    ASSERT_TRUE(db_.CommitBatch());
  }
  using ImportRunFixture::Confirmation;
  // Hides the fixture's version without arguments and names import.txt outright, so the expected
  // question does not depend on file_. The using-declaration keeps the version with two arguments
  // visible, which this one would otherwise hide too.
  std::string Confirmation() const { return Confirmation(home_.Path("import.txt"), path_); }
};

// The same addresses as UTF-8 (with and without a byte-order mark) and as
// Windows-1252, with quoted delimiters, a quoted line break and doubled
// quotes.
TEST_F(ImportRunTest, AddsEveryRowOfAQuotedFileInOneCommit) {
  struct Case {
    const char* name;
    std::string bytes;
  };
  const std::string header = "Last,First,Company,Note\r\n";
  // Starts with a comma because each case puts its own spelling of the last and first name in
  // front. The break inside the quotes belongs to the note, so these bytes hold two records, not
  // three.
  const std::string rows = ",\"Acme, Inc.\",\"says \"\"hi\"\"\r\nat noon\"\r\nNg,Bo,,\r\n";
  const std::vector<Case> cases = {
      {"UTF-8", header + "M\xC3\xBCller,J\xC3\xBCrgen" + rows},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + header + "M\xC3\xBCller,J\xC3\xBCrgen" + rows},
      {"Windows-1252", header + "M\xFCller,J\xFCrgen" + rows},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The book is not emptied between cases, so the last check counts from here: each pass must
    // leave exactly two more records.
    const int before = db_.GetRecordCount();
    view_.Reset();
    prompts_.shown.clear();
    ImportCsv(c.bytes);

    ASSERT_EQ(added_.size(), 2u);
    EXPECT_EQ(FieldOf(added_[0], kFieldLastName), "M\xFCller");
    EXPECT_EQ(FieldOf(added_[0], kFieldFirstName), "J\xFCrgen");
    EXPECT_EQ(FieldOf(added_[0], kFieldOrganization), "Acme, Inc.");
    // Reads the current record, which the FieldOf calls above have moved to added_[0]; it must
    // stay ahead of the lookups of added_[1].
    EXPECT_EQ(std::string(db_.GetCurrent()->note), "says \"hi\"\r\nat noon");
    EXPECT_EQ(FieldOf(added_[1], kFieldLastName), "Ng");
    EXPECT_EQ(FieldOf(added_[1], kFieldOrganization), "");
    EXPECT_EQ(view_.rows, added_);
    EXPECT_EQ(view_.announcements, 1);
    EXPECT_EQ(view_.endings, 1);
    EXPECT_EQ(view_.statusUpdates, 1);
    EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Confirmation(), Message(kMsgImported, {"2"})}));
    // Closes and reopens the book, so only what reached the disk is counted; the next case goes on
    // with the reopened book.
    EXPECT_EQ(DurableCount(), before + 2);
  }
}

TEST_F(ImportRunTest, AddedAddressesAreStampedAndLabelledAsTheAddCommandDoes) {
  // Lee's Changed column is empty and gets today's date, while Ng brings a date of its own.
  ImportCsv("Last,Changed\r\nLee,\r\nNg,1/2/99\r\n");
  std::string today;
  CABUtility::TodayText(today);
  ASSERT_EQ(added_.size(), 2u);
  EXPECT_EQ(FieldOf(added_[0], kFieldLastModified), today);
  EXPECT_EQ(std::string(db_.GetCurrent()->custom1Label), "Boat");
  // A date the file gives is kept.
  EXPECT_EQ(FieldOf(added_[1], kFieldLastModified), "1/2/99");
}

TEST_F(ImportRunTest, ANamelessRowGetsTheOrganisationNone) {
  // The second row's last name is only spaces and counts as no name, just like the empty one
  // before it. Lee has a name, so the organisation stays empty.
  ImportCsv("Last,City\r\n,Oslo\r\n  ,Rome\r\nLee,Bergen\r\n");
  ASSERT_EQ(added_.size(), 3u);
  EXPECT_EQ(FieldOf(added_[0], kFieldOrganization), "None");
  EXPECT_EQ(FieldOf(added_[0], kFieldCity), "Oslo");
  EXPECT_EQ(FieldOf(added_[1], kFieldOrganization), "None");
  EXPECT_EQ(FieldOf(added_[2], kFieldOrganization), "");
}

// The records before the one not in the format are added, in one commit,
// after the reader's message.
TEST_F(ImportRunTest, ARecordNotInTheFormatPartWayKeepsTheRecordsBeforeIt) {
  // In the first case the third record has no comma, and Po after it is not read either. In the
  // second the quote before Po never closes, so it takes in the rest of the file, Qu's line
  // included. Both leave Lee and Ng.
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no delimiter", "Last,First\r\nLee,Ann\r\nNg,Bo\r\nNo delimiter here\r\nPo,Cy\r\n"},
      {"a quote still open at the end", "Last,First\r\nLee,Ann\r\nNg,Bo\r\n\"Po,Cy\r\nQu,Di\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const int before = db_.GetRecordCount();
    view_.Reset();
    prompts_.shown.clear();
    ImportCsv(bytes);
    ASSERT_EQ(added_.size(), 2u);
    EXPECT_EQ(FieldOf(added_[0], kFieldLastName), "Lee");
    EXPECT_EQ(FieldOf(added_[1], kFieldLastName), "Ng");
    EXPECT_EQ(view_.rows, added_);
    EXPECT_EQ(view_.endings, 1);
    EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Confirmation(), Message(kMsgImportFormat),
                                                        Message(kMsgImported, {"2"})}));
    EXPECT_EQ(DurableCount(), before + 2);
  }
}

// Dates that do not parse are left empty: the date message once, and their
// number at the end.
TEST_F(ImportRunTest, DatesThatDoNotParseAreLeftEmptyAndCountedOnce) {
  std::string file = "Last,Date1,Date2\r\n";
  // Both dates fail in each of these 20 rows, which makes 40; the n/a in the row added below is
  // the 41st. That row's 4/5/1990 does parse, so its record shows that a good date survives beside
  // a bad one.
  for (int k = 0; k < 20; ++k) file += "Name" + std::to_string(k) + ",soon,13/45/99\r\n";
  file += "Last,4/5/1990,n/a\r\n";
  ImportCsv(file);
  ASSERT_EQ(added_.size(), 21u);
  EXPECT_EQ(prompts_.shown,
            (std::vector<std::string>{Confirmation(), Message(kMsgDateMonthFirst),
                                      Message(kMsgImported, {"21"}) + "\n\n" + Message(kMsgDatesLeftEmpty, {"41"})}));
  ASSERT_TRUE(db_.GotoRecord(added_[0]));
  const AddrRec& first = *db_.GetCurrent();
  EXPECT_EQ(int{first.event1Date.month} + int{first.event1Date.day} + int{first.event1Date.year}, 0);
  EXPECT_EQ(int{first.event2Date.month} + int{first.event2Date.day} + int{first.event2Date.year}, 0);
  ASSERT_TRUE(db_.GotoRecord(added_.back()));
  EXPECT_EQ(int{db_.GetCurrent()->event1Date.year}, 1990);
}

// 1,995 addresses and a file of 10: 7 fit, then the book's message and the
// import's, and the 7 are kept.
TEST_F(ImportRunTest, TheBooksLimitStopsTheImportAndKeepsWhatFitted) {
  // Leaves room for seven, so Name0 to Name6 go in and Name7 is the first that the full book turns
  // away.
  Fill(kMaxBookRecords - 7);
  std::string file = "Last,First\r\n";
  for (int k = 0; k < 10; ++k) file += "Name" + std::to_string(k) + ",A\r\n";
  ImportCsv(file);
  EXPECT_EQ(added_.size(), 7u);
  EXPECT_EQ(view_.endings, 1);
  EXPECT_EQ(view_.rows, added_);
  EXPECT_EQ(prompts_.shown, (std::vector<std::string>{Confirmation(), CExchangeMessages::Text(kMsgBookFull),
                                                      Message(kMsgImportIncomplete), Message(kMsgImported, {"7"})}));
  EXPECT_EQ(FieldOf(added_.back(), kFieldLastName), "Name6");
  EXPECT_EQ(DurableCount(), kMaxBookRecords);
}

TEST_F(ImportRunTest, RefusedTablesAndAnswersAddNothingAndReportNothing) {
  DbfTable unknown;
  unknown.version = 0x47;
  unknown.columns = {{"LAST", 'C', 10}};
  unknown.records = {{"Lee"}};
  // Despite its name this table is whole and has a version the reader accepts; only the copy in
  // cut loses its last six bytes. The third case uses the whole table, so nothing but the answer
  // No can stop it.
  DbfTable truncated = unknown;
  truncated.version = 0x03;
  std::string cut = truncated.Bytes();
  cut.resize(cut.size() - 6);
  struct Case {
    const char* name;
    std::string bytes;
    int answer;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"unknown dBASE version", unknown.Bytes(), wxYES, {Message(kMsgDbfVersion)}},
      {"truncated dBASE table", cut, wxYES, {Message(kMsgImportFormat)}},
      {"No to the question", truncated.Bytes(), wxNO, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes the question and messages in place of the fixture's prompts_ and gives this case's
    // answer, so the checks below read prompts.shown.
    NotedPrompts prompts(c.answer);
    CDbfImporter reader(options_);
    Import(reader, c.bytes);
    std::vector<std::string> expected{Confirmation()};
    expected.insert(expected.end(), c.shown.begin(), c.shown.end());
    EXPECT_EQ(prompts.shown, expected);
    // The view is not even told of a start, and the count can be compared with zero because no
    // earlier case added anything.
    EXPECT_EQ(view_.begun, 0);
    EXPECT_EQ(db_.GetRecordCount(), 0);
  }
}

TEST_F(ImportRunTest, AddressesTheListDoesNotShowAreCountedAndNamed) {
  view_.showsRows = false;
  ImportCsv("Last,First\r\nLee,Ann\r\n");
  EXPECT_EQ(prompts_.shown.back(), Message(kMsgImportedHidden, {"1"}));
}

TEST_F(ImportRunTest, TheEndMessageCountsCharactersThatBecameQuestionMarks) {
  // U+0141 and U+4E2D have no Windows-1252 form.
  ImportCsv("Last,First\r\n\xC5\x81ukasz,\xE4\xB8\xAD\r\n");
  // One address but two replaced characters: the count runs over all fields, here one in the last
  // name and one in the first.
  ASSERT_EQ(added_.size(), 1u);
  EXPECT_EQ(FieldOf(added_[0], kFieldLastName), "?ukasz");
  EXPECT_EQ(prompts_.shown.back(),
            Message(kMsgImported, {"1"}) + "\n\n" + Message(kMsgCharactersReplaced, {"2"}));
}

TEST_F(ImportRunTest, TheMeterFollowsTheFileAndEnds) {
  // Must exist before the import starts, as it notes the steps while the import runs.
  NotedMeter meter;
  std::string file = "Last,First\r\n";
  for (int k = 0; k < 50; ++k) file += "Name" + std::to_string(k) + ",A\r\n";
  ImportCsv(file);
  // At least one step for each of the 50 addresses and one for the end.
  ASSERT_GE(meter.steps.size(), 51u);
  EXPECT_EQ(meter.steps.back(), 100);
  // Takes off the closing 100, so that the loop can hold every earlier step to 1 to 99: the meter
  // may not look finished while records are still being read.
  meter.steps.pop_back();
  for (int step : meter.steps) {
    EXPECT_GE(step, 1);
    EXPECT_LE(step, 99);
  }
}

}  // namespace
