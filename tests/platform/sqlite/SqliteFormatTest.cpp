/*
 * Tests the verdicts SqliteFormat gives on files at path_ that are sound, foreign, of another
 * version, damaged or locked. The fixture builds a sound file, a test spoils it with raw bytes or
 * plain SQL that bypasses the library, and Check then opens a new connection and hands it to the
 * test format, or turns a failed open into an unreadable result. The steps share only the file on
 * disk, so its order of writing, closing and copying matters. The last test turns to the
 * connection itself and what it refuses to do for a file.
 */
#include "platform/sqlite/SqliteFormat.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "tests/platform/sqlite/SqliteTestFile.h"

namespace {

using Verdict = SqliteFormat::Verdict;

// Binary mode keeps every byte on platforms that translate line ends. A file that cannot be opened
// gives an empty string.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The unnamed stream closes at the end of the statement, so the bytes are out before the next
// open. Truncation matters when the new content is shorter than the old.
void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class SqliteFormatTest : public SqliteFileTest {
 protected:
  SqliteFormat::Result Check(SqliteConnection::Access access = SqliteConnection::Access::kReadOnly) {
    SqliteConnection db;
    const int rc = db.Open(path_, access, 0);
    if (rc != SQLITE_OK) return SqliteFormat::Unreadable(rc);
    return TestFormat().Check(db);
  }
};

TEST_F(SqliteFormatTest, ANewFileIsSound) {
  CreateFile();
  const auto result = Check();
  EXPECT_EQ(result.verdict, Verdict::kSound);
  EXPECT_EQ(result.sqliteResult, SQLITE_OK);
}

// Foreign, damaged and altered files are refused before any data is read.
TEST_F(SqliteFormatTest, FilesNotOfTheFormatAreRefused) {
  CreateFile();
  SqliteConnection filler;
  OpenFile(filler);
  // 300 names of 500 bytes are 150,000 bytes in the table and as many again in the index, so both
  // the cut at half and the overwritten range fall on pages in use. Names repeat after 26 items,
  // which the index allows because it is not unique.
  for (int i = 0; i < 300; ++i) ASSERT_EQ(AddItem(filler, std::string(500, static_cast<char>('a' + i % 26))), SQLITE_OK);
  filler.Close();
  const std::string sound = ReadAll(path_);
  struct Case {
    const char* name;
    std::function<void()> spoil;
    Verdict expected;
  };
  // The test format carries version 3, so 4 is newer and 2 is older. Schema changes count as
  // damage although SQLite itself reads such files without complaint.
  const Case cases[] = {
      {"empty file", [&] { WriteAll(path_, ""); }, Verdict::kForeign},
      {"text file", [&] { WriteAll(path_, std::string(5000, 'x')); }, Verdict::kForeign},
      {"other application", [&] { RawSql(path_, "PRAGMA application_id = 7;"); }, Verdict::kForeign},
      {"newer version", [&] { RawSql(path_, "PRAGMA user_version = 4;"); }, Verdict::kNewer},
      {"older version", [&] { RawSql(path_, "PRAGMA user_version = 2;"); }, Verdict::kOlder},
      {"truncated", [&] { WriteAll(path_, sound.substr(0, sound.size() / 2)); }, Verdict::kDamaged},
      {"pages overwritten",
       [&] {
         std::string bytes = sound;
         // Bytes 4096 to 12287 change while the first 4096, with SQLite's header, application id
         // and version, stay. The cast keeps the low eight bits of the product: 4096 gives 0, 4097
         // gives 13, 4116 gives 4.
         for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = static_cast<char>(i * 13);
         WriteAll(path_, bytes);
       },
       Verdict::kDamaged},
      {"table missing", [&] { RawSql(path_, "DROP TABLE items;"); }, Verdict::kDamaged},
      {"index missing", [&] { RawSql(path_, "DROP INDEX items_by_name;"); }, Verdict::kDamaged},
      {"table altered", [&] { RawSql(path_, "ALTER TABLE items ADD COLUMN extra;"); }, Verdict::kDamaged},
      {"extra table", [&] { RawSql(path_, "CREATE TABLE more(x);"); }, Verdict::kDamaged},
      {"trigger",
       [&] { RawSql(path_, "CREATE TRIGGER spy AFTER INSERT ON items BEGIN DELETE FROM items; END;"); },
       Verdict::kDamaged},
      {"view", [&] { RawSql(path_, "CREATE VIEW names AS SELECT name FROM items;"); }, Verdict::kDamaged},
  };
  for (const auto& c : cases) {
    // Each case starts from the sound bytes again, since the one before left its spoiled file
    // behind.
    WriteAll(path_, sound);
    c.spoil();
    // The second access mode checks the file the first one has already seen, without spoiling it
    // anew.
    for (const auto access : {SqliteConnection::Access::kReadOnly, SqliteConnection::Access::kReadWrite}) {
      const auto result = Check(access);
      EXPECT_EQ(result.verdict, c.expected) << c.name;
    }
  }
}

// A file another program holds locked says nothing about its format.
TEST_F(SqliteFormatTest, ALockedFileIsUnreadableNotDamaged) {
  CreateFile();
  SqliteConnection other;
  OpenFile(other);
  ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
  const auto result = Check();
  EXPECT_EQ(result.verdict, Verdict::kUnreadable);
  EXPECT_EQ(result.sqliteResult, SQLITE_BUSY);
  ASSERT_EQ(other.Exec("ROLLBACK"), SQLITE_OK);
  // The same bytes are sound once the lock is gone, so the busy result came from the lock alone.
  EXPECT_EQ(Check().verdict, Verdict::kSound);
}

// Files are outside input: the connection refuses to write the schema
// directly and runs no trigger a file may hold, even before its check.
TEST_F(SqliteFormatTest, TheConnectionIsHardenedAgainstTheFile) {
  CreateFile();
  RawSql(path_, "CREATE TABLE log(x); CREATE TRIGGER spy AFTER INSERT ON items BEGIN INSERT INTO log VALUES(1); END;");
  SqliteConnection db;
  OpenFile(db);
  // The insert must succeed by itself; only then does an empty log show that the trigger did not
  // run.
  ASSERT_EQ(AddItem(db, "second"), SQLITE_OK);
  SqliteStatement log(db, "SELECT COUNT(*) FROM log");
  ASSERT_EQ(log.Step(), SQLITE_ROW);
  EXPECT_EQ(log.Int(0), 0);
  log.Reset();
  db.Exec("PRAGMA writable_schema = ON");
  EXPECT_NE(db.Exec("UPDATE sqlite_schema SET sql = 'CREATE TABLE items(x)' WHERE name = 'items'"), SQLITE_OK);
  EXPECT_NE(TestFormat().Check(db).verdict, Verdict::kSound);
}

}  // namespace
