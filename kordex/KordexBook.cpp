#include "kordex/KordexBook.h"

#include <sodium.h>
#include <sys/stat.h>

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <vector>

#include "kordex/Kordex32.h"
#include "kordex/KordexResults.h"
#include "kordex/PackedImage.h"
#include "core/record/TextCompare.h"
#include "platform/durable/StoreOpener.h"
#include "platform/sqlite/SqliteFormat.h"
#include "platform/sqlite/SqliteNewFile.h"
#include "platform/sqlite/SqliteStatement.h"
#include "platform/sqlite/SqliteTransaction.h"

using namespace kordex;

namespace {

constexpr int kBusyWaitMs = 5000;
// The format named in the book's row: the first stored record images with
// their zero tail cut, the second stores them packed; both keyed the name
// index by the names with their letters folded to lower case. The current
// one stores images packed and keys the index by the names' sort keys.
constexpr const char* kFormatNameTrimmed = "Kelvor address book";
constexpr const char* kFormatNamePacked = "Kelvor address book 2";
constexpr const char* kFormatNameCurrent = "Kelvor address book 3";

// The tables of every book of the engine.
const std::vector<SqliteFormat::Object> kBookObjects = {
    {"table", "book",
     "CREATE TABLE book(only INTEGER PRIMARY KEY CHECK (only = 1), format TEXT NOT NULL,"
     " changes INTEGER NOT NULL, last_record_id INTEGER NOT NULL, last_marks_id INTEGER NOT NULL,"
     " password TEXT, groups BLOB NOT NULL, card_lists BLOB NOT NULL)"},
    {"table", "records",
     "CREATE TABLE records(id INTEGER PRIMARY KEY, name_key BLOB NOT NULL, image BLOB NOT NULL,"
     " ext BLOB NOT NULL)"},
    {"index", "records_by_name", "CREATE INDEX records_by_name ON records(name_key, id)"},
    {"table", "card_marks",
     "CREATE TABLE card_marks(id INTEGER PRIMARY KEY, address_id INTEGER NOT NULL UNIQUE,"
     " marks BLOB NOT NULL)"}};

std::vector<SqliteFormat::Object> UndoBookObjects() {
  std::vector<SqliteFormat::Object> objects = kBookObjects;
  objects.push_back({"table", "undo_mark",
                     "CREATE TABLE undo_mark(only INTEGER PRIMARY KEY CHECK (only = 1), kind INTEGER NOT NULL,"
                     " sequence INTEGER NOT NULL, spent INTEGER NOT NULL)"});
  return objects;
}

// An address book: marked "KvAB" in its header, so that any other SQLite file
// is refused as "not an address book"; one row of book-wide values, the
// records and their name index, and the card-marks side records.
const SqliteFormat kFormat(static_cast<int32_t>(StoreMarks::kAddressBook), 1, kBookObjects);
// An undo book: marked "KvUB", so that neither kind is ever taken for the
// other; the tables of a book and the undo mark (UndoMark).
const SqliteFormat kUndoFormat(static_cast<int32_t>(StoreMarks::kUndoBook), 1, UndoBookObjects());

const SqliteFormat& FormatOf(KordexBook::Kind kind) {
  return kind == KordexBook::Kind::kUndoBook ? kUndoFormat : kFormat;
}

int FormatResult(const SqliteFormat::Result& result) {
  switch (result.verdict) {
    case SqliteFormat::Verdict::kSound:
      return kDone;
    case SqliteFormat::Verdict::kForeign:
      return kNotABook;
    case SqliteFormat::Verdict::kNewer:
      return kNewerFormat;
    case SqliteFormat::Verdict::kOlder:
    case SqliteFormat::Verdict::kDamaged:
      return kDamaged;
    case SqliteFormat::Verdict::kUnreadable:
      break;
  }
  return KordexResultFromSqlite(result.sqliteResult);
}

int CreateResult(const SqliteNewFile::Outcome& outcome) {
  switch (outcome.status) {
    case SqliteNewFile::Status::kCreated:
      return kDone;
    case SqliteNewFile::Status::kExists:
      return kFileExists;
    case SqliteNewFile::Status::kBuildFailed:
      if ((outcome.sqliteResult & 0xff) == SQLITE_FULL) return kDiskFull;
      break;
    case SqliteNewFile::Status::kCannotCreate:
    case SqliteNewFile::Status::kPublishFailed:
      break;
  }
  return kCannotCreate;
}

// The columns every record query returns, in ReadRow's order.
constexpr const char* kRecordColumns =
    "SELECT r.id, r.name_key, r.image, r.ext, m.id FROM records r"
    " LEFT JOIN card_marks m ON m.address_id = r.id ";

// Walk queries: [index][move]; ?1 is the name key and ?2 the id of the
// position to move from.
constexpr const char* kWalkTail[2][4] = {
    {"ORDER BY r.id LIMIT 1", "ORDER BY r.id DESC LIMIT 1", "WHERE r.id > ?2 ORDER BY r.id LIMIT 1",
     "WHERE r.id < ?2 ORDER BY r.id DESC LIMIT 1"},
    {"ORDER BY r.name_key, r.id LIMIT 1", "ORDER BY r.name_key DESC, r.id DESC LIMIT 1",
     "WHERE (r.name_key, r.id) > (?1, ?2) ORDER BY r.name_key, r.id LIMIT 1",
     "WHERE (r.name_key, r.id) < (?1, ?2) ORDER BY r.name_key DESC, r.id DESC LIMIT 1"},
};

// A private copy of a read-only book's records, in the temporary database,
// whose unqualified name then stands for it: the name keys of an earlier
// format are made again there, never in the file.
constexpr const char* kShadowRecords[] = {
    "CREATE TEMP TABLE records(id INTEGER PRIMARY KEY, name_key BLOB NOT NULL, image BLOB NOT NULL,"
    " ext BLOB NOT NULL)",
    "INSERT INTO temp.records SELECT id, name_key, image, ext FROM main.records",
};
constexpr const char* kShadowIndex = "CREATE INDEX temp.records_by_name ON records(name_key, id)";

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

// The stored hash of a protected book, as SetPassword writes it: Argon2id
// under exactly the limits below, with the salt and hash that
// crypto_pwhash_str makes. A hash names its own cost, so any other algorithm
// or cost (a damaged or crafted book) is refused before it is verified: a
// crafted cost could keep the engine busy for hours.
constexpr unsigned long long kHashOpsLimit = crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE;
constexpr size_t kHashMemLimit = crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE;

std::string HashPrefix() {
  return std::string(crypto_pwhash_argon2id_STRPREFIX) + "v=19$m=" + std::to_string(kHashMemLimit / 1024) +
         ",t=" + std::to_string(kHashOpsLimit) + ",p=1$";
}

bool IsEngineHash(const std::string& hash) {
  return hash.size() < crypto_pwhash_STRBYTES && hash.find('\0') == std::string::npos &&
         hash.rfind(HashPrefix(), 0) == 0 &&
         crypto_pwhash_argon2id_str_needs_rehash(hash.c_str(), kHashOpsLimit, kHashMemLimit) == 0;
}

const char* TableColumnSelect(KordexBook::Table table) {
  return table == KordexBook::Table::kGroups ? "SELECT groups FROM book" : "SELECT card_lists FROM book";
}

const char* TableColumnUpdate(KordexBook::Table table) {
  return table == KordexBook::Table::kGroups ? "UPDATE book SET groups = ?1" : "UPDATE book SET card_lists = ?1";
}

}  // namespace

