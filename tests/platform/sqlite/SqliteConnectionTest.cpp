#include "platform/sqlite/SqliteConnection.h"

#include <filesystem>

#include "tests/platform/sqlite/HotJournal.h"
#include "tests/platform/sqlite/SqliteTestFile.h"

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

}  // namespace
