/*
 * Checks a file that keeps records under numeric ids, either as structures that begin with a
 * header of id and length or as plain blobs. The fixture calls Init and then Create, in that
 * order, because Create is refused before Init. The helpers build a small record and read one back
 * as text, with "<missing>" for any read that fails. One test also opens the same file through
 * SQLite to block its writing.
 */
#include "core/store/ABKeyedFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>

#include "core/services/ABInstanceCount.h"
#include "korctl/Korctl40.h"
#include "tests/support/TempHome.h"

namespace {

#pragma pack(push, 1)
// The header comes first and the packing leaves no padding, because the record is handed over as
// raw bytes of the length its header states.
struct SmallRec {
  KeyedRecHeader header;
  char text[20];
};
#pragma pack(pop)

SmallRec MakeRec(uint32_t id, const char* text) {
  SmallRec rec{};
  rec.header = {id, sizeof(SmallRec)};
  // At most 19 characters go into the zeroed field of 20, so the text keeps its terminating null.
  std::strncpy(rec.text, text, sizeof rec.text - 1);
  return rec;
}

std::string ReadText(CABKeyedFile& file, uint32_t id) {
  SmallRec rec{};
  // Read takes the id to look for and the length to expect from the header, so both are set before
  // the call.
  rec.header = {id, sizeof(SmallRec)};
  return file.Read(&rec) ? rec.text : "<missing>";
}

class ABKeyedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(file_.Init());
    ASSERT_TRUE(file_.Create(path_));
  }

  TempHome home_;
  // Built from home_, so it must stay declared after it.
  std::string path_ = home_.Path("keyed.cfg");
  CABKeyedFile file_;
};

TEST(ABKeyedFileStateTest, NeedsInitBeforeFileAndRecordCalls) {
  TempHome home;
  CABKeyedFile file;
  const SmallRec rec = MakeRec(1, "x");
  EXPECT_FALSE(file.Create(home.Path("a.cfg")));
  EXPECT_FALSE(file.Put(&rec));
  EXPECT_TRUE(file.Init());
  EXPECT_FALSE(file.Init());
  EXPECT_FALSE(file.Put(&rec));  // not open
  EXPECT_FALSE(file.Open(home.Path("missing.cfg")));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_FALSE(file.Close());
}

TEST(ABKeyedFileStateTest, CountsInTheSharedInstanceCounter) {
  // The counter is shared, so the test compares with the count it finds instead of expecting zero.
  const int before = CABInstanceCount::Get();
  {
    CABKeyedFile a;
    CABKeyedFile b;
    EXPECT_EQ(CABInstanceCount::Get(), before + 2);
  }
  EXPECT_EQ(CABInstanceCount::Get(), before);
}

TEST_F(ABKeyedFileTest, PutInsertsThenRewrites) {
  SmallRec rec = MakeRec(4, "toolbar");
  // Rewrite needs a stored record and Insert needs a free id. Put works in both cases, as the two
  // calls of it below show.
  EXPECT_FALSE(file_.Rewrite(&rec));
  EXPECT_EQ(file_.GetLastResult(), kKcNotFound);
  EXPECT_TRUE(file_.Put(&rec));
  EXPECT_EQ(ReadText(file_, 4), "toolbar");
  EXPECT_FALSE(file_.Insert(&rec));
  rec = MakeRec(4, "changed");
  EXPECT_TRUE(file_.Put(&rec));
  EXPECT_EQ(ReadText(file_, 4), "changed");
  EXPECT_TRUE(file_.Delete(&rec));
  EXPECT_EQ(ReadText(file_, 4), "<missing>");
  EXPECT_FALSE(file_.Delete(&rec));
}

TEST_F(ABKeyedFileTest, ReadNeedsTheWholeLength) {
  const SmallRec rec = MakeRec(5, "short");
  ASSERT_TRUE(file_.PutBlob(5, 10, &rec));  // a shorter record under the id
  EXPECT_EQ(ReadText(file_, 5), "<missing>");
  char buffer[10];
  EXPECT_TRUE(file_.ReadBlob(5, sizeof buffer, buffer));
  EXPECT_FALSE(file_.ReadBlob(5, 11, buffer));
}

TEST_F(ABKeyedFileTest, BlobsRoundTrip) {
  const std::string part(24576, 'p');
  EXPECT_TRUE(file_.PutBlob(2003, part.size(), part.data()));
  std::string back(part.size(), '\0');
  EXPECT_TRUE(file_.ReadBlob(2003, back.size(), back.data()));
  EXPECT_EQ(back, part);
  EXPECT_TRUE(file_.PutBlob(2003, 3, "new"));
  EXPECT_TRUE(file_.ReadBlob(2003, 3, back.data()));
  // Only three characters are compared: back keeps its full length, and the rest is still the 'p'
  // of the first read.
  EXPECT_EQ(back.substr(0, 3), "new");
  EXPECT_FALSE(file_.ReadBlob(2004, 3, back.data()));
}

TEST_F(ABKeyedFileTest, PutBlobReportsAWriteThatFailed) {
  ASSERT_TRUE(file_.PutBlob(2000, 3, "old"));
  // Another program holds the file for writing, so the rewrite fails with a
  // result other than "no such record"; that is not success.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, without changing anything, and holds it
  // until the rollback.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_FALSE(file_.PutBlob(2000, 3, "new"));
  EXPECT_EQ(file_.GetLastResult(), kKcBusy);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  char back[3];
  ASSERT_TRUE(file_.ReadBlob(2000, 3, back));
  EXPECT_EQ(std::string(back, 3), "old");
}

TEST_F(ABKeyedFileTest, CloseAndReopenKeepsRecords) {
  const SmallRec rec = MakeRec(9, "welcome");
  ASSERT_TRUE(file_.Put(&rec));
  EXPECT_EQ(file_.GetPath(), path_);
  EXPECT_TRUE(file_.Close());
  EXPECT_TRUE(file_.GetPath().empty());
  EXPECT_FALSE(file_.Create(path_));  // the file exists
  ASSERT_TRUE(file_.Open(path_));
  EXPECT_EQ(ReadText(file_, 9), "welcome");
}

}  // namespace
