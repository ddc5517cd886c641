#pragma once

// A small file format for the ground library's tests, and plain SQLite access
// that bypasses the library, to make files as another program would.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "platform/sqlite/SqliteConnection.h"
#include "platform/sqlite/SqliteFormat.h"
#include "platform/sqlite/SqliteNewFile.h"
#include "platform/sqlite/SqliteStatement.h"
#include "tests/support/TempHome.h"

inline const SqliteFormat& TestFormat() {
  static const SqliteFormat format(0x54455354, 3,
                                   {{"table", "items", "CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT NOT NULL)"},
                                    {"index", "items_by_name", "CREATE INDEX items_by_name ON items(name)"}});
  return format;
}

// Runs SQL on the file at `path` through a plain connection.
inline void RawSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << sql << ": " << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// Adds one item in the connection's current transaction (or its own).
inline int AddItem(SqliteConnection& db, const std::string& name) {
  SqliteStatement insert(db, "INSERT INTO items(name) VALUES(?1)");
  insert.Bind(1, name);
  const int rc = insert.Step();
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

inline int64_t CountItems(SqliteConnection& db) {
  SqliteStatement count(db, "SELECT COUNT(*) FROM items");
  return count.Step() == SQLITE_ROW ? count.Int(0) : -1;
}

class SqliteFileTest : public ::testing::Test {
 protected:
  // Creates the test format's file at path_ holding one item.
  void CreateFile() {
    const auto outcome = SqliteNewFile::Create(path_, TestFormat(), [](SqliteConnection& db) { return AddItem(db, "first"); });
    ASSERT_EQ(outcome.status, SqliteNewFile::Status::kCreated) << outcome.sqliteResult;
  }
  void OpenFile(SqliteConnection& db, SqliteConnection::Access access = SqliteConnection::Access::kReadWrite) {
    ASSERT_EQ(db.Open(path_, access, 0), SQLITE_OK);
  }

  TempHome home_;
  std::string path_ = home_.Path("items.db");
};
