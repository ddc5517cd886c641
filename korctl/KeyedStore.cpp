#include "korctl/KeyedStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "korctl/Korctl40.h"

namespace {

// Marks a SQLite file as a keyed record file ("KC40") and gives its format.
constexpr int kApplicationId = 0x4B433430;
constexpr int kFormatVersion = 1;
constexpr int kBusyWaitMs = 2000;

// The library's result for a SQLite code that reports a failure.
int FailureOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_FORMAT:
    case SQLITE_SCHEMA:
      return kKcNotKeyedFile;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return kKcReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return kKcBusy;
    case SQLITE_NOMEM:
      return kKcNoMemory;
    case SQLITE_CANTOPEN:
      return kKcNoFile;
    case SQLITE_TOOBIG:
      return kKcBadArgument;
    default:
      return kKcIoError;
  }
}

// A prepared statement that is finalized when it goes out of scope.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return rc_ == SQLITE_OK; }
  int PrepareResult() const { return rc_; }
  sqlite3_stmt* Get() const { return stmt_; }
  int Step() { return sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int rc_;
};

// One use of a kept statement: it is reset and its parameters cleared when
// the use ends, which also ends any transaction the statement opened.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* stmt) : stmt_(stmt) {}
  ~StatementUse() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

  sqlite3_stmt* Get() const { return stmt_; }
  int Step() { return sqlite3_step(stmt_); }

 private:
  sqlite3_stmt* stmt_;
};

const char* const kQueries[] = {
    "INSERT INTO records(key, data) VALUES(?1, ?2) RETURNING rowid",
    "UPDATE records SET data = ?2 WHERE key = ?1 RETURNING rowid",
    "INSERT INTO records(key, data) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET data = excluded.data "
    "RETURNING rowid",
    "SELECT rowid, data FROM records WHERE key = ?1",
    "DELETE FROM records WHERE key = ?1",
};

// Runs a statement that returns one integer, such as a pragma.
int QueryInt(sqlite3* db, const char* sql, int64_t& value) {
  Statement st(db, sql);
  if (!st.Ok()) return st.PrepareResult();
  const int rc = st.Step();
  if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;
  value = sqlite3_column_int64(st.Get(), 0);
  return SQLITE_OK;
}

int BindKey(sqlite3_stmt* stmt, KeyedStore::KeyKind kind, const void* key) {
  if (kind == KeyedStore::KeyKind::Id32) {
    const auto* bytes = static_cast<const uint8_t*>(key);
    const uint32_t id = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                        static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return sqlite3_bind_int64(stmt, 1, id);
  }
  const char* text = static_cast<const char*>(key);
  return sqlite3_bind_blob(stmt, 1, text, static_cast<int>(strnlen(text, kKcTextKeyMax)), SQLITE_TRANSIENT);
}

int OpenDatabase(const std::string& path, int flags, sqlite3*& db) {
  db = nullptr;
  const int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    db = nullptr;
    return rc;
  }
  sqlite3_busy_timeout(db, kBusyWaitMs);
  // Each write reaches the disk before the call that made it returns.
  return sqlite3_exec(db, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
}

int WriteSchema(sqlite3* db, KeyedStore::KeyKind kind) {
  const std::string schema = "PRAGMA application_id = " + std::to_string(kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kFormatVersion) +
                             "; BEGIN;"
                             " CREATE TABLE keyfile(keykind INTEGER NOT NULL);"
                             " CREATE TABLE records(key NOT NULL PRIMARY KEY, data BLOB NOT NULL);";
  int rc = sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  Statement st(db, "INSERT INTO keyfile(keykind) VALUES(?1)");
  if (!st.Ok()) return st.PrepareResult();
  sqlite3_bind_int(st.Get(), 1, static_cast<int>(kind));
  rc = st.Step();
  if (rc != SQLITE_DONE) return rc;
  return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

// Makes the directory entry of a newly published file durable.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// Gives the finished temporary file its final name, unless that name is
// taken: a hard link fails on an existing name, so no file is ever replaced.
int Publish(const std::string& temp, const std::string& path) {
  std::error_code ec;
  if (link(temp.c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) return kKcFileExists;
    // A file system without hard links: rename, after checking the name is free.
    if (std::filesystem::exists(path, ec)) return kKcFileExists;
    std::filesystem::rename(temp, path, ec);
    if (ec) return kKcIoError;
  }
  std::filesystem::remove(temp, ec);
  SyncFolderOf(path);
  return kKcOk;
}

}  // namespace

int KeyedStore::Create(const std::string& path, KeyKind kind) {
  std::error_code ec;
  if (std::filesystem::exists(path, ec)) return kKcFileExists;
  std::string temp = path + ".XXXXXX";
  const int fd = mkstemp(temp.data());
  if (fd < 0) return kKcNoFile;
  close(fd);
  sqlite3* db = nullptr;
  int rc = OpenDatabase(temp, SQLITE_OPEN_READWRITE, db);
  if (rc == SQLITE_OK) rc = WriteSchema(db, kind);
  sqlite3_close(db);
  const int result = rc == SQLITE_OK ? Publish(temp, path) : FailureOf(rc);
  std::filesystem::remove(temp, ec);
  return result;
}

