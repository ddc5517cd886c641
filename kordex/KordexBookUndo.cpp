// The undo books of an address book, written in the address book's batch:
// each is attached to the book's file, so that the batch's commit puts the
// book's change and its undo on disk together (SQLite commits a transaction
// over several files of rollback journals atomically).

#include <string>

#include "kordex/Kordex32.h"
#include "kordex/KordexBook.h"
#include "platform/durable/StoreOpener.h"
#include "platform/sqlite/SqliteStatement.h"
#include "platform/sqlite/SqliteTransaction.h"

using namespace kordex;

int KordexBook::ReadUndoMark(UndoMark& mark) {
  if (kind_ != Kind::kUndoBook) return kNotABook;
  SqliteStatement::Use query(Sql("SELECT kind, sequence, spent FROM undo_mark"));
  const int rc = query->Step();
  if (rc != SQLITE_ROW) return Failure(rc == SQLITE_DONE ? SQLITE_CORRUPT : rc);
  mark.kind = static_cast<int32_t>(query->Int(0));
  mark.sequence = query->Int(1);
  mark.spent = query->Int(2) != 0;
  return kDone;
}

int KordexBook::JoinUndo(const UndoJoin& join) {
  if (!batch_) return kBatchState;
  if (!join.path || kind_ != Kind::kAddressBook) return kBadArgument;
  // SQLite ends a transaction itself after some failures: the batch is lost.
  if (!db_.InTransaction()) return kIoError;
  {
    // A write-ahead log commits each file on its own: the undo would not be
    // bound to the edit.
    SqliteStatement::Use mode(Sql("PRAGMA main.journal_mode"));
    if (mode->Step() != SQLITE_ROW || mode->Bytes(0) == "wal") return kIoError;
  }
  std::string undo;
  int result = AttachUndo(join.path, undo);
  if (result != kDone) return result;
  switch (join.action) {
    case UndoJoin::kFill:
      result = join.from ? FillUndo(undo, join.from, join.kind) : kBadArgument;
      break;
    case UndoJoin::kTake:
      result = TakeFromUndo(undo, join.ids, join.count);
      break;
    case UndoJoin::kSpend:
      result = RunOnUndo("UPDATE " + undo + ".undo_mark SET spent = 1");
      break;
  }
  if (result == kDone) result = RunOnUndo("UPDATE " + undo + ".book SET changes = changes + 1");
  if (result == kDone) batchWrote_ = true;
  return result;
}

int KordexBook::AttachUndo(const char* path, std::string& alias) {
  alias = "undo" + std::to_string(attached_.size());
  SqliteStatement attach(db_, ("ATTACH DATABASE ?1 AS " + alias).c_str());
  attach.Bind(1, std::string(path));
  const int rc = attach.Run();
  if (rc != SQLITE_DONE) return Failure(rc);
  attached_.push_back(alias);
  SqliteStatement mark(db_, ("PRAGMA " + alias + ".application_id").c_str());
  const int step = mark.Step();
  if (step != SQLITE_ROW) return Failure(step);
  return mark.Int(0) == static_cast<int64_t>(StoreMarks::kUndoBook) ? kDone : kNotABook;
}

// The undo book at `from` was built by the caller in a session of its own
// (closed by now); its records are copied as they are stored, ids and all.
int KordexBook::FillUndo(const std::string& undo, const char* from, int32_t kind) {
  std::string built;
  int result = AttachUndo(from, built);
  if (result != kDone) return result;
  const std::string statements[] = {
      "DELETE FROM " + undo + ".records",
      "DELETE FROM " + undo + ".card_marks",
      "INSERT INTO " + undo + ".records SELECT id, name_key, image, ext FROM " + built + ".records",
      "INSERT INTO " + undo + ".card_marks SELECT id, address_id, marks FROM " + built + ".card_marks",
      "UPDATE " + undo + ".book SET last_record_id = (SELECT last_record_id FROM " + built +
          ".book), last_marks_id = (SELECT last_marks_id FROM " + built + ".book)",
  };
  for (const std::string& sql : statements)
    if ((result = RunOnUndo(sql)) != kDone) return result;
  // The batch's commit counts one change of the book: the undo's sequence is
  // the book's change count that commit leaves.
  return RunOnUndo("UPDATE " + undo + ".undo_mark SET kind = ?1, sequence = (SELECT changes FROM main.book) + 1, spent = 0",
                   [kind](SqliteStatement& statement) { statement.Bind(1, int64_t{kind}); });
}

int KordexBook::TakeFromUndo(const std::string& undo, const int32_t* ids, int32_t count) {
  if (count < 0 || (count > 0 && !ids)) return kBadArgument;
  for (int32_t n = 0; n < count; ++n) {
    const int32_t id = ids[n];
    const auto byId = [id](SqliteStatement& statement) { statement.Bind(1, int64_t{id}); };
    int result = RunOnUndo("DELETE FROM " + undo + ".card_marks WHERE address_id = ?1", byId);
    if (result == kDone) result = RunOnUndo("DELETE FROM " + undo + ".records WHERE id = ?1", byId);
    if (result != kDone) return result;
  }
  return RunOnUndo("UPDATE " + undo + ".undo_mark SET spent = NOT EXISTS (SELECT 1 FROM " + undo + ".records)");
}

int KordexBook::RunOnUndo(const std::string& sql, const std::function<void(SqliteStatement&)>& bind) {
  SqliteStatement statement(db_, sql.c_str());
  if (bind) bind(statement);
  const int rc = statement.Run();
  return rc == SQLITE_DONE ? kDone : Failure(rc);
}

// Once the batch has ended, nothing holds the undo books any more.
void KordexBook::DetachUndo() {
  for (const std::string& alias : attached_) db_.Exec(("DETACH DATABASE " + alias).c_str());
  attached_.clear();
}
