#pragma once

// One keyed record file on disk: a SQLite database that maps a key to the
// bytes of one record. Results are the KorctlResult codes of Korctl40.h.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/sqlite/SqliteConnection.h"
#include "platform/sqlite/SqliteTransaction.h"

class KeyedStore {
 public:
  // The kind of key a file holds; the values are the key types of the
  // library's key description.
  enum class KeyKind : int { Text = 0, Id32 = 5 };

  // Makes a new, empty file. An existing file of that name is never replaced;
  // the file is built under a temporary name beside it and appears complete.
  static int Create(const std::string& path, KeyKind kind);

  // Opens an existing file and checks that it is an intact keyed file (of the
  // expected key kind, when one is given).
  static int Open(const std::string& path, bool writable, const KeyKind* expected,
                  std::unique_ptr<KeyedStore>& store);

  KeyedStore(const KeyedStore&) = delete;
  KeyedStore& operator=(const KeyedStore&) = delete;

  // Outside a batch each write is committed to disk before it returns; in a
  // batch it waits for CommitBatch. `position` receives where the record lies
  // in the file.
  int Insert(const void* key, const void* data, int32_t length, int32_t& position);
  int Rewrite(const void* key, const void* data, int32_t length, int32_t& position);
  int Replace(const void* key, const void* data, int32_t length, int32_t& position);
  // Copies at most `length` bytes of the record; `copied` tells how many.
  int Read(const void* key, void* buffer, int32_t length, int32_t& copied, int32_t& position);
  int Delete(const void* key);

  // A batch: the writes from BeginBatch to CommitBatch are one transaction,
  // all on disk or (after a crash, a failure or CancelBatch) none of them.
  int BeginBatch();
  int CommitBatch();
  int CancelBatch();

 private:
  // The statements of the record calls, prepared once per open file.
  enum Query { kInsert, kRewrite, kReplace, kRead, kDelete, kQueryCount };

  KeyedStore() = default;
  int CheckFormat(const KeyKind* expected);
  int Prepare();
  int Write(Query query, const void* key, const void* data, int32_t length, int32_t& position);
  // kKcOk unless a batch is open that SQLite already ended after a failure
  // (its later writes would otherwise be committed one by one).
  int CheckBatch() const;

  SqliteConnection db_;
  KeyKind kind_ = KeyKind::Text;
  // Declared after the connection, so an open batch is rolled back before
  // the connection closes.
  std::unique_ptr<SqliteTransaction> batch_;
};
