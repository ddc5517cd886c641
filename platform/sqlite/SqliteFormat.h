#pragma once

// The format of one kind of SQLite file: the mark in its header
// (application_id), its version (user_version) and the schema objects it
// holds. New files are given exactly this; a file opened is checked against
// it before it is used, so that a foreign, damaged, truncated or altered file
// is refused before any of its data is read.

#include <cstdint>
#include <vector>

#include "platform/sqlite/SqliteConnection.h"

class SqliteFormat {
 public:
  // One table or index, with its CREATE statement exactly as SQLite stores it
  // (no trailing semicolon).
  struct Object {
    const char* type;  // "table" or "index"
    const char* name;
    const char* sql;
  };

  enum class Verdict {
    kSound,
    kForeign,     // another kind of file, or no SQLite file at all
    kNewer,       // this kind, of a later version
    kOlder,       // this kind, of an earlier version
    kDamaged,     // truncated, failing SQLite's check, or schema objects missing, altered or added
    kUnreadable,  // SQLite could not read it (locked, out of memory, I/O): see sqliteResult
  };
  // sqliteResult: the SQLite result that led to the verdict, SQLITE_OK when
  // the file could be read.
  struct Result {
    Verdict verdict = Verdict::kSound;
    int sqliteResult = SQLITE_OK;
  };

  SqliteFormat(int32_t applicationId, int version, std::vector<Object> objects);

  // Marks the file and creates the schema objects (inside the caller's
  // transaction); the SQLite result.
  int Write(SqliteConnection& db) const;
  // Checks the file header, its size, its pages and its schema objects.
  Result Check(SqliteConnection& db) const;
  // The verdict on a file SQLite could not read (when opening it or checking
  // it): no database at all is foreign, corruption (or no row where one was
  // due) is damage; any other failure (locked, out of memory, I/O) says
  // nothing about the format.
  static Result Unreadable(int sqliteResult);

 private:
  Result CheckHeader(SqliteConnection& db) const;
  static Result CheckPages(SqliteConnection& db);
  Result CheckObjects(SqliteConnection& db) const;
  const Object* Find(const char* name) const;

  int32_t applicationId_;
  int version_;
  std::vector<Object> objects_;
};