int KordexBook::Create(const std::string& path, Kind kind) {
  return CreateResult(SqliteNewFile::Create(path, FormatOf(kind), [kind](SqliteConnection& db) {
    SqliteStatement insert(db, "INSERT INTO book VALUES(1, ?1, 0, 0, 0, NULL, x'', x'')");
    insert.Bind(1, std::string(kFormatNameCurrent));
    int rc = insert.Step();
    if (rc != SQLITE_DONE || kind != Kind::kUndoBook) return rc == SQLITE_DONE ? SQLITE_OK : rc;
    rc = db.Exec("INSERT INTO undo_mark VALUES(1, 0, 0, 1)");
    return rc;
  }));
}

int KordexBook::Open(const std::string& path, bool readOnly, std::unique_ptr<KordexBook>& book, Kind kind) {
  book.reset();
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return errno == ENOENT || errno == ENOTDIR ? kNotFound : kCannotOpen;
  if (!S_ISREG(info.st_mode)) return kNotABook;
  int result = OpenAs(path, readOnly, book, kind);
  // A book that commits through a write-ahead log cannot be written in a
  // folder that takes no new file (the log's index): it is read.
  if ((result == kCannotOpen || result == kReadOnly) && !readOnly) result = OpenAs(path, true, book, kind);
  return result;
}

