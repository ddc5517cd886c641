#pragma once

// Makes a new SQLite file so that it appears complete or not at all: the file
// is built as a durable file's temporary (beside the target, known again and
// cleared when a crash leaves it), given its format and first rows in one
// transaction, flushed to disk and only then given its name, which is never
// taken from a file already there. The folder is flushed last, so the new
// name survives a crash.

#include <functional>
#include <string>

#include "platform/sqlite/SqliteConnection.h"
#include "platform/sqlite/SqliteFormat.h"

class SqliteNewFile {
 public:
  enum class Status {
    kCreated,
    kExists,         // something is at the path already; it is left alone
    kCannotCreate,   // no file can be made in that folder
    kBuildFailed,    // writing the format or the first rows failed: see sqliteResult
    kPublishFailed,  // the finished file could not be given its name
  };
  struct Outcome {
    Status status = Status::kCreated;
    int sqliteResult = SQLITE_OK;
  };
  // Writes the first rows, inside the transaction that made the schema; the
  // SQLite result.
  using Fill = std::function<int(SqliteConnection& db)>;

  static Outcome Create(const std::string& path, const SqliteFormat& format, const Fill& fill);

 private:
  static int Build(const std::string& temp, const SqliteFormat& format, const Fill& fill);
};
