/*
 * Builds a new database under a temporary name and publishes it only when finished. Create makes
 * the temporary through CDurableFile, hands its path to Build, and calls CommitNew once Build has
 * returned SQLITE_OK; the connection is local to Build, so it is closed before the file gets its
 * name.
 */
#include "platform/sqlite/SqliteNewFile.h"

#include <filesystem>
#include <system_error>

#include "platform/durable/DurableFile.h"
#include "platform/sqlite/SqliteTransaction.h"

namespace {

bool Exists(const std::string& path) {
  std::error_code ec;
  // symlink_status does not follow links, so a link whose target is gone still counts as something
  // at the path.
  return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

SqliteNewFile::Status StatusOf(CDurableFile::Published published) {
  switch (published) {
    case CDurableFile::Published::kDone:
      return SqliteNewFile::Status::kCreated;
    case CDurableFile::Published::kExists:
      return SqliteNewFile::Status::kExists;
    case CDurableFile::Published::kFailed:
      break;
  }
  return SqliteNewFile::Status::kPublishFailed;
}

}  // namespace

SqliteNewFile::Outcome SqliteNewFile::Create(const std::string& path, const SqliteFormat& format, const Fill& fill) {
  if (Exists(path)) return {Status::kExists};
  CDurableFile file(path);
  if (!file.Create()) return {Status::kCannotCreate};
  Outcome outcome;
  outcome.sqliteResult = Build(file.TempPath(), format, fill);
  if (outcome.sqliteResult != SQLITE_OK) {
    outcome.status = Status::kBuildFailed;
    return outcome;  // the temporary goes with `file`
  }
  // A file that appeared at the path since the first check is still reported here, as kExists.
  outcome.status = StatusOf(file.CommitNew());
  return outcome;
}

// The temporary is new and thrown away when anything fails, so its
// transaction keeps its journal in memory: no journal file is left beside it.
int SqliteNewFile::Build(const std::string& temp, const SqliteFormat& format, const Fill& fill) {
  SqliteConnection db;
  int rc = db.Open(temp, SqliteConnection::Access::kReadWrite, 0);
  if (rc == SQLITE_OK) rc = db.Exec("PRAGMA journal_mode = MEMORY");
  if (rc != SQLITE_OK) return rc;
  // Declared after db and so destroyed before it, while the connection is still open.
  SqliteTransaction transaction(db, SqliteTransaction::Kind::kImmediate);
  rc = transaction.BeginResult();
  if (rc == SQLITE_OK) rc = format.Write(db);
  if (rc == SQLITE_OK) rc = fill(db);
  if (rc == SQLITE_OK) rc = transaction.Commit();
  return rc;
}