int KordexBook::OpenAs(const std::string& path, bool readOnly, std::unique_ptr<KordexBook>& book, Kind kind) {
  std::unique_ptr<KordexBook> opened(new KordexBook());
  const auto access = readOnly ? SqliteConnection::Access::kReadOnly : SqliteConnection::Access::kReadWrite;
  const int rc = opened->db_.Open(path, access, kBusyWaitMs);
  if (rc != SQLITE_OK) return FormatResult(SqliteFormat::Unreadable(rc));
  const int result = opened->CheckFormat(kind);
  if (result == kDone) book = std::move(opened);
  return result;
}

int KordexBook::CheckFormat(Kind kind) {
  const int result = FormatResult(FormatOf(kind).Check(db_));
  if (result != kDone) return result;
  kind_ = kind;
  std::string format;
  {
    SqliteStatement::Use book(Sql("SELECT format FROM book WHERE only = 1"));
    const int rc = book->Step();
    if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    format = book->Bytes(0);
  }
  if (format == kFormatNameCurrent) return kDone;
  if (format != kFormatNamePacked && format != kFormatNameTrimmed) return kDamaged;
  packed_ = format == kFormatNamePacked;
  return db_.IsReadOnly() ? ShadowNameKeys() : Upgrade();
}

int KordexBook::Upgrade() {
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::kImmediate);
  if (transaction.BeginResult() != SQLITE_OK) return Failure(transaction.BeginResult());
  const int result = Rekey(true);
  if (result != kDone) return result;
  auto& update = Sql("UPDATE book SET format = ?1, changes = changes + 1");
  update.Bind(1, std::string(kFormatNameCurrent));
  int rc = update.Run();
  if (rc == SQLITE_DONE) rc = transaction.Commit();
  if (rc != SQLITE_OK) return Failure(rc);
  packed_ = true;
  return kDone;
}

int KordexBook::ShadowNameKeys() {
  for (const char* sql : kShadowRecords)
    if (const int rc = db_.Exec(sql); rc != SQLITE_OK) return Failure(rc);
  const int result = Rekey(false);
  if (result != kDone) return result;
  const int rc = db_.Exec(kShadowIndex);
  return rc == SQLITE_OK ? kDone : Failure(rc);
}

int KordexBook::Rekey(bool repack) {
  std::vector<int64_t> ids;
  {
    SqliteStatement::Use query(Sql("SELECT id FROM records"));
    int rc;
    while ((rc = query->Step()) == SQLITE_ROW) ids.push_back(query->Int(0));
    if (rc != SQLITE_DONE) return Failure(rc);
  }
  auto image = std::make_unique<AddrRecImage>();
  auto ext = std::make_unique<AddrRecExt>();
  for (const int64_t id : ids) {
    {
      SqliteStatement::Use query(Sql("SELECT image, ext FROM records WHERE id = ?1"));
      query->Bind(1, id);
      const int rc = query->Step();
      if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
      // A record that cannot be read keeps its row as it is: it fails on
      // its own when it is loaded, as before.
      if (!ReadImage(*query, 0, image.get(), kAddrRecSize) ||
          (repack && !ReadImage(*query, 1, ext.get(), kAddrRecExtSize)))
        continue;
    }
    auto& update = Sql(repack ? "UPDATE records SET name_key = ?2, image = ?3, ext = ?4 WHERE id = ?1"
                              : "UPDATE records SET name_key = ?2 WHERE id = ?1");
    update.Bind(1, id);
    update.BindBlob(2, NameKey(*image));
    if (repack) {
      BindImageAs(update, 3, image.get(), kAddrRecSize, true);
      BindImageAs(update, 4, ext.get(), kAddrRecExtSize, true);
    }
    const int rc = update.Run();
    if (rc != SQLITE_DONE) return Failure(rc);
  }
  return kDone;
}

