#include "platform/sqlite/SqliteNewFile.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "tests/platform/sqlite/SqliteTestFile.h"
#include "tests/support/FileModes.h"

namespace {

namespace fs = std::filesystem;
using Status = SqliteNewFile::Status;

class SqliteNewFileTest : public SqliteFileTest {
 protected:
  std::set<std::string> FolderEntries() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_.Root())) names.insert(entry.path().filename().string());
    return names;
  }
};

TEST_F(SqliteNewFileTest, TheNewFileHoldsItsFormatAndFirstRowsAndNothingElseIsLeft) {
  CreateFile();
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"items.db"});
  SqliteConnection db;
  OpenFile(db, SqliteConnection::Access::kReadOnly);
  EXPECT_EQ(TestFormat().Check(db).verdict, SqliteFormat::Verdict::kSound);
  EXPECT_EQ(CountItems(db), 1);
}

// A new database is the user's alone under the usual umask, and so are the
// journals SQLite makes beside it while writing (they take the file's mode).
TEST_F(SqliteNewFileTest, TheNewFileAndItsJournalsAreTheUsersAlone) {
  const ScopedUmask usual(022);
  CreateFile();
  EXPECT_EQ(ModeOf(path_), 0600);
  SqliteConnection db;
  OpenFile(db);
  ASSERT_EQ(db.Exec("PRAGMA journal_mode = WAL"), SQLITE_OK);
  ASSERT_EQ(AddItem(db, "second"), SQLITE_OK);
  EXPECT_EQ(ModeOf(path_ + "-wal"), 0600);
  EXPECT_EQ(ModeOf(path_ + "-shm"), 0600);
}

// When the schema or the first rows cannot be written, no file appears under
// the final name and no temporary is left behind.
TEST_F(SqliteNewFileTest, AFailedBuildLeavesNoFile) {
  const SqliteFormat broken(0x54455354, 1, {{"table", "items", "CREATE TABLE items(id INTEGER PRIMARY KEY"}});
  auto outcome = SqliteNewFile::Create(path_, broken, [](SqliteConnection&) { return SQLITE_OK; });
  EXPECT_EQ(outcome.status, Status::kBuildFailed);
  EXPECT_EQ(outcome.sqliteResult, SQLITE_ERROR);
  EXPECT_TRUE(FolderEntries().empty());

  outcome = SqliteNewFile::Create(path_, TestFormat(), [](SqliteConnection& db) {
    AddItem(db, "written, then undone");
    return SQLITE_FULL;
  });
  EXPECT_EQ(outcome.status, Status::kBuildFailed);
  EXPECT_EQ(outcome.sqliteResult, SQLITE_FULL);
  EXPECT_TRUE(FolderEntries().empty());
}

// A temporary left by a crash (even one with a hot journal) is not in the way.
TEST_F(SqliteNewFileTest, ALeftoverTemporaryDoesNotBlockANewCreate) {
  const std::set<std::string> leftovers = {".items.db.XXXXXX", ".items.db.a1b2c3", ".items.db.a1b2c3-journal"};
  for (const auto& name : leftovers) std::ofstream(home_.Path(name)) << "half written";
  CreateFile();
  auto expected = leftovers;
  expected.insert("items.db");
  EXPECT_EQ(FolderEntries(), expected);
}

// A new book whose making was killed leaves its temporary; the next new file
// made in that folder clears it.
TEST_F(SqliteNewFileTest, ATemporaryLeftByAKilledCreateIsClearedByTheNext) {
  std::ofstream(home_.Path(".kelvor-tmp-items.db.k1ll3d00")) << "half built";
  CreateFile();
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"items.db"});
}

TEST_F(SqliteNewFileTest, AnExistingFileIsNeverReplaced) {
  std::ofstream(path_) << "precious";
  const auto fill = [](SqliteConnection& db) { return AddItem(db, "x"); };
  EXPECT_EQ(SqliteNewFile::Create(path_, TestFormat(), fill).status, Status::kExists);
  std::ifstream in(path_);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
  fs::remove(path_);
  fs::create_symlink(home_.Path("nowhere"), path_);  // a dangling link is a taken name too
  EXPECT_EQ(SqliteNewFile::Create(path_, TestFormat(), fill).status, Status::kExists);
  EXPECT_EQ(SqliteNewFile::Create(home_.Path("no/such/folder.db"), TestFormat(), fill).status, Status::kCannotCreate);
  EXPECT_EQ(FolderEntries(), std::set<std::string>{"items.db"});
}

}  // namespace
