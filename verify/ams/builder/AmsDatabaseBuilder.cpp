/*
 * Builds a new address database from a stream of ranges. Build checks both dates before any file
 * is made, then has SqliteNewFile::Create run a callback that inserts the meta values, the
 * standard abbreviations and the ranges, in that order. The first step that fails ends the
 * callback with its code, and the outcome becomes either the range count or an error text.
 */
#include "verify/ams/builder/AmsDatabaseBuilder.h"

#include "platform/sqlite/SqliteNewFile.h"
#include "platform/sqlite/SqliteStatement.h"
#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsRange.h"
#include "verify/ams/AmsSchema.h"
#include "verify/ams/AmsText.h"
#include "verify/ams/builder/AmsRangeReader.h"

namespace {

int InsertMeta(SqliteConnection& db, const std::string& date, const std::string& expires) {
  SqliteStatement insert(db, "INSERT INTO meta(key, value) VALUES(?, ?)");
  for (const auto& [key, value] : {std::pair{AmsSchema::kDateKey, date}, std::pair{AmsSchema::kExpiresKey, expires}}) {
    insert.Bind(1, std::string(key));
    insert.Bind(2, value);
    // Run reports SQLITE_DONE for a stored row, while this function reports success as SQLITE_OK,
    // the value Build tests for.
    if (const int rc = insert.Run(); rc != SQLITE_DONE) return rc;
  }
  return SQLITE_OK;
}

int InsertAbbreviations(SqliteConnection& db) {
  SqliteStatement insert(db, "INSERT INTO abbreviations(kind, word, abbreviation) VALUES(?, ?, ?)");
  int result = SQLITE_OK;
  CAmsAbbreviations::Standard().ForEach([&](AmsWordKind kind, const std::string& word, const std::string& abbr) {
    insert.Bind(1, static_cast<int64_t>(kind));
    insert.Bind(2, word);
    insert.Bind(3, abbr);
    // The callback gives ForEach no result to stop on, so the first failure is kept and later ones
    // do not replace it.
    if (const int rc = insert.Run(); rc != SQLITE_DONE && result == SQLITE_OK) result = rc;
  });
  return result;
}

bool InsertRange(SqliteStatement& insert, const AmsRange& r) {
  int column = 0;
  // Parameters count from 1, hence ++column before each use: zip is 1, primaryLow 4, parity 6,
  // unitLow 12 and route 16. The order must match the columns of the ranges table.
  for (const std::string* text : {&r.zip, &r.addonLow, &r.addonHigh}) insert.Bind(++column, *text);
  insert.Bind(++column, r.primaryLow);
  insert.Bind(++column, r.primaryHigh);
  insert.Bind(++column, std::string(1, r.parity));
  for (const std::string* text : {&r.predir, &r.street, &r.suffix, &r.postdir, &r.unit}) insert.Bind(++column, *text);
  insert.Bind(++column, r.unitLow);
  insert.Bind(++column, r.unitHigh);
  for (const std::string* text : {&r.city, &r.state, &r.route}) insert.Bind(++column, *text);
  return insert.Run() == SQLITE_DONE;
}

}  // namespace

bool CAmsDatabaseBuilder::Build(std::istream& ranges, const std::string& date, const std::string& expires,
                                const std::string& path) {
  // Set to the real count only once the file is created, so a failed build reports 0.
  ranges_ = 0;
  if (!AmsText::IsDigits(date, 6, 6)) {
    error_ = "the database date must be six digits, YYMMDD";
    return false;
  }
  if (AmsSchema::ParseDay(expires) < 0) {
    error_ = "the expiry date must be a day written YYYY-MM-DD";
    return false;
  }
  // Declared outside the callback because its error text and range count are needed after Create
  // returns.
  CAmsRangeReader reader(CAmsAbbreviations::Standard());
  const SqliteNewFile::Outcome outcome =
      SqliteNewFile::Create(path, AmsSchema::Format(), [&](SqliteConnection& db) {
        if (const int rc = InsertMeta(db, date, expires); rc != SQLITE_OK) return rc;
        if (const int rc = InsertAbbreviations(db); rc != SQLITE_OK) return rc;
        // Lives inside the callback, so the statement is destroyed before control goes back to
        // Create.
        SqliteStatement insert(db, "INSERT INTO ranges VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        return reader.Read(ranges, [&](const AmsRange& range) { return InsertRange(insert, range); }) ? SQLITE_OK
                                                                                                       : SQLITE_ABORT;
      });
  switch (outcome.status) {
    case SqliteNewFile::Status::kCreated:
      ranges_ = reader.RangeCount();
      return true;
    case SqliteNewFile::Status::kExists:
      error_ = "there is a file at " + path + " already";
      return false;
    case SqliteNewFile::Status::kCannotCreate:
      error_ = "no file can be made at " + path;
      return false;
    default:
      // When reading the ranges fails, the callback returns just SQLITE_ABORT; the reader's own
      // text says more and is preferred. The SQLite result is shown only when the reader has none.
      error_ = reader.Error().empty() ? "writing the database failed (SQLite result " +
                                            std::to_string(outcome.sqliteResult) + ")"
                                      : reader.Error();
      return false;
  }
}