KordexBook::~KordexBook() {
  batch_.reset();
  DetachUndo();
}

SqliteStatement& KordexBook::Sql(const std::string& sql) { return db_.Kept(sql); }

int KordexBook::Failure(int sqliteResult) { return KordexResultFromSqlite(sqliteResult); }

int KordexBook::Write(const std::function<int()>& body) {
  if (db_.IsReadOnly()) return kReadOnly;
  read_.reset();
  const int result = WriteNow(body);
  ResumeRead();
  return result;
}

int KordexBook::WriteNow(const std::function<int()>& body) {
  if (batch_) {
    // SQLite ends a transaction itself after some failures (a full disk):
    // the batch is then lost and says so at its commit.
    if (!db_.InTransaction()) return kIoError;
    const int result = body();
    if (result == kDone) batchWrote_ = true;
    return result;
  }
  SqliteTransaction transaction(db_, SqliteTransaction::Kind::kImmediate);
  if (transaction.BeginResult() != SQLITE_OK) return Failure(transaction.BeginResult());
  const int result = body();
  if (result != kDone) return result;
  int rc = Sql("UPDATE book SET changes = changes + 1").Run();
  if (rc == SQLITE_DONE) rc = transaction.Commit();
  return rc == SQLITE_OK ? kDone : Failure(rc);
}

// Read and written by two kept statements: an UPDATE ... RETURNING would
// build and free a temporary table on every call. Inside a batch the last id
// is read once and kept until the commit writes it back (an import of
// thousands of rows is one batch).
int KordexBook::NextId(bool marks, int64_t& id) {
  int64_t& held = batchLastIds_[marks ? 1 : 0];
  if (!batch_ || held < 0) {
    SqliteStatement::Use last(Sql(marks ? "SELECT last_marks_id FROM book" : "SELECT last_record_id FROM book"));
    const int rc = last->Step();
    if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
    held = last->Int(0);
  }
  id = held + 1;
  if (batch_) {
    held = id;
    return kDone;
  }
  held = -1;
  return WriteLastId(marks, id);
}

int KordexBook::WriteLastId(bool marks, int64_t id) {
  auto& update = Sql(marks ? "UPDATE book SET last_marks_id = ?1" : "UPDATE book SET last_record_id = ?1");
  update.Bind(1, id);
  const int rc = update.Run();
  return rc == SQLITE_DONE ? kDone : Failure(rc);
}

int KordexBook::WriteBatchLastIds() {
  for (const bool marks : {false, true}) {
    int64_t& held = batchLastIds_[marks ? 1 : 0];
    const int result = held < 0 ? kDone : WriteLastId(marks, held);
    held = -1;
    if (result != kDone) return result;
  }
  return kDone;
}

int KordexBook::BindImage(SqliteStatement& statement, int index, const void* image, size_t size) {
  return BindImageAs(statement, index, image, size, packed_);
}

int KordexBook::BindImageAs(SqliteStatement& statement, int index, const void* image, size_t size, bool packed) {
  if (!packed) return statement.BindTrimmedBlob(index, image, size);
  assert(index >= 0 && index < kImageParameters);
  std::string& packing = packing_[index];
  PackedImage::Pack(image, size, packing);
  return statement.BindBlobInPlace(index, packing);
}

