#include "platform/sqlite/SqliteConnection.h"

#include <sys/stat.h>

#include <filesystem>

#include "tests/platform/sqlite/HotJournal.h"
#include "tests/platform/sqlite/SqliteTestFile.h"
#include "tests/support/PermissionsBind.h"

namespace {

using Access = SqliteConnection::Access;

class SqliteConnectionTest : public SqliteFileTest {};

// A writer killed in the middle of a transaction leaves a hot journal. A
// reader that may not write still reads the file as it was before that
// transaction: the journal is rolled back when the file is opened.
TEST_F(SqliteConnectionTest, ReadOnlyOpenAfterACrashSeesTheLastCommit) {
  CreateFile();
  LeaveHotJournal(path_,
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                  " INSERT INTO items(name) SELECT printf('%0500d', i) FROM n;"
                  "UPDATE items SET name = 'changed' WHERE id = 1");
  SqliteConnection reader;
  OpenFile(reader, Access::kReadOnly);
  EXPECT_EQ(CountItems(reader), 1);
  SqliteStatement name(reader, "SELECT name FROM items");
  ASSERT_EQ(name.Step(), SQLITE_ROW);
  EXPECT_EQ(name.Bytes(0), "first");
  EXPECT_FALSE(std::filesystem::exists(path_ + "-journal"));
  EXPECT_EQ(TestFormat().Check(reader).verdict, SqliteFormat::Verdict::kSound);
}

// A file of write-ahead logging read while it was read-only: the reader
// made the log's index beside it with the file's permissions. Once the user
// makes the file writable again, it takes writes again.
TEST_F(SqliteConnectionTest, AFileWritableAgainAfterAReadOnlyReadTakesWrites) {
  CreateFile();
  RawSql(path_, "PRAGMA journal_mode = WAL");
  PermissionsBind bound;
  ::chmod(path_.c_str(), 0400);
  {
    SqliteConnection reader;
    OpenFile(reader, Access::kReadOnly);
    EXPECT_EQ(CountItems(reader), 1);
  }
  ::chmod(path_.c_str(), 0600);
  SqliteConnection writer;
  OpenFile(writer, Access::kReadWrite);
  EXPECT_FALSE(writer.IsReadOnly());
  EXPECT_EQ(AddItem(writer, "after"), SQLITE_OK);
  EXPECT_EQ(CountItems(writer), 2);
}

}  // namespace
