/*
 * Exports a whole fixture book as a mail-merge file and as text, and checks the messages, the
 * meter and the bytes that come out. SetUp opens a copy of the book under home_ and walks it once
 * to fill rows_ with the record ids. The tests hand rows_ to the export, so its order is also the
 * order of the records expected in the file. One test reads its export back through the importer
 * and compares it with the book, and another holds the text formats to stored sizes and digests.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "core/store/ABBookWalk.h"
#include "exchange/io/DelimitedImporter.h"
#include "exchange/io/ExportRun.h"
#include "exchange/io/MailMergeExporter.h"
#include "resources/StringIds.h"
#include "tests/exchange/io/ExchangeTestKit.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

class FullBookExportTest : public IntlFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    const std::string path = home_.Path("Full.AB2");
    FixtureBooks::CopyFullBookTo(path);
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.OpenFile(path, ""));
    doc_.SetDatabase(&db_);
    doc_.SetPath(path);
    // The ids are copied out during the walk, so a later GotoRecord can move db_ to another record
    // without disturbing the list.
    for (CABBookWalk walk(db_, 0, CABBookWalk::Direction::kForward); walk.IsOnRecord(); walk.Step())
      rows_.push_back(int32_t{walk.Record().id});
  }
  void TearDown() override { db_.CloseFile(); }

  static size_t Lines(const std::string& bytes) { return std::count(bytes.begin(), bytes.end(), '\n'); }

  // The SHA-256 of bytes, in hexadecimal.
  static std::string Digest(const std::string& bytes) {
    unsigned char hash[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(hash, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    // Two digits for each byte of the hash and one place for the terminating zero, which
    // sodium_bin2hex writes too: 65 characters for 32 bytes.
    char hex[2 * sizeof hash + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
  }

  NotedPrompts prompts_;
  ProgramOptions options_;
  CABAddressDatabase db_;
  // Built from options_, which therefore has to stay declared above it, since members are
  // initialised in the order of their declaration.
  CKelvorDocData doc_{options_};
  std::vector<int32_t> rows_;
};

TEST_F(FullBookExportTest, EveryAddressOfAFullBookIsExported) {
  ASSERT_EQ(rows_.size(), static_cast<size_t>(FixtureBooks::kRecords));
  const std::string out = home_.Path("full.mmf");
  CMailMergeExporter writer;
  int32_t all[kExchangeOrderSize];
  std::fill(std::begin(all), std::end(all), 1);
  writer.SetFieldFlags(all, kExchangeOrderSize);
  CExportRun(doc_).RunExport(writer, out, rows_);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{Message(kMsgExported, {"2002"})});
  // One line per address: the notes' line breaks are carriage returns only.
  EXPECT_EQ(Lines(ReadBytes(out)), rows_.size() + 1);
}

TEST_F(FullBookExportTest, ACommaDelimitedExportOfAFullBookReadsBack) {
  const std::string out = home_.Path("full.txt");
  int32_t include[kExchangeOrderSize] = {};
  // Only the first kExchangeFieldCount flags are set; the rest of the array stays 0 from its
  // initialiser.
  std::fill(include, include + kExchangeFieldCount, 1);
  CExportRun(doc_).ExportText("Comma Delimited", out, rows_, include);
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{CExportRun::kTextExportDone});

  NameMatcher matcher({});
  CDelimitedImporter reader(options_, ',');
  reader.Init();
  reader.Attach(&doc_);
  ASSERT_TRUE(reader.Open(out));
  EXPECT_EQ(matcher.offered.size(), static_cast<size_t>(kExchangeFieldCount));
  ImportUi::ColumnMap map;
  map.fill(-1);
  // Column k goes to exchange field k, the order in which the export wrote them; columns beyond
  // those keep -1.
  for (int k = 0; k < kExchangeFieldCount; ++k) map[k] = static_cast<int16_t>(k);
  reader.SetColumnMap(map);
  size_t read = 0;
  for (;;) {
    BlankRecord rec;
    if (!reader.ReadRecord(&rec.rec)) break;
    // The record read at position n is compared with the address of rows_[n], so a lost or doubled
    // line shows as differences from there on.
    ASSERT_TRUE(db_.GotoRecord(rows_[read]));
    for (const int field : {kFieldFirstName, kFieldLastName, kFieldOrganization, kFieldCity, kFieldEmail})
      EXPECT_EQ(rec.Field(field), std::string(GetFieldText(db_.GetCurrent(), field))) << read << " " << field;
    ++read;
  }
  EXPECT_EQ(read, rows_.size());
}

// The meter moves once for each new percentage of the rows written, not
// for every row (each step repaints it), and ends.
TEST_F(FullBookExportTest, TheMeterStepsAtEachNewPercentageAndEnds) {
  NotedMeter meter;
  int32_t include[kExchangeOrderSize] = {};
  std::fill(include, include + kExchangeFieldCount, 1);
  CExportRun(doc_).ExportText("Comma Delimited", home_.Path("meter.txt"), rows_, include);
  // The values 0 to 99, then 100, make 101 steps. With 2002 rows a percentage lasts about twenty
  // rows, so none is skipped.
  std::vector<int> expected(100);
  std::iota(expected.begin(), expected.end(), 0);
  expected.push_back(100);
  EXPECT_EQ(meter.steps, expected);
}

// Every field of every address, in name order, in each text format: the
// files are the known-good ones byte for byte (their size and SHA-256), so
// that a change to the run or the writers that alters a byte is caught.
TEST_F(FullBookExportTest, TextExportsOfAFullBookAreTheKnownFiles) {
  struct Case {
    const char* format;
    size_t size;
    const char* digest;
  };
  const Case cases[] = {
      {"Comma Delimited", 485153, "10fa3d8cbed7c841afdb98a37a7482b97f9888a60a63d6cc7e637fc363684b3a"},
      {"Tab Delimited", 485151, "3ced0b6489e5dabce32d1d32d5f01379441679853e7521e74ad6aa241ae65a9c"},
      {"Fixed Width", 10743034, "f3b48a4d9fef1a6af238fc1c690a2dbd684d843590d8ba2dfdfa824ce9b10a6a"},
  };
  int32_t include[kExchangeOrderSize] = {};
  std::fill(include, include + kExchangeFieldCount, 1);
  for (const Case& c : cases) {
    // The formats share one path, so each run has to replace the file of the one before for its
    // size and digest to match.
    const std::string out = home_.Path("known.txt");
    CExportRun(doc_).ExportText(c.format, out, rows_, include);
    const std::string bytes = ReadBytes(out);
    EXPECT_EQ(bytes.size(), c.size) << c.format;
    EXPECT_EQ(Digest(bytes), c.digest) << c.format;
  }
}

}  // namespace