// The image is stamped with the id and a zero extension slot on the record
// itself for the binding, which copies the packed bytes, and then given back
// its own: a copy of the whole image per record would cost more than the
// packing.
int KordexBook::BindStampedImage(SqliteStatement& statement, int index, AddrRecImage& rec, int32_t id) {
  const int32_t ownId = rec.id;
  const uint32_t ownSlot = rec.extSlot;
  rec.id = id;
  rec.extSlot = 0;
  const int result = BindImage(statement, index, &rec, kAddrRecSize);
  rec.id = ownId;
  rec.extSlot = ownSlot;
  return result;
}

bool KordexBook::ReadImage(const SqliteStatement& row, int column, void* target, size_t size) const {
  size_t used = size;
  return ReadImageOver(row, column, target, size, used);
}

bool KordexBook::ReadImageOver(const SqliteStatement& row, int column, void* target, size_t size,
                               size_t& used) const {
  if (packed_) return PackedImage::UnpackOver(row.Data(column), row.Size(column), target, size, used);
  used = size;
  return row.ReadBlob(column, target, size);
}

// ---- Batches -------------------------------------------------------------

int KordexBook::BeginBatch() {
  if (batch_) return kBatchState;
  if (db_.IsReadOnly()) return kReadOnly;
  read_.reset();
  auto batch = std::make_unique<SqliteTransaction>(db_, SqliteTransaction::Kind::kImmediate);
  if (batch->BeginResult() != SQLITE_OK) {
    const int rc = batch->BeginResult();
    ResumeRead();
    return Failure(rc);
  }
  batch_ = std::move(batch);
  batchWrote_ = false;
  batchLastIds_[0] = batchLastIds_[1] = -1;
  return kDone;
}

int KordexBook::CommitBatch() {
  if (!batch_) return kBatchState;
  // The batch counts as one change of the book.
  int rc = !db_.InTransaction() ? SQLITE_IOERR : batchWrote_ ? Sql("UPDATE book SET changes = changes + 1").Run() : SQLITE_DONE;
  const int ids = rc == SQLITE_DONE ? WriteBatchLastIds() : kDone;
  if (rc == SQLITE_DONE && ids == kDone) rc = batch_->Commit();
  batch_.reset();  // rolls back what a failed commit left
  DetachUndo();
  ResumeRead();
  if (ids != kDone) return ids;
  return rc == SQLITE_OK ? kDone : Failure(rc);
}

int KordexBook::CancelBatch() {
  if (!batch_) return kBatchState;
  batch_.reset();
  DetachUndo();
  ResumeRead();
  return kDone;
}

// ---- Read transactions -------------------------------------------------------

int KordexBook::BeginRead() {
  ++readDepth_;
  ResumeRead();
  return kDone;
}

int KordexBook::EndRead() {
  if (readDepth_ == 0) return kBatchState;
  if (--readDepth_ == 0) read_.reset();
  return kDone;
}

// Inside a batch its transaction serves the reads. A read transaction that
// cannot begin leaves each read to lock the file on its own, as without one.
void KordexBook::ResumeRead() {
  if (readDepth_ == 0 || read_ || db_.InTransaction()) return;
  read_ = std::make_unique<SqliteTransaction>(db_, SqliteTransaction::Kind::kDeferred);
  if (read_->BeginResult() != SQLITE_OK) read_.reset();
}

int KordexBook::UseWriteAheadLog() {
  if (db_.IsReadOnly()) return kReadOnly;
  if (db_.InTransaction()) return kBatchState;
  SqliteStatement mode(db_, "PRAGMA journal_mode = WAL");
  const int rc = mode.Step();
  if (rc != SQLITE_ROW) return Failure(rc);
  return mode.Bytes(0) == "wal" ? kDone : kIoError;
}

