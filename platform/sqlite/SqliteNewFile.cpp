#include "platform/sqlite/SqliteNewFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/sqlite/FileSync.h"
#include "platform/sqlite/SqliteTransaction.h"

namespace fs = std::filesystem;

namespace {

// The folder's hidden temporary for `path`, with the random ending mkstemp
// fills in: "folder/.name.XXXXXX".
std::string TempPattern(const std::string& path) {
  const fs::path target(path);
  return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(fs::symlink_status(path, ec));
}

// Removes the temporary and any journal SQLite left beside it.
void RemoveTemp(const std::string& temp) {
  std::error_code ec;
  fs::remove(temp, ec);
  fs::remove(temp + "-journal", ec);
}

}  // namespace

SqliteNewFile::Outcome SqliteNewFile::Create(const std::string& path, const SqliteFormat& format, const Fill& fill) {
  if (Exists(path)) return {Status::kExists};
  std::string temp = TempPattern(path);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return {Status::kCannotCreate};
  ::close(fd);  // SQLite's locks would not survive another descriptor closing later
  Outcome outcome;
  outcome.sqliteResult = Build(temp, format, fill);
  if (outcome.sqliteResult != SQLITE_OK)
    outcome.status = Status::kBuildFailed;
  else if (!SyncFile(temp))
    outcome = {Status::kBuildFailed, SQLITE_IOERR};
  else
    outcome.status = Publish(temp, path);
  RemoveTemp(temp);
  if (outcome.status == Status::kCreated && !SyncFolderOf(path)) outcome.status = Status::kPublishFailed;
  return outcome;
}

int SqliteNewFile::Build(const std::string& temp, const SqliteFormat& format, const Fill& fill) {
  SqliteConnection db;
  int rc = db.Open(temp, SqliteConnection::Access::kReadWrite, 0);
  if (rc != SQLITE_OK) return rc;
  SqliteTransaction transaction(db, SqliteTransaction::Kind::kImmediate);
  rc = transaction.BeginResult();
  if (rc == SQLITE_OK) rc = format.Write(db);
  if (rc == SQLITE_OK) rc = fill(db);
  if (rc == SQLITE_OK) rc = transaction.Commit();
  return rc;
}

// A hard link fails on a name that is taken, so no file is ever replaced;
// the temporary name is then removed by the caller, and the folder flushed. A file system without
// hard links gets a rename, after a check that the name is free.
SqliteNewFile::Status SqliteNewFile::Publish(const std::string& temp, const std::string& path) {
  if (::link(temp.c_str(), path.c_str()) != 0) {
    if (errno == EEXIST) return Status::kExists;
    if (Exists(path)) return Status::kExists;
    std::error_code ec;
    fs::rename(temp, path, ec);
    if (ec) return Status::kPublishFailed;
  }
  return Status::kCreated;
}
