// The letters' merge with a word processor that notes its calls: the data
// file is complete and private before the word processor sees it, a refused
// step stops the merge with its message, and a failed export starts no word
// processor and leaves no old data file behind.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/services/ABUtility.h"
#include "exchange/io/DelimitedParser.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/MailMergeExporter.h"
#include "exchange/io/MailMergeParser.h"
#include "exchange/io/WordMailMerge.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/exchange/io/FakeMailMergeDriver.h"

namespace {

class WordMailMergeTest : public BookFixture {
 protected:
  void SetUp() override {
    BookFixture::SetUp();
    ann_ = Add({{kFieldFirstName, "Ann"}, {kFieldLastName, "Lee"}});
    bo_ = Add({{kFieldFirstName, "Bo"}, {kFieldLastName, "Ng"}});
    cy_ = Add({{kFieldFirstName, "Cy"}, {kFieldLastName, "Orr"}, {kFieldCity, "K\xF6ln"}});
    char folder[4096] = {};
    theUtility.GetProgramDir(folder, sizeof folder);
    folder_ = folder;
    data_ = folder_ + CMailMergeExporter::kWordMergeFile;
  }

  // The data file's lines after the header, each cut after its first three
  // columns.
  std::vector<std::string> Addresses() const {
    std::vector<std::string> lines;
    const std::string bytes = ReadBytes(data_);
    for (size_t at = bytes.find("\r\n"); at != std::string::npos && at + 2 < bytes.size();) {
      const size_t end = bytes.find("\r\n", at + 2);
      const std::string line = bytes.substr(at + 2, end - at - 2);
      size_t cut = 0;
      for (int column = 0; column < 3; ++column) cut = line.find(',', cut + 1);
      lines.push_back(line.substr(0, cut));
      at = end;
    }
    return lines;
  }

  mode_t DataMode() const {
    struct stat info {};
    EXPECT_EQ(::stat(data_.c_str(), &info), 0);
    return info.st_mode & 07777;
  }

  NotedPrompts prompts_;
  FakeMailMergeDriver driver_;
  int32_t ann_ = 0;
  int32_t bo_ = 0;
  int32_t cy_ = 0;
  std::string folder_;
  std::string data_;
};

TEST_F(WordMailMergeTest, TheWordProcessorGetsTheFormLetterAndTheCompletePrivateDataFile) {
  // An old data file that anyone could read, and a umask that keeps nothing
  // private.
  WriteFileBytes(data_, "old", 0644);
  const mode_t umask = ::umask(0);
  const WordMergeResult result = RunWordMailMerge(doc_, {cy_, ann_}, false, driver_);
  ::umask(umask);

  EXPECT_EQ(result, WordMergeResult::kOpened);
  EXPECT_EQ(driver_.calls, (std::vector<std::string>{"Available", "ShowsWindows", "FindOrStart", "BringForward",
                                                     "OpenMainDocument(" + folder_ + "MMF.odt)",
                                                     "AttachDataSource(" + data_ + ")", "OpenMerge"}));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgWordMergeSteps)});
  // Every field, comma-separated and quoted under a header line, in UTF-8.
  EXPECT_EQ(ReadBytes(data_).rfind("\"First_Name\",\"Middle_Initial\",\"Last_Name\",", 0), 0u);
  EXPECT_NE(ReadBytes(data_).find("\"K\xC3\xB6ln\""), std::string::npos);
  EXPECT_EQ(Addresses(), (std::vector<std::string>{"\"Cy\",\"\",\"Orr\"", "\"Ann\",\"\",\"Lee\""}));
  EXPECT_EQ(driver_.dataAttached, ReadBytes(data_));
  EXPECT_EQ(DataMode(), 0600u);
}