// The sort key of the last name, a separator that sorts before every
// character, and the first name: by last name, then first name, in the
// order of the program's one comparison of texts.
std::string KordexBook::NameKey(const AddrRecImage& rec) {
  std::string names(rec.lastName, strnlen(rec.lastName, sizeof rec.lastName));
  names += kNameSeparator;
  names.append(rec.firstName, strnlen(rec.firstName, sizeof rec.firstName));
  std::string key;
  AppendSortKey1252(key, names.c_str(), names.size());
  return key;
}

// ---- Password ------------------------------------------------------------

int KordexBook::ReadHash(bool& isProtected, std::string& hash) {
  if (!SodiumReady()) return kOutOfMemory;
  SqliteStatement::Use query(Sql("SELECT password FROM book"));
  const int rc = query->Step();
  if (rc != SQLITE_ROW) return Failure(rc);
  isProtected = !query->IsNull(0);
  if (!isProtected) return kDone;
  hash = query->Bytes(0);
  return IsEngineHash(hash) ? kDone : kDamaged;
}

int KordexBook::IsProtected(bool& isProtected) {
  std::string hash;
  return ReadHash(isProtected, hash);
}

int KordexBook::CheckPassword(const std::string& password) {
  bool isProtected = false;
  std::string hash;
  const int result = ReadHash(isProtected, hash);
  if (result != kDone || !isProtected) return result;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0 ? kDone : kWrongPassword;
}

int KordexBook::SetPassword(const std::string& password) {
  char hash[crypto_pwhash_STRBYTES] = {};
  if (!password.empty()) {
    // Argon2id with libsodium's interactive limits: a book password is short
    // (12 characters at most), so every guess is made deliberately costly.
    if (!SodiumReady() ||
        crypto_pwhash_argon2id_str(hash, password.data(), password.size(), kHashOpsLimit, kHashMemLimit) != 0)
      return kOutOfMemory;
  }
  return Write([&]() -> int {
    auto& update = Sql("UPDATE book SET password = ?1");
    if (password.empty())
      update.BindNull(1);
    else
      update.Bind(1, std::string(hash));
    const int rc = update.Run();
    return rc == SQLITE_DONE ? kDone : Failure(rc);
  });
}

// ---- Records -------------------------------------------------------------

int KordexBook::Add(AddrRec& rec) {
  int64_t id = 0;
  const int result = Write([&]() -> int {
    const int next = NextId(false, id);
    if (next != kDone) return next;
    auto& insert = Sql("INSERT INTO records(id, name_key, image, ext) VALUES(?1, ?2, ?3, ?4)");
    insert.Bind(1, id);
    const std::string nameKey = NameKey(rec);
    insert.BindBlobInPlace(2, nameKey);
    BindStampedImage(insert, 3, rec, static_cast<int32_t>(id));
    BindImage(insert, 4, rec.ext, rec.ext ? kAddrRecExtSize : 0);
    const int rc = insert.Run();
    return rc == SQLITE_DONE ? kDone : Failure(rc);
  });
  if (result == kDone) rec.id = static_cast<int32_t>(id);
  return result;
}

int KordexBook::Update(const AddrRec& rec) {
  return Write([&]() -> int {
    AddrRecImage image = rec;
    image.extSlot = 0;
    // A bare buffer (no extension) leaves the stored extension as it is.
    auto& update = Sql(rec.ext ? "UPDATE records SET name_key = ?2, image = ?3, ext = ?4 WHERE id = ?1"
                               : "UPDATE records SET name_key = ?2, image = ?3 WHERE id = ?1");
    update.Bind(1, rec.id);
    update.BindBlob(2, NameKey(image));
    BindImage(update, 3, &image, kAddrRecSize);
    if (rec.ext) BindImage(update, 4, rec.ext, kAddrRecExtSize);
    const int rc = update.Run();
    if (rc != SQLITE_DONE) return Failure(rc);
    return db_.Changes() ? kDone : kNotFound;
  });
}

