#include "platform/sqlite/SqliteFormat.h"

#include <sys/stat.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/sqlite/SqliteStatement.h"

namespace {

using Result = SqliteFormat::Result;
using Verdict = SqliteFormat::Verdict;

constexpr Result kSound{};

// Books are a few megabytes at most; the mapping covers the whole file.
constexpr const char* kMapFile = "PRAGMA mmap_size = 268435456";
constexpr const char* kUnmapFile = "PRAGMA mmap_size = 0";

Result Refused(Verdict verdict) { return {verdict, SQLITE_OK}; }


// Runs a query that returns one integer, such as a pragma.
int QueryInt(SqliteConnection& db, const char* sql, int64_t& value) {
  SqliteStatement query(db, sql);
  const int rc = query.Step();
  if (rc != SQLITE_ROW) return rc;
  value = query.Int(0);
  return SQLITE_OK;
}

}  // namespace

SqliteFormat::Result SqliteFormat::Unreadable(int sqliteResult) {
  switch (sqliteResult & 0xff) {
    case SQLITE_NOTADB:
      return {Verdict::kForeign, sqliteResult};
    case SQLITE_DONE:
    case SQLITE_CORRUPT:
      return {Verdict::kDamaged, sqliteResult};
    default:
      return {Verdict::kUnreadable, sqliteResult};
  }
}

SqliteFormat::SqliteFormat(int32_t applicationId, int version, std::vector<Object> objects)
    : applicationId_(applicationId), version_(version), objects_(std::move(objects)) {}

int SqliteFormat::Write(SqliteConnection& db) const {
  const std::string marks = "PRAGMA application_id = " + std::to_string(applicationId_) +
                            "; PRAGMA user_version = " + std::to_string(version_) + ";";
  int rc = db.Exec(marks.c_str());
  for (const Object& object : objects_) {
    if (rc != SQLITE_OK) break;
    rc = db.Exec(object.sql);
  }
  return rc;
}

SqliteFormat::Result SqliteFormat::Check(SqliteConnection& db) const {
  const Result header = CheckHeader(db);
  if (header.verdict != Verdict::kSound) return header;
  const Result pages = CheckPages(db);
  if (pages.verdict != Verdict::kSound) return pages;
  return CheckObjects(db);
}

// The check reads every page of the file. Mapped into memory, the pages are
// read in place instead of being copied one by one into the page cache. The
// mapping ends with the check, so that a read error later on (a drive taken
// away) comes back as an error rather than as a signal.
SqliteFormat::Result SqliteFormat::CheckPages(SqliteConnection& db) {
  db.Exec(kMapFile);
  Result result = kSound;
  {
    SqliteStatement check(db, "PRAGMA quick_check(1)");
    const int rc = check.Step();
    if (rc != SQLITE_ROW)
      result = Unreadable(rc);
    else if (check.Bytes(0) != "ok")
      result = Refused(Verdict::kDamaged);
  }
  db.Exec(kUnmapFile);
  return result;
}

SqliteFormat::Result SqliteFormat::CheckHeader(SqliteConnection& db) const {
  int64_t applicationId = 0, version = 0, pages = 0, pageSize = 0;
  const std::pair<const char*, int64_t*> pragmas[] = {{"PRAGMA application_id", &applicationId},
                                                      {"PRAGMA user_version", &version},
                                                      {"PRAGMA page_count", &pages},
                                                      {"PRAGMA page_size", &pageSize}};
  for (const auto& [sql, value] : pragmas) {
    const int rc = QueryInt(db, sql, *value);
    if (rc != SQLITE_OK) return Unreadable(rc);
  }
  if (applicationId != applicationId_) return Refused(Verdict::kForeign);
  if (version > version_) return Refused(Verdict::kNewer);
  if (version < version_) return Refused(Verdict::kOlder);
  // A file cut short (its pages counted but missing) is damaged, even where
  // no query has touched the missing part yet.
  struct stat info {};
  if (::stat(db.Path().c_str(), &info) != 0 || pages * pageSize > info.st_size) return Refused(Verdict::kDamaged);
  return kSound;
}

// Every object SQLite did not make itself (those have no SQL: the indexes of
// keys and unique columns) must be one of the format's, exactly as created,
// and every one of the format's must be there. A trigger, view or extra table
// makes the file damaged.
SqliteFormat::Result SqliteFormat::CheckObjects(SqliteConnection& db) const {
  SqliteStatement objects(db, "SELECT type, name, sql FROM sqlite_schema WHERE sql IS NOT NULL");
  size_t found = 0;
  int rc;
  while ((rc = objects.Step()) == SQLITE_ROW) {
    const Object* expected = Find(objects.Bytes(1).c_str());
    if (!expected || objects.Bytes(0) != expected->type || objects.Bytes(2) != expected->sql)
      return Refused(Verdict::kDamaged);
    ++found;
  }
  if (rc != SQLITE_DONE) return Unreadable(rc);
  return found == objects_.size() ? kSound : Refused(Verdict::kDamaged);
}

const SqliteFormat::Object* SqliteFormat::Find(const char* name) const {
  for (const Object& object : objects_)
    if (std::strcmp(object.name, name) == 0) return &object;
  return nullptr;
}
