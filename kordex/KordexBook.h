#pragma once

// One address-book file: an SQLite database holding the records as their
// byte images, the card-marks side records, the group and card-list tables,
// the password hash and a change counter. Every write is one transaction on
// a fully synchronous file, so it is on disk when the call returns, except
// in a batch: the writes from BeginBatch to CommitBatch are one transaction
// (one user action that writes many records: import, merge, paste, undo).
// Results are the engine's result codes (Kordex32.h).
//
// Books of the current format store record images packed (PackedImage) and
// key the name index by the names' sort keys (AppendSortKey1252). A book of
// an earlier format (images with their zero tail cut, or name keys of
// letters folded to lower case) is rewritten in the current format, in one
// transaction, when it is opened for writing; opened for reading only, its
// records are read through a private copy in the connection's temporary
// database with the name keys made again, so that it orders as any other.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"
#include "kordex/Kordex32.h"
#include "platform/sqlite/SqliteConnection.h"

class SqliteStatement;
class SqliteTransaction;

class KordexBook {
 public:
  // A record's place in the indexes: its id and its name key. A walk keeps
  // the key of the last record it loaded, so it goes on correctly when
  // records are added, rewritten or deleted meanwhile.
  struct Key {
    int32_t id = 0;
    std::string nameKey;
  };
  enum class Move { kFirst, kLast, kNext, kPrev };
  enum class Table { kGroups, kCardLists };
  // What a file of the engine holds: an address book, or an undo book (the
  // same tables, a header mark of its own and its undo mark).
  enum class Kind { kAddressBook, kUndoBook };

  // Makes a new, empty book; kFileExists when anything is at `path`.
  static int Create(const std::string& path, Kind kind = Kind::kAddressBook);
  // Opens a book for reading and writing (read only when the file, or for a
  // book with a write-ahead log its folder, cannot be written) or, with
  // `readOnly`, for reading only. A file of the other kind is kNotABook.
  static int Open(const std::string& path, bool readOnly, std::unique_ptr<KordexBook>& book,
                  Kind kind = Kind::kAddressBook);
  ~KordexBook();
  KordexBook(const KordexBook&) = delete;
  KordexBook& operator=(const KordexBook&) = delete;

  const std::string& Path() const { return db_.Path(); }

  // ---- Password (a salted slow hash; never the password itself) ----------
  // A stored hash other than the kind and cost SetPassword writes makes the
  // book damaged (kDamaged), for both calls.
  int IsProtected(bool& isProtected);
  int CheckPassword(const std::string& password);  // kDone or kWrongPassword
  int SetPassword(const std::string& password);    // empty removes it

  // ---- Records -------------------------------------------------------------
  int Add(AddrRec& rec);  // sets rec's id
  int Update(const AddrRec& rec);
  int Delete(int32_t id);
  int Load(int32_t id, AddrRec& rec, Key& key);
  // The record at the end of `index` (kFirst, kLast) or after / before
  // `from` (kNext, kPrev).
  int Walk(int index, Move move, const Key& from, AddrRec& rec, Key& key);
  int Count();
  // Reads every record in `index` order (backward: from the last) with one
  // query in one read transaction, calling visit for each with the record in
  // rec, until visit gives false. visit must not write to the book, nor to
  // rec: each record is read over the one before, and only the bytes that
  // one used are zero-filled again.
  int ForEach(int index, bool backward, AddrRec& rec, const std::function<bool(const AddrRec&)>& visit);

  // ---- Batches -----------------------------------------------------------------
  // kBatchState when a batch is (Begin) or is not (Commit, Cancel) open. A
  // write that fails inside a batch changes nothing and leaves the batch
  // open; CommitBatch failing or CancelBatch drops every write of the batch,
  // and so does closing the book with a batch open.
  int BeginBatch();
  int CommitBatch();
  int CancelBatch();

  // ---- Read transactions -------------------------------------------------------
  // From BeginRead to its EndRead (they nest) the reads share one read
  // transaction, so a long run of reads locks the file once instead of once
  // per read. A write in between (or a batch) ends it for its time and starts
  // it again afterwards, so a write is on disk when it returns, as always.
  // EndRead without BeginRead: kBatchState.
  int BeginRead();
  int EndRead();

  // ---- Journal -----------------------------------------------------------------
  // Commits go through a write-ahead log from now on (the file keeps the
  // choice): one sync per commit, still fully synchronous. kReadOnly for a
  // book opened for reading, kBatchState inside a transaction.
  int UseWriteAheadLog();

  // ---- Tables and card marks ----------------------------------------------
  int ReadTable(Table table, void* target, size_t size);
  int WriteTable(Table table, const void* source, size_t size);
  int LoadMarks(int32_t addressId, CardMarksRec& marks);
  int UpdateMarks(const CardMarksRec& marks);
  // Stores `marks` as the new side record of the stored record `rec` (any
  // earlier one is replaced); sets the new id in both.
  int InsertMarks(AddrRec& rec, CardMarksRec& marks);