// The word processor reads standard quoted text: in the letters' data file
// the quotes inside values are doubled, so that every column of every
// address reads back as standard quoted text gives it (a note's line breaks
// within their value) the value the mail-merge export of the same address
// holds.
TEST_F(WordMailMergeTest, EveryColumnOfTheDataFileReadsBackWholeAsStandardQuotedText) {
  const int32_t ada = Add({{kFieldFirstName, "Ada"},
                           {kFieldOrganization, "Acme \"Best\", Inc."},
                           {kFieldAddressLine1, "Suite \"B\", 1 Elm St"},
                           {kFieldCity, "Springfield"},
                           {kFieldNote, "one\r\ntwo \"2\""}});
  const int32_t quote = Add({{kFieldFirstName, "Bruno"}, {kFieldOrganization, "\""}, {kFieldCity, "Portland"}});
  const std::vector<int32_t> rows = {ada, quote, bo_};
  ASSERT_EQ(RunWordMailMerge(doc_, rows, false, driver_), WordMergeResult::kOpened);
  const std::string letters = ReadBytes(data_);
  CMailMergeExporter exporter;
  int32_t every[kExchangeOrderSize];
  std::fill(std::begin(every), std::end(every), 1);
  exporter.SetFieldFlags(every, kExchangeOrderSize);
  const std::string plain = home_.Path("plain.mmf");
  ASSERT_TRUE(CExportRun(doc_).RunExport(exporter, plain, rows));
  const std::string exported = ReadBytes(plain);

  CDelimitedParser standard(letters, ',');
  CMailMergeParser own(exported);
  std::vector<DelimitedValue> read, expected;
  size_t records = 0;
  for (; own.NextRecord(expected); ++records) {
    ASSERT_TRUE(standard.NextRecord(read)) << records;
    ASSERT_FALSE(standard.IsBroken()) << records;
    ASSERT_EQ(read.size(), expected.size()) << records;
    for (size_t column = 0; column < read.size(); ++column)
      EXPECT_EQ(read[column].text, expected[column].text) << records << "," << column;
  }
  EXPECT_FALSE(standard.NextRecord(read));
  EXPECT_EQ(records, 1 + rows.size());
  EXPECT_NE(letters.find(",\"Acme \"\"Best\"\", Inc.\",\"Suite \"\"B\"\", 1 Elm St\","), std::string::npos);
  EXPECT_NE(letters.find(",\"one\r\rtwo \"\"2\"\"\","), std::string::npos);
}

// The word processor is asked first whether it is there and can show its
// window: when it cannot, its message comes alone, before the instructions
// and without a data file. A step refused after that stops the merge with
// its message after the instructions.
TEST_F(WordMailMergeTest, EachRefusedStepStopsTheMergeWithItsMessage) {
  const std::string notFound = Message(kMsgNoWordProcessor);
  const std::string noWindows =
      "LibreOffice Writer cannot show a window here: only its windowless part is installed, or there is no display."
      "\n\nInstall LibreOffice Writer with its windows (libreoffice-writer and libreoffice-gtk3), then attempt to "
      "create the form letter in Address Book again.";
  const std::string notStarted = "LibreOffice Writer could not be started.";
  const std::string failed =
      "Address Book failed to execute MailMerge with LibreOffice Writer.\nThe form letter MMF.odt may be damaged or "
      "in use.";
  const std::string steps = Message(kMsgWordMergeSteps);
  const struct {
    const char* failAt;
    size_t calls;
    std::vector<std::string> shown;
    size_t addresses;  // in the data file
    WordMergeResult result;
  } cases[] = {
      {"Available", 1, {notFound}, 0, WordMergeResult::kNoWordProcessor},
      // A word processor that cannot show a window is never started.
      {"ShowsWindows", 2, {noWindows}, 0, WordMergeResult::kNoWindows},
      {"FindOrStart", 3, {steps, notStarted}, 3, WordMergeResult::kNotStarted},
      {"BringForward", 4, {steps, failed}, 3, WordMergeResult::kFailed},
      {"OpenMainDocument", 5, {steps, failed}, 3, WordMergeResult::kFailed},
      {"AttachDataSource", 6, {steps, failed}, 3, WordMergeResult::kFailed},
      {"OpenMerge", 7, {steps, failed}, 3, WordMergeResult::kFailed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.failAt);
    std::filesystem::remove(data_);
    driver_.calls.clear();
    prompts_.shown.clear();
    driver_.failAt = c.failAt;
    EXPECT_EQ(RunWordMailMerge(doc_, {ann_, bo_, cy_}, true, driver_), c.result);
    EXPECT_EQ(driver_.calls.size(), c.calls);
    EXPECT_EQ(prompts_.shown, c.shown);
    // The data file was written before the word processor was started.
    EXPECT_EQ(Addresses().size(), c.addresses);
  }
}

TEST_F(WordMailMergeTest, AFailedExportStartsNoWordProcessorAndLeavesNoOldDataFile) {
  WriteFileBytes(data_, "\"First_Name\"\r\n\"Someone from last time\"\r\n", 0600);
  const int32_t gone = 999999;
  EXPECT_EQ(RunWordMailMerge(doc_, {ann_, gone, bo_}, false, driver_), WordMergeResult::kNoDataFile);
  EXPECT_EQ(driver_.calls, (std::vector<std::string>{"Available", "ShowsWindows"}));
  EXPECT_FALSE(std::filesystem::exists(data_));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExportIncomplete, {"1", "3"})});
}

TEST_F(WordMailMergeTest, ADataFileThatCannotBeRemovedStopsTheMerge) {
  std::filesystem::create_directories(data_ + "/kept");
  EXPECT_EQ(RunWordMailMerge(doc_, {ann_}, false, driver_), WordMergeResult::kNoDataFile);
  EXPECT_EQ(driver_.calls, (std::vector<std::string>{"Available", "ShowsWindows"}));
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExportReadOnly)});
}

}  // namespace
