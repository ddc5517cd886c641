/*
 * Reads the address database through a read-only SQLite connection. Open must succeed first: it
 * checks the file's format and loads the dates and the abbreviations, while street ranges are
 * queried from the file on demand. The lookups use statements kept by the connection, with the
 * values bound as parameters. Expiry is not part of the status Open gives; it shows in
 * DaysToExpire.
 */
#include "verify/ams/AmsDatabase.h"

#include <sys/stat.h>

#include <cerrno>
#include <ctime>

#include "platform/sqlite/SqliteConnection.h"
#include "platform/sqlite/SqliteStatement.h"
#include "verify/ams/Ams.h"
#include "verify/ams/AmsSchema.h"
#include "verify/ams/AmsText.h"

namespace {

constexpr int kBusyWaitMs = 1000;

// The day in local time, in the same day count as the expiry date, so the two can be subtracted.
// The C library counts years from 1900 and months from 0, hence the additions.
int Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return AmsSchema::DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// The column numbers follow the order in kRangeColumns; a change in one needs the same change in
// the other.
AmsRange ReadRange(const SqliteStatement& row) {
  AmsRange range;
  range.zip = row.Bytes(0);
  range.addonLow = row.Bytes(1);
  range.addonHigh = row.Bytes(2);
  range.primaryLow = row.Int(3);
  range.primaryHigh = row.Int(4);
  const std::string parity = row.Bytes(5);
  // Text that is not exactly one character becomes a question mark.
  range.parity = parity.size() == 1 ? parity[0] : '?';
  range.predir = row.Bytes(6);
  range.street = row.Bytes(7);
  range.suffix = row.Bytes(8);
  range.postdir = row.Bytes(9);
  range.unit = row.Bytes(10);
  range.unitLow = row.Int(11);
  range.unitHigh = row.Int(12);
  range.city = row.Bytes(13);
  range.state = row.Bytes(14);
  range.route = row.Bytes(15);
  return range;
}

constexpr const char* kRangeColumns =
    "SELECT zip, addon_low, addon_high, primary_low, primary_high, parity, predir, street, suffix, postdir, unit,"
    " unit_low, unit_high, city, state, route FROM ranges";

}  // namespace

CAmsDatabase::CAmsDatabase() : db_(std::make_unique<SqliteConnection>()) {}

CAmsDatabase::~CAmsDatabase() = default;

int CAmsDatabase::Open(const std::string& path) {
  struct stat info {};
  // Only a missing file counts as not resident. Any other stat failure, such as a denied
  // directory, goes on to the open below, whose failure gives not ready.
  if (path.empty() || (::stat(path.c_str(), &info) != 0 && errno == ENOENT)) return kAmsNotResident;
  if (db_->Open(path, SqliteConnection::Access::kReadOnly, kBusyWaitMs) != SQLITE_OK) return kAmsNotReady;
  // The format is checked before any table is read, and the first failure skips the remaining
  // steps.
  if (AmsSchema::Format().Check(*db_).verdict != SqliteFormat::Verdict::kSound || !ReadMeta() ||
      !ReadAbbreviations()) {
    db_->Close();
    return kAmsNotReady;
  }
  return kAmsReady;
}

bool CAmsDatabase::ReadMeta() {
  SqliteStatement::Use meta(db_->Kept("SELECT value FROM meta WHERE key = ?"));
  meta->Bind(1, std::string(AmsSchema::kDateKey));
  date_ = meta->Step() == SQLITE_ROW ? meta->Bytes(0) : std::string();
  // SQLite refuses to bind a value while a statement is in the middle of its rows, so it is reset
  // before the second key.
  meta->Reset();
  meta->Bind(1, std::string(AmsSchema::kExpiresKey));
  expiresDay_ = meta->Step() == SQLITE_ROW ? AmsSchema::ParseDay(meta->Bytes(0)) : -1;
  // A missing key leaves an empty date or day -1, and either one fails this test.
  return AmsText::IsDigits(date_, 6, 6) && expiresDay_ >= 0;
}

bool CAmsDatabase::ReadAbbreviations() {
  SqliteStatement rows(*db_, "SELECT kind, word, abbreviation FROM abbreviations");
  int rc;
  while ((rc = rows.Step()) == SQLITE_ROW) {
    const int64_t kind = rows.Int(0);
    // A row of an unknown kind is passed over and does not make the database unusable.
    if (kind < static_cast<int>(AmsWordKind::kDirection) || kind > static_cast<int>(AmsWordKind::kUnit)) continue;
    abbreviations_.Add(static_cast<AmsWordKind>(kind), rows.Bytes(1), rows.Bytes(2));
  }
  // The loop also ends on a read error; only a full pass to the last row counts as success.
  return rc == SQLITE_DONE;
}

// With an expiry day of 500, day 498 gives 2, day 500 gives 0 and day 501 gives -1.
int CAmsDatabase::DaysToExpire() const { return expiresDay_ - Today(); }

bool CAmsDatabase::Exists(const char* sql, const std::string& first, const std::string& second) {
  SqliteStatement::Use query(db_->Kept(sql));
  query->Bind(1, first);
  // An empty second value means the query has only one parameter.
  if (!second.empty()) query->Bind(2, second);
  return query->Step() == SQLITE_ROW;
}

bool CAmsDatabase::HasZip(const std::string& zip) {
  return Exists("SELECT 1 FROM ranges WHERE zip = ? LIMIT 1", zip, std::string());
}

bool CAmsDatabase::HasCity(const std::string& city, const std::string& state) {
  // An empty state is turned away here because Exists would leave the second parameter unbound,
  // and a comparison with NULL matches no row.
  return !state.empty() && Exists("SELECT 1 FROM ranges WHERE city = ? AND state = ? LIMIT 1", city, state);
}

std::vector<std::string> CAmsDatabase::StatesOf(const std::string& city) {
  std::vector<std::string> states;
  SqliteStatement::Use query(db_->Kept("SELECT DISTINCT state FROM ranges WHERE city = ?"));
  query->Bind(1, city);
  while (query->Step() == SQLITE_ROW) states.push_back(query->Bytes(0));
  return states;
}

std::vector<AmsRange> CAmsDatabase::Ranges(const std::string& street, const Area& area) {
  const bool byZip = !area.zip.empty();
  // A ZIP code takes precedence over the city and state when the area has both. The street is the
  // first parameter in either form, but only the city form has a third.
  SqliteStatement::Use query(db_->Kept(std::string(kRangeColumns) + (byZip ? " WHERE street = ? AND zip = ?"
                                                                           : " WHERE street = ? AND city = ? AND state = ?")));
  query->Bind(1, street);
  query->Bind(2, byZip ? area.zip : area.city);
  if (!byZip) query->Bind(3, area.state);
  std::vector<AmsRange> ranges;
  while (query->Step() == SQLITE_ROW) {
    AmsRange range = ReadRange(*query);
    // Rows that fail the range's own validity test are left out, so callers get only usable
    // ranges, or an empty list.
    if (range.IsValid()) ranges.push_back(std::move(range));
  }
  return ranges;
}