int KordexBook::Delete(int32_t id) {
  return Write([&]() -> int {
    auto& remove = Sql("DELETE FROM records WHERE id = ?1");
    remove.Bind(1, id);
    int rc = remove.Run();
    if (rc != SQLITE_DONE) return Failure(rc);
    if (!db_.Changes()) return kNotFound;
    auto& removeMarks = Sql("DELETE FROM card_marks WHERE address_id = ?1");
    removeMarks.Bind(1, id);
    rc = removeMarks.Run();
    return rc == SQLITE_DONE ? kDone : Failure(rc);
  });
}

int KordexBook::ReadRow(SqliteStatement& row, AddrRec& rec, Key& key) {
  UsedImages used;
  return ReadRowOver(row, rec, key, used);
}

int KordexBook::ReadRowOver(SqliteStatement& row, AddrRec& rec, Key& key, UsedImages& used) {
  if (!ReadImageOver(row, 2, static_cast<AddrRecImage*>(&rec), kAddrRecSize, used.image)) return kDamaged;
  if (rec.ext && !ReadImageOver(row, 3, rec.ext, kAddrRecExtSize, used.ext)) return kDamaged;
  // The engine's own numbers come from their columns, whatever the image
  // says; they lie before the note.
  rec.id = static_cast<int32_t>(row.Int(0));
  rec.extSlot = 0;
  rec.cardMarksId = row.IsNull(4) ? -1 : static_cast<int32_t>(row.Int(4));
  used.image = std::max(used.image, offsetof(AddrRecImage, note));
  key.id = rec.id;
  key.nameKey = row.Bytes(1);
  return kDone;
}

int KordexBook::Load(int32_t id, AddrRec& rec, Key& key) {
  // Made once: a record is loaded for every row of a long run.
  static const std::string kById = std::string(kRecordColumns) + "WHERE r.id = ?2";
  SqliteStatement::Use query(Sql(kById));
  query->Bind(2, id);
  const int rc = query->Step();
  if (rc == SQLITE_DONE) return kNotFound;
  if (rc != SQLITE_ROW) return Failure(rc);
  return ReadRow(*query, rec, key);
}

int KordexBook::Walk(int index, Move move, const Key& from, AddrRec& rec, Key& key) {
  if (index != kIndexById && index != kIndexByName) return kBadIndex;
  SqliteStatement::Use query(Sql(std::string(kRecordColumns) + kWalkTail[index][static_cast<int>(move)]));
  if (move == Move::kNext || move == Move::kPrev) {
    query->BindBlob(1, from.nameKey);
    query->Bind(2, from.id);
  }
  const int rc = query->Step();
  if (rc == SQLITE_DONE) return move == Move::kNext || move == Move::kPrev ? kEndOfIndex : kNotFound;
  if (rc != SQLITE_ROW) return Failure(rc);
  return ReadRow(*query, rec, key);
}

int KordexBook::ForEach(int index, bool backward, AddrRec& rec, const std::function<bool(const AddrRec&)>& visit) {
  if (index != kIndexById && index != kIndexByName) return kBadIndex;
  static constexpr const char* kOrder[2][2] = {{"ORDER BY r.id", "ORDER BY r.id DESC"},
                                               {"ORDER BY r.name_key, r.id", "ORDER BY r.name_key DESC, r.id DESC"}};
  // One read transaction for the whole walk (inside a batch, the batch's).
  std::unique_ptr<SqliteTransaction> read;
  if (!db_.InTransaction()) {
    read = std::make_unique<SqliteTransaction>(db_, SqliteTransaction::Kind::kDeferred);
    if (read->BeginResult() != SQLITE_OK) return Failure(read->BeginResult());
  }
  SqliteStatement::Use query(Sql(std::string(kRecordColumns) + kOrder[index][backward ? 1 : 0]));
  Key key;
  // Each record is read over the one before it.
  UsedImages used;
  int rc;
  while ((rc = query->Step()) == SQLITE_ROW) {
    const int result = ReadRowOver(*query, rec, key, used);
    if (result != kDone) return result;
    if (!visit(rec)) return kDone;
  }
  return rc == SQLITE_DONE ? kDone : Failure(rc);
}

