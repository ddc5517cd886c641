#include "platform/sqlite/SqliteConnection.h"

#include <sys/stat.h>

#include "platform/durable/DurableFile.h"
#include "platform/sqlite/SqliteStatement.h"

namespace {

// SQLite may take a path that starts with "file:" as a URI; such a relative
// path is made explicit so that it always names a file.
std::string PlainPath(const std::string& path) { return path.rfind("file:", 0) == 0 ? "./" + path : path; }

// The path as a URI that reads the file as it stands, without the index of a
// write-ahead log beside it.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (const char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      static const char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[static_cast<unsigned char>(c) >> 4];
      uri += kHex[static_cast<unsigned char>(c) & 0xF];
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Whether a write-ahead log beside the file holds writes not yet in it.
bool HasLoggedWrites(const std::string& path) {
  struct stat info {};
  return ::stat((path + "-wal").c_str(), &info) == 0 && info.st_size > 0;
}

// Settings for a file that may come from anywhere: its schema cannot be
// written directly, functions named in it may not have side effects, and
// triggers and views in it never run (the engines use neither).
int Harden(sqlite3* db) {
  const int settings[][2] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                             {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                             {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                             {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
  for (const auto& [option, value] : settings) {
    const int rc = sqlite3_db_config(db, option, value, nullptr);
    if (rc != SQLITE_OK) return rc;
  }
  return SQLITE_OK;
}

}  // namespace

SqliteConnection::SqliteConnection() = default;

SqliteConnection::~SqliteConnection() { Close(); }

int SqliteConnection::Open(const std::string& path, Access access, int busyWaitMs) {
  // A reader that could not write a file of write-ahead logging left the
  // log and its index beside it with the file's read-only permissions; once
  // the file may be written again, so may they, or every write would fail.
  if (access == Access::kReadWrite) CDurableFile::MakeCompanionsWritable(PlainPath(path));
  OpenRefusal refusal = OpenRefusal::kNone;
  int rc = OpenOnce(path, access, false, busyWaitMs, refusal);
  if (refusal == OpenRefusal::kHotJournal && access == Access::kReadOnly && RollBackJournal(path, busyWaitMs))
    rc = OpenOnce(path, access, false, busyWaitMs, refusal);
  // A file of write-ahead logging in a folder that takes no new file cannot
  // have the log's index made beside it; with no log of writes beside it,
  // the file itself is all there is to read.
  if (refusal == OpenRefusal::kNoLogIndex && access == Access::kReadOnly && !HasLoggedWrites(path))
    rc = OpenOnce(path, access, true, busyWaitMs, refusal);
  // A file the program may write holds the user's addresses or settings: one
  // made by an older program with wider permissions becomes the user's alone
  // (its journal too) before anything is written to it. A file of another
  // user's keeps its permissions.
  if (rc == SQLITE_OK && !IsReadOnly()) CDurableFile::MakePrivate(PlainPath(path));
  return rc;
}

int SqliteConnection::OpenOnce(const std::string& path, Access access, bool asItStands, int busyWaitMs,
                               OpenRefusal& refusal) {
  Close();
  const int flags = access == Access::kReadWrite ? SQLITE_OPEN_READWRITE
                                                 : SQLITE_OPEN_READONLY | (asItStands ? SQLITE_OPEN_URI : 0);
  int rc = sqlite3_open_v2((asItStands ? ImmutableUri(path) : PlainPath(path)).c_str(), &db_, flags, nullptr);
  if (rc == SQLITE_OK) rc = Harden(db_);
  if (rc == SQLITE_OK) rc = sqlite3_busy_timeout(db_, busyWaitMs);
  // Each commit reaches the disk before the call that made it returns. Like
  // every first statement, this reads the file's schema.
  if (rc == SQLITE_OK) rc = Exec("PRAGMA synchronous = FULL");
  if (rc != SQLITE_OK) {
    const int extended = db_ ? sqlite3_extended_errcode(db_) : rc;
    refusal = extended == SQLITE_READONLY_ROLLBACK   ? OpenRefusal::kHotJournal
              : extended == SQLITE_READONLY_CANTINIT || extended == SQLITE_READONLY_DIRECTORY
                  ? OpenRefusal::kNoLogIndex
                  : OpenRefusal::kNone;
    Close();
    return rc;
  }
  path_ = path;
  return SQLITE_OK;
}

bool SqliteConnection::RollBackJournal(const std::string& path, int busyWaitMs) {
  // A connection that may write rolls a hot journal back when it first reads
  // the file, which opening does. A file that cannot be written is opened
  // for reading only and keeps its journal.
  SqliteConnection writer;
  return writer.Open(path, Access::kReadWrite, busyWaitMs) == SQLITE_OK && !writer.IsReadOnly();
}

void SqliteConnection::Close() {
  kept_.clear();  // statements are finalized before their database closes
  sqlite3_close(db_);
  db_ = nullptr;
  path_.clear();
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

bool SqliteConnection::IsReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

bool SqliteConnection::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

int SqliteConnection::Changes() const { return sqlite3_changes(db_); }

SqliteStatement& SqliteConnection::Kept(const std::string& sql) {
  auto& statement = kept_[sql];
  if (!statement) statement = std::make_unique<SqliteStatement>(*this, sql.c_str());
  return *statement;
}
