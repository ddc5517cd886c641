/*
 * Keeps one record per key in a SQLite file and turns SQLite's result codes into the library's
 * own. Create builds a file with its key kind written in it; Open connects, checks format and
 * kind, and prepares the statements before the caller gets a store. Insert, Rewrite and Replace
 * share Write, which like Read and Delete binds the key according to the kind that CheckFormat
 * found. A batch is a transaction held in batch_, which later writes join until CommitBatch or
 * CancelBatch releases it.
 */
#include "korctl/KeyedStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "korctl/Korctl40.h"
#include "platform/durable/StoreOpener.h"
#include "platform/sqlite/SqliteFormat.h"
#include "platform/sqlite/SqliteNewFile.h"
#include "platform/sqlite/SqliteStatement.h"

namespace {

constexpr int kBusyWaitMs = 2000;

// A keyed record file: marked "KC40" in its header, with one row naming its
// key kind and one table of records.
const SqliteFormat kFormat(static_cast<int32_t>(StoreMarks::kKeyedFile), 1,
                           {{"table", "keyfile", "CREATE TABLE keyfile(keykind INTEGER NOT NULL)"},
                            {"table", "records", "CREATE TABLE records(key NOT NULL PRIMARY KEY, data BLOB NOT NULL)"}});

// The library's result for a SQLite code that reports a failure.
int FailureOf(int rc) {
  // Extended SQLite codes carry the primary code in their low byte: SQLITE_BUSY_SNAPSHOT is 517,
  // and 517 & 0xff is 5, SQLITE_BUSY.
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

// Anything but a sound file of this format is "not a keyed file"; a file
// SQLite could not read gives the reason it gave.
int FormatResult(const SqliteFormat::Result& result) {
  switch (result.verdict) {
    case SqliteFormat::Verdict::kSound:
      return kKcOk;
    case SqliteFormat::Verdict::kUnreadable:
      return FailureOf(result.sqliteResult);
    default:
      return kKcNotKeyedFile;
  }
}

int CreateResult(const SqliteNewFile::Outcome& outcome) {
  switch (outcome.status) {
    case SqliteNewFile::Status::kCreated:
      return kKcOk;
    case SqliteNewFile::Status::kExists:
      return kKcFileExists;
    case SqliteNewFile::Status::kCannotCreate:
      return kKcNoFile;
    case SqliteNewFile::Status::kBuildFailed:
      return FailureOf(outcome.sqliteResult);
    case SqliteNewFile::Status::kPublishFailed:
      break;
  }
  return kKcIoError;
}

// Indexed by the Query enum, so the order here must match it. RETURNING rowid makes a write yield
// a row that says where the record lies; an UPDATE that matches no key yields none.
const char* const kQueries[] = {
    "INSERT INTO records(key, data) VALUES(?1, ?2) RETURNING rowid",
    "UPDATE records SET data = ?2 WHERE key = ?1 RETURNING rowid",
    "INSERT INTO records(key, data) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET data = excluded.data "
    "RETURNING rowid",
    "SELECT rowid, data FROM records WHERE key = ?1",
    "DELETE FROM records WHERE key = ?1",
};

// An id is put together byte by byte, so neither the host's byte order nor the key's alignment
// matters: bytes 01 02 00 00 give 1 + 2 * 256 = 513. It stays unsigned, so ids with the top bit
// set are stored as positive numbers. A text key ends at its first zero byte or after ten bytes,
// and is bound as a blob.
int BindKey(SqliteStatement& statement, KeyedStore::KeyKind kind, const void* key) {
  if (kind == KeyedStore::KeyKind::Id32) {
    const auto* bytes = static_cast<const uint8_t*>(key);
    const uint32_t id = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                        static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    return statement.Bind(1, static_cast<int64_t>(id));
  }
  const char* text = static_cast<const char*>(key);
  return statement.BindBlob(1, text, strnlen(text, kKcTextKeyMax));
}

}  // namespace

int KeyedStore::Create(const std::string& path, KeyKind kind) {
  return CreateResult(SqliteNewFile::Create(path, kFormat, [kind](SqliteConnection& db) {
    SqliteStatement insert(db, "INSERT INTO keyfile(keykind) VALUES(?1)");
    insert.Bind(1, static_cast<int64_t>(kind));
    const int rc = insert.Step();
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
  }));
}

int KeyedStore::CheckFormat(const KeyKind* expected) {
  const int result = FormatResult(kFormat.Check(db_));
  if (result != kKcOk) return result;
  SqliteStatement::Use keyfile(db_.Kept("SELECT keykind FROM keyfile"));
  if (keyfile->Step() != SQLITE_ROW) return kKcNotKeyedFile;
  const int64_t value = keyfile->Int(0);
  // The number is checked before the cast, because kind_ decides how BindKey reads later keys.
  if (value != static_cast<int>(KeyKind::Text) && value != static_cast<int>(KeyKind::Id32)) return kKcNotKeyedFile;
  kind_ = static_cast<KeyKind>(value);
  if (expected && *expected != kind_) return kKcNotKeyedFile;
  return kKcOk;
}

int KeyedStore::Open(const std::string& path, bool writable, const KeyKind* expected,
                     std::unique_ptr<KeyedStore>& store) {
  // The constructor is private, so make_unique cannot be used. The caller's store is set only at
  // the end; after a failure it is unchanged and the connection goes with this local object.
  std::unique_ptr<KeyedStore> opened(new KeyedStore());
  const auto access = writable ? SqliteConnection::Access::kReadWrite : SqliteConnection::Access::kReadOnly;
  const int rc = opened->db_.Open(path, access, kBusyWaitMs);
  if (rc != SQLITE_OK) return FormatResult(SqliteFormat::Unreadable(rc));
  // SQLite may open a file read only although writing was asked for; that is reported here rather
  // than at the first write.
  int result = (writable && opened->db_.IsReadOnly()) ? kKcReadOnly : opened->CheckFormat(expected);
  if (result == kKcOk) result = opened->Prepare();
  if (result == kKcOk) store = std::move(opened);
  return result;
}

int KeyedStore::Prepare() {
  static_assert(std::size(kQueries) == kQueryCount);
  for (const char* sql : kQueries) {
    const int rc = db_.Kept(sql).PrepareResult();
    if (rc != SQLITE_OK) return FailureOf(rc);
  }
  return kKcOk;
}

int KeyedStore::CheckBatch() const { return batch_ && !db_.InTransaction() ? kKcIoError : kKcOk; }

// Steps once to the returned row and once more to the end; position is written only when both
// succeed.
int KeyedStore::Write(Query query, const void* key, const void* data, int32_t length, int32_t& position) {
  const int batch = CheckBatch();
  if (batch != kKcOk) return batch;
  SqliteStatement::Use st(db_.Kept(kQueries[query]));
  int rc = BindKey(*st, kind_, key);
  if (rc == SQLITE_OK) rc = st->BindBlob(2, data, static_cast<size_t>(length));
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st->Step();
  if (rc == SQLITE_DONE) return kKcNotFound;  // no row was written
  if ((rc & 0xff) == SQLITE_CONSTRAINT) return kKcDuplicate;
  if (rc != SQLITE_ROW) return FailureOf(rc);
  const auto rowid = st->Int(0);
  // Outside a batch the statement commits when it completes; only then is
  // the write on disk.
  rc = st->Step();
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

// A record longer than the buffer is cut without an error: 100 stored bytes read with length 40
// give copied = 40 and kKcOk. With nothing to copy the buffer is not touched.
int KeyedStore::Read(const void* key, void* buffer, int32_t length, int32_t& copied, int32_t& position) {
  SqliteStatement::Use st(db_.Kept(kQueries[kRead]));
  int rc = BindKey(*st, kind_, key);
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st->Step();
  if (rc == SQLITE_DONE) return kKcNotFound;
  if (rc != SQLITE_ROW) return FailureOf(rc);
  const void* bytes = st->Data(1);
  copied = static_cast<int32_t>(std::min(static_cast<size_t>(length), st->Size(1)));
  if (copied > 0) std::memcpy(buffer, bytes, static_cast<size_t>(copied));
  position = static_cast<int32_t>(st->Int(0));
  return kKcOk;
}

int KeyedStore::Delete(const void* key) {
  const int batch = CheckBatch();
  if (batch != kKcOk) return batch;
  SqliteStatement::Use st(db_.Kept(kQueries[kDelete]));
  int rc = BindKey(*st, kind_, key);
  if (rc != SQLITE_OK) return FailureOf(rc);
  rc = st->Step();
  if (rc != SQLITE_DONE) return FailureOf(rc);
  // The statement ends with SQLITE_DONE whether or not a row matched, so the change count tells a
  // deletion from a missing key.
  return db_.Changes() > 0 ? kKcOk : kKcNotFound;
}

int KeyedStore::BeginBatch() {
  if (batch_) return kKcBatchState;
  if (db_.IsReadOnly()) return kKcReadOnly;
  // An immediate transaction takes the write lock now, so a file locked by another program fails
  // here and not midway through the writes. The object reaches batch_ only once it has begun.
  auto batch = std::make_unique<SqliteTransaction>(db_, SqliteTransaction::Kind::kImmediate);
  if (batch->BeginResult() != SQLITE_OK) return FailureOf(batch->BeginResult());
  batch_ = std::move(batch);
  return kKcOk;
}

// When SQLite has already ended the transaction, Commit is skipped and the result is kKcIoError.
// batch_ is emptied on both paths, so a new batch can begin after a failure.
int KeyedStore::CommitBatch() {
  if (!batch_) return kKcBatchState;
  int result = CheckBatch();
  if (result == kKcOk) {
    const int rc = batch_->Commit();
    if (rc != SQLITE_OK) result = FailureOf(rc);
  }
  batch_.reset();  // rolls back what a failed commit left
  return result;
}

int KeyedStore::CancelBatch() {
  if (!batch_) return kKcBatchState;
  batch_.reset();
  return kKcOk;
}