int KordexBook::Count() {
  SqliteStatement::Use query(Sql("SELECT COUNT(*) FROM records"));
  const int rc = query->Step();
  if (rc != SQLITE_ROW) return Failure(rc);
  return static_cast<int>(query->Int(0));
}

// ---- Tables and card marks -------------------------------------------------

int KordexBook::ReadTable(Table table, void* target, size_t size) {
  SqliteStatement::Use query(Sql(TableColumnSelect(table)));
  const int rc = query->Step();
  if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
  return query->ReadBlob(0, target, size) ? kDone : kDamaged;
}

int KordexBook::WriteTable(Table table, const void* source, size_t size) {
  // A table written as it is stored is left alone: the file, its time stamp
  // and its change count stay as they were.
  if (IsStoredTable(table, source, size)) return kDone;
  return Write([&]() -> int {
    auto& update = Sql(TableColumnUpdate(table));
    update.BindTrimmedBlob(1, source, size);
    const int rc = update.Run();
    return rc == SQLITE_DONE ? kDone : Failure(rc);
  });
}

bool KordexBook::IsStoredTable(Table table, const void* source, size_t size) {
  SqliteStatement::Use query(Sql(TableColumnSelect(table)));
  if (query->Step() != SQLITE_ROW) return false;
  const auto* bytes = static_cast<const unsigned char*>(source);
  size_t length = size;
  while (length > 0 && bytes[length - 1] == 0) --length;  // stored without its zero tail
  return query->Size(0) == length && (length == 0 || std::memcmp(query->Data(0), source, length) == 0);
}

int KordexBook::LoadMarks(int32_t addressId, CardMarksRec& marks) {
  SqliteStatement::Use query(Sql("SELECT id, marks FROM card_marks WHERE address_id = ?1"));
  query->Bind(1, addressId);
  const int rc = query->Step();
  if (rc == SQLITE_DONE) return kNotFound;
  if (rc != SQLITE_ROW) return Failure(rc);
  if (!query->ReadBlob(1, &marks, kCardMarksRecSize)) return kDamaged;
  marks.id = static_cast<int32_t>(query->Int(0));
  return kDone;
}

int KordexBook::UpdateMarks(const CardMarksRec& marks) {
  if (marks.id == -1) return kNotFound;
  return Write([&]() -> int {
    auto& update = Sql("UPDATE card_marks SET marks = ?2 WHERE id = ?1");
    update.Bind(1, marks.id);
    update.BindTrimmedBlob(2, &marks, kCardMarksRecSize);
    const int rc = update.Run();
    if (rc != SQLITE_DONE) return Failure(rc);
    return db_.Changes() ? kDone : kNotFound;
  });
}

int KordexBook::InsertMarks(AddrRec& rec, CardMarksRec& marks) {
  int64_t id = 0;
  const int result = Write([&]() -> int {
    SqliteStatement::Use exists(Sql("SELECT 1 FROM records WHERE id = ?1"));
    exists->Bind(1, rec.id);
    int rc = exists->Step();
    if (rc == SQLITE_DONE) return kNotFound;
    if (rc != SQLITE_ROW) return Failure(rc);
    const int next = NextId(true, id);
    if (next != kDone) return next;
    CardMarksRec image = marks;
    image.id = static_cast<int32_t>(id);
    auto& replace = Sql("INSERT OR REPLACE INTO card_marks(id, address_id, marks) VALUES(?1, ?2, ?3)");
    replace.Bind(1, id);
    replace.Bind(2, rec.id);
    replace.BindTrimmedBlob(3, &image, kCardMarksRecSize);
    rc = replace.Run();
    return rc == SQLITE_DONE ? kDone : Failure(rc);
  });
  if (result == kDone) rec.cardMarksId = marks.id = static_cast<int32_t>(id);
  return result;
}

int KordexBook::ChangeCount(int64_t& count) {
  SqliteStatement::Use query(Sql("SELECT changes FROM book"));
  const int rc = query->Step();
  if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
  count = query->Int(0);
  return kDone;
}
