#include "platform/sqlite/SqliteStatement.h"

#include <cstring>
#include <iterator>
#include <string>

#include "tests/platform/sqlite/SqliteTestFile.h"

namespace {

class SqliteStatementTest : public SqliteFileTest {
 protected:
  void SetUp() override {
    CreateFile();
    OpenFile(db_);
  }

  SqliteConnection db_;
};

// A statement half read keeps the file's read lock, which stops another
// connection's commit; its Use ends that when the scope ends.
TEST_F(SqliteStatementTest, AUseReleasesTheFileAtScopeEnd) {
  ASSERT_EQ(AddItem(db_, "second"), SQLITE_OK);
  SqliteConnection other;
  OpenFile(other);
  {
    SqliteStatement::Use rows(db_.Kept("SELECT name FROM items ORDER BY id"));
    ASSERT_EQ(rows->Step(), SQLITE_ROW);
    EXPECT_EQ(rows->Bytes(0), "first");
    EXPECT_EQ(AddItem(other, "blocked"), SQLITE_BUSY);
  }
  EXPECT_EQ(AddItem(other, "fourth"), SQLITE_OK);
  EXPECT_EQ(CountItems(db_), 3);
}

TEST_F(SqliteStatementTest, TrimmedBlobsComeBackWithTheirZeros) {
  ASSERT_EQ(db_.Exec("CREATE TABLE blobs(b BLOB NOT NULL)"), SQLITE_OK);
  const char image[8] = {'a', 0, 'b', 0, 0, 0, 0, 0};
  SqliteStatement insert(db_, "INSERT INTO blobs VALUES(?1)");
  ASSERT_EQ(insert.BindTrimmedBlob(1, image, sizeof image), SQLITE_OK);
  ASSERT_EQ(insert.Run(), SQLITE_DONE);
  SqliteStatement read(db_, "SELECT b FROM blobs");
  ASSERT_EQ(read.Step(), SQLITE_ROW);
  EXPECT_EQ(read.Size(0), 3u);
  char back[8];
  std::memset(back, 'x', sizeof back);
  ASSERT_TRUE(read.ReadBlob(0, back, sizeof back));
  EXPECT_EQ(std::memcmp(back, image, sizeof image), 0);
  char small[2];
  EXPECT_FALSE(read.ReadBlob(0, small, sizeof small));
}

// Each way of binding a blob stores its bytes as they are at the run (an
// empty one as an empty blob, never NULL); the statement then runs again with
// new bindings.
TEST_F(SqliteStatementTest, EveryBlobBindingStoresItsBytes) {
  ASSERT_EQ(db_.Exec("CREATE TABLE blobs(n INTEGER, b BLOB NOT NULL)"), SQLITE_OK);
  struct Case {
    const char* name;
    int (SqliteStatement::*bind)(int, const std::string&);
    std::string bytes;
  };
  const std::string withZeros("a\0b\0\0c", 6);
  const Case cases[] = {
      {"copied", &SqliteStatement::BindBlob, withZeros},
      {"in place", &SqliteStatement::BindBlobInPlace, withZeros},
      {"copied, empty", &SqliteStatement::BindBlob, ""},
      {"in place, empty", &SqliteStatement::BindBlobInPlace, ""},
      {"in place, long", &SqliteStatement::BindBlobInPlace, std::string(100000, 'q')},
  };
  SqliteStatement insert(db_, "INSERT INTO blobs VALUES(?1, ?2)");
  for (size_t n = 0; n < std::size(cases); ++n) {
    ASSERT_EQ(insert.Bind(1, static_cast<int64_t>(n)), SQLITE_OK);
    ASSERT_EQ((insert.*cases[n].bind)(2, cases[n].bytes), SQLITE_OK) << cases[n].name;
    ASSERT_EQ(insert.Run(), SQLITE_DONE) << cases[n].name;
  }
  SqliteStatement read(db_, "SELECT b, typeof(b) FROM blobs ORDER BY n");
  for (const Case& c : cases) {
    ASSERT_EQ(read.Step(), SQLITE_ROW) << c.name;
    EXPECT_EQ(read.Bytes(0), c.bytes) << c.name;
    EXPECT_EQ(read.Bytes(1), "blob") << c.name;
  }
}

}  // namespace