int KeyedStore::CheckFormat(sqlite3* db, const KeyKind* expected, KeyKind& kind) {
  int64_t value = 0;
  int rc = QueryInt(db, "PRAGMA application_id", value);
  if (rc != SQLITE_OK) return FailureOf(rc);
  if (value != kApplicationId) return kKcNotKeyedFile;
  rc = QueryInt(db, "PRAGMA user_version", value);
  if (rc != SQLITE_OK) return FailureOf(rc);
  if (value != kFormatVersion) return kKcNotKeyedFile;
  {
    Statement check(db, "PRAGMA quick_check(1)");
    if (!check.Ok()) return FailureOf(check.PrepareResult());
    rc = check.Step();
    if (rc != SQLITE_ROW) return rc == SQLITE_DONE ? kKcNotKeyedFile : FailureOf(rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.Get(), 0));
    if (!verdict || std::strcmp(verdict, "ok") != 0) return kKcNotKeyedFile;
  }
  // The records table must be there and have the expected columns.
  if (!Statement(db, "SELECT key, data FROM records LIMIT 0").Ok()) return kKcNotKeyedFile;
  if (QueryInt(db, "SELECT keykind FROM keyfile", value) != SQLITE_OK) return kKcNotKeyedFile;
  if (value != static_cast<int>(KeyKind::Text) && value != static_cast<int>(KeyKind::Id32)) return kKcNotKeyedFile;
  kind = static_cast<KeyKind>(value);
  if (expected && *expected != kind) return kKcNotKeyedFile;
  return kKcOk;
}

int KeyedStore::Open(const std::string& path, bool writable, const KeyKind* expected,
                     std::unique_ptr<KeyedStore>& store) {
  sqlite3* db = nullptr;
  int rc = OpenDatabase(path, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, db);
  if (rc != SQLITE_OK) {
    sqlite3_close(db);
    return FailureOf(rc);
  }
  KeyKind kind = KeyKind::Text;
  int result = (writable && sqlite3_db_readonly(db, "main") == 1) ? kKcReadOnly : CheckFormat(db, expected, kind);
  if (result != kKcOk) {
    sqlite3_close(db);
    return result;
  }
  store.reset(new KeyedStore(db, kind));
  result = store->Prepare();
  if (result != kKcOk) store.reset();
  return result;
}

int KeyedStore::Prepare() {
  static_assert(std::size(kQueries) == kQueryCount);
  for (int q = 0; q < kQueryCount; ++q) {
    const int rc = sqlite3_prepare_v3(db_, kQueries[q], -1, SQLITE_PREPARE_PERSISTENT, &queries_[q], nullptr);
    if (rc != SQLITE_OK) return FailureOf(rc);
  }
  return kKcOk;
}

KeyedStore::~KeyedStore() {
  for (sqlite3_stmt* stmt : queries_) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

int KeyedStore::Write(Query query, const void* key, const void* data, int32_t length, int32_t& position) {
  StatementUse st(queries_[query]);
  int rc = BindKey(st.Get(), kind_, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_blob(st.Get(), 2, length > 0 ? data : "", length, SQLITE_STATIC);
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st.Step();
  if (rc == SQLITE_DONE) return kKcNotFound;  // no row was written
  if ((rc & 0xff) == SQLITE_CONSTRAINT) return kKcDuplicate;
  if (rc != SQLITE_ROW) return FailureOf(rc);
  const auto rowid = sqlite3_column_int64(st.Get(), 0);
  // The statement commits when it completes; only then is the write on disk.
  rc = st.Step();
  if (rc != SQLITE_DONE) return FailureOf(rc);
  position = static_cast<int32_t>(rowid);
  return kKcOk;
}

int KeyedStore::Insert(const void* key, const void* data, int32_t length, int32_t& position) {
  return Write(kInsert, key, data, length, position);
}

int KeyedStore::Rewrite(const void* key, const void* data, int32_t length, int32_t& position) {
  return Write(kRewrite, key, data, length, position);
}

int KeyedStore::Replace(const void* key, const void* data, int32_t length, int32_t& position) {
  return Write(kReplace, key, data, length, position);
}

int KeyedStore::Read(const void* key, void* buffer, int32_t length, int32_t& copied, int32_t& position) {
  StatementUse st(queries_[kRead]);
  int rc = BindKey(st.Get(), kind_, key);
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st.Step();
  if (rc == SQLITE_DONE) return kKcNotFound;
  if (rc != SQLITE_ROW) return FailureOf(rc);
  const void* bytes = sqlite3_column_blob(st.Get(), 1);
  const int size = sqlite3_column_bytes(st.Get(), 1);
  copied = std::min(length, static_cast<int32_t>(size));
  if (copied > 0) std::memcpy(buffer, bytes, static_cast<size_t>(copied));
  position = static_cast<int32_t>(sqlite3_column_int64(st.Get(), 0));
  return kKcOk;
}

int KeyedStore::Delete(const void* key) {
  StatementUse st(queries_[kDelete]);
  int rc = BindKey(st.Get(), kind_, key);
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st.Step();
  if (rc != SQLITE_DONE) return FailureOf(rc);
  return sqlite3_changes(db_) > 0 ? kKcOk : kKcNotFound;
}