  int ChangeCount(int64_t& count);

  // ---- Undo books (KordexBookUndo.cpp) -------------------------------------
  // The mark of an undo book; kNotABook for an address book.
  int ReadUndoMark(kordex::UndoMark& mark);
  // Inside the open batch of an address book, writes to the undo book the
  // join names, attached to this book's file until the batch ends.
  int JoinUndo(const kordex::UndoJoin& join);

  // The book's file is the one at `path` (as it was given to Open).
  bool IsAt(const std::string& path) const { return db_.Path() == path; }

  // The name key of a record: last name, then first name, in the order of
  // the program's one comparison of texts (CompareNoCase1252).
  static std::string NameKey(const AddrRecImage& rec);
  // Stands between the last and the first name in the text a name key is
  // made of; it sorts before every character.
  static constexpr char kNameSeparator = '\x01';

 private:
  static int OpenAs(const std::string& path, bool readOnly, std::unique_ptr<KordexBook>& book, Kind kind);
  KordexBook() = default;
  int CheckFormat(Kind kind);
  // Attaches the undo book at path under a new schema name (alias); kNotABook
  // when it is no undo book.
  int AttachUndo(const char* path, std::string& alias);
  int FillUndo(const std::string& undo, const char* from, int32_t kind);
  int TakeFromUndo(const std::string& undo, const int32_t* ids, int32_t count);
  // Runs one statement of an undo book's schema; kDone or the failure.
  int RunOnUndo(const std::string& sql, const std::function<void(SqliteStatement&)>& bind = nullptr);
  // Detaches the undo books of the batch that ended.
  void DetachUndo();
  // Brings a writable book of an earlier format to the current one.
  int Upgrade();
  // Reads a read-only book of an earlier format through a private copy of
  // its records with current name keys.
  int ShadowNameKeys();
  // Makes every record's name key again; with repack, also stores its
  // images packed. A record whose images cannot be read is left as it is.
  int Rekey(bool repack);
  SqliteStatement& Sql(const std::string& sql);
  // Runs `body` in a write transaction that also counts the change; commits
  // when it gives kDone, else rolls back.
  int Write(const std::function<int()>& body);
  int WriteNow(const std::function<int()>& body);
  // Starts the read transaction again after a write, while a BeginRead is open.
  void ResumeRead();
  int NextId(bool marks, int64_t& id);
  int WriteLastId(bool marks, int64_t id);
  // Writes back the last ids the open batch handed out.
  int WriteBatchLastIds();
  // Binds a record image (or extension) in the book's stored form. Packed,
  // it is bound where it is packed, in the buffer of its parameter, until the
  // statement runs.
  int BindImage(SqliteStatement& statement, int index, const void* image, size_t size);
  int BindImageAs(SqliteStatement& statement, int index, const void* image, size_t size, bool packed);
  // Binds the record's image as stored under `id`, the record left as it was.
  int BindStampedImage(SqliteStatement& statement, int index, AddrRecImage& rec, int32_t id);
  bool ReadImage(const SqliteStatement& row, int column, void* target, size_t size) const;
  // How far the images in a record buffer may hold bytes other than zero:
  // all of them, until a record was read into it.
  struct UsedImages {
    size_t image = kAddrRecSize;
    size_t ext = kAddrRecExtSize;
  };
  // As ReadImage, into a target holding zeros from `used` on, which becomes
  // where the image read ends (see PackedImage::UnpackOver).
  bool ReadImageOver(const SqliteStatement& row, int column, void* target, size_t size, size_t& used) const;
  // The stored password hash, checked to be one SetPassword writes.
  int ReadHash(bool& isProtected, std::string& hash);
  int ReadRow(SqliteStatement& row, AddrRec& rec, Key& key);
  // ReadRow into a buffer whose images are used as far as `used` says.
  int ReadRowOver(SqliteStatement& row, AddrRec& rec, Key& key, UsedImages& used);
  bool IsStoredTable(Table table, const void* source, size_t size);
  int Failure(int sqliteResult);

  SqliteConnection db_;
  std::unique_ptr<SqliteTransaction> batch_;
  Kind kind_ = Kind::kAddressBook;
  // The schema names of the undo books attached in the open batch.
  std::vector<std::string> attached_;
  bool batchWrote_ = false;
  // Inside a batch, the last record and card-marks ids handed out, written
  // back once at its commit instead of at every add; -1 until read.
  int64_t batchLastIds_[2] = {-1, -1};
  std::unique_ptr<SqliteTransaction> read_;
  int readDepth_ = 0;
  bool packed_ = true;  // images stored packed (the current format)
  // The packed images' reused buffers, one per statement parameter (the
  // image and the extension are bound together).
  static constexpr int kImageParameters = 5;
  std::string packing_[kImageParameters];
};
