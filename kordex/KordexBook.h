#pragma once

// One address-book file: an SQLite database holding the records as their
// byte images, the card-marks side records, the group and card-list tables,
// the password hash and a change counter. Every write is one transaction on
// a fully synchronous file, so it is on disk when the call returns, except
// in a batch: the writes from BeginBatch to CommitBatch are one transaction
// (one user action that writes many records: import, merge, paste, undo).
// Results are the engine's result codes (Kordex32.h).
//
// Books of the current format store record images packed (PackedImage);
// books of the first format, which stored them with their zero tail cut,
// are read and written in their own form.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/record/AddrRec.h"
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

  // Makes a new, empty book; kFileExists when anything is at `path`.
  static int Create(const std::string& path);
  // Opens a book for reading and writing (read only when the file cannot be
  // written) or, with `readOnly`, for reading only.
  static int Open(const std::string& path, bool readOnly, std::unique_ptr<KordexBook>& book);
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
  // rec, until visit gives false. visit must not write to the book.
  int ForEach(int index, bool backward, AddrRec& rec, const std::function<bool(const AddrRec&)>& visit);

  // ---- Batches -----------------------------------------------------------------
  // kBatchState when a batch is (Begin) or is not (Commit, Cancel) open. A
  // write that fails inside a batch changes nothing and leaves the batch
  // open; CommitBatch failing or CancelBatch drops every write of the batch,
  // and so does closing the book with a batch open.
  int BeginBatch();
  int CommitBatch();
  int CancelBatch();

  // ---- Tables and card marks ----------------------------------------------
  int ReadTable(Table table, void* target, size_t size);
  int WriteTable(Table table, const void* source, size_t size);
  int LoadMarks(int32_t addressId, CardMarksRec& marks);
  int UpdateMarks(const CardMarksRec& marks);
  // Stores `marks` as the new side record of the stored record `rec` (any
  // earlier one is replaced); sets the new id in both.
  int InsertMarks(AddrRec& rec, CardMarksRec& marks);

  int ChangeCount(int64_t& count);

  // The book's file is the one at `path` (as it was given to Open).
  bool IsAt(const std::string& path) const { return db_.Path() == path; }

  // The name key of a record (last name, first name, letter case folded).
  static std::string NameKey(const AddrRecImage& rec);

 private:
  KordexBook() = default;
  int CheckFormat();
  SqliteStatement& Sql(const std::string& sql);
  // Runs `body` in a write transaction that also counts the change; commits
  // when it gives kDone, else rolls back.
  int Write(const std::function<int()>& body);
  int NextId(bool marks, int64_t& id);
  // Binds a record image (or extension) in the book's stored form.
  int BindImage(SqliteStatement& statement, int index, const void* image, size_t size);
  bool ReadImage(const SqliteStatement& row, int column, void* target, size_t size) const;
  // The stored password hash, checked to be one SetPassword writes.
  int ReadHash(bool& isProtected, std::string& hash);
  int ReadRow(SqliteStatement& row, AddrRec& rec, Key& key);
  bool IsStoredTable(Table table, const void* source, size_t size);
  int Failure(int sqliteResult);

  SqliteConnection db_;
  std::unique_ptr<SqliteTransaction> batch_;
  bool batchWrote_ = false;
  bool packed_ = true;  // images stored packed (the current format)
  std::string packing_;  // reused buffer of the packed image
};
