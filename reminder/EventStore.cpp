/*
 * Keeps reminder events in a compound file that has one stream per month and one for the settings.
 * Open locks and loads that file, seeds holidays into a fresh one and rolls past months forward.
 * Edits go to decoded months in months_, are noted in changedMonths_, and reach the disk through
 * CommitUnlessBatched. events_ is a separate list in date order that LoadMonths fills and the
 * lookups and the iteration use. A failed commit releases storage_, after which changes are
 * refused until Open succeeds again.
 */
#include "reminder/EventStore.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <limits>

#include "platform/ProgramFolders.h"
#include "platform/durable/DurableFile.h"
#include "platform/durable/StoreOpener.h"
#include "reminder/CompoundFile.h"
#include "reminder/HolidayCalendar.h"
#include "reminder/MonthStream.h"

namespace {

using ReminderDate::LocalTime;

constexpr int kMonthsPerYear = 12;
constexpr long kSecondsPerDay = 86400;
constexpr long kSecondsPerHour = 3600;
constexpr int kLatestYear = 9999;
constexpr int kLeapYear = 2000;  // a year whose February has 29 days
constexpr int kMaxHour = 23;
constexpr int kMaxMinute = 59;

// Days from now to midnight at the start of the event's date: 0 for today and
// the past, and one more than the whole days when at least an hour is left
// over.
std::int16_t DaysUntilFromNow(const CKelvorEventReminder& event, const LocalTime& now) {
  // At 22:30, an event two days ahead has a span of 172800 - 81000 = 91800 seconds: one whole day
  // and 5400 seconds, which is over an hour, so the result is 2. At 23:30, an event tomorrow has
  // 1800 seconds left and gives 0.
  const long days = ReminderDate::DayDifference(event.month, event.day, event.year, now.month, now.day, now.year);
  const long span = days * kSecondsPerDay - (now.hour * kSecondsPerHour + now.minute * 60L + now.second);
  const long whole = span / kSecondsPerDay;
  if (whole < 0) return 0;
  const long result = whole + (span % kSecondsPerDay / kSecondsPerHour > 0 ? 1 : 0);
  return static_cast<std::int16_t>(std::min<long>(result, std::numeric_limits<std::int16_t>::max()));
}

// Counts calendar days whatever the hour, so at 23:30 an event tomorrow gives 1 here. Past dates
// give 0.
std::int16_t DaysUntilToday(const CKelvorEventReminder& event, const LocalTime& now) {
  const long days = ReminderDate::DayDifference(event.month, event.day, event.year, now.month, now.day, now.year);
  return static_cast<std::int16_t>(std::clamp<long>(days, 0, std::numeric_limits<std::int16_t>::max()));
}

// Steps a (month, year) pair by whole months, either way.
void AddMonths(int& month, int& year, int months) {
  // Months are counted from year 0, so a step across a year needs no special case: February 2024
  // less 3 is 24288 + 1 - 3 = 24286, which is year 2023 and remainder 10, November.
  const int index = year * kMonthsPerYear + (month - 1) + months;
  year = index / kMonthsPerYear;
  month = index % kMonthsPerYear + 1;
}

// The order inside a month's stream, where the year is the same throughout; DateLater adds the
// year for the loaded list.
bool DayLater(const CKelvorEventReminder& a, const CKelvorEventReminder& b) {
  return a.month != b.month ? a.month > b.month : a.day > b.day;
}

bool DateLater(const CKelvorEventReminder& a, const CKelvorEventReminder& b) {
  return a.year != b.year ? a.year > b.year : DayLater(a, b);
}

}  // namespace

CEventStore::CEventStore(std::string path, ReminderClock clock) : path_(std::move(path)), clock_(std::move(clock)) {}

CEventStore::~CEventStore() = default;

std::string CEventStore::DefaultPath() { return ProgramFolders::DataDir() + kFileName; }

// Returns 1 when the store is usable, also when it was open already, and 0 when the lock, the file
// or a first write fails. It loads no events into events_; that is left to LoadMonths.
int CEventStore::Open() {
  if (storage_) return 1;
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  // The store is examined before the folder is made, because a store that is read only must open
  // without EnsureDir having to succeed.
  const bool folderWritable = !StoreFindings::IsReadOnly(StoreFindings::Examine(path_));
  if (!folder.empty() && folderWritable && !ProgramFolders::EnsureDir(folder)) return 0;
  std::unique_ptr<CCompoundFile> file = CCompoundFile::Lock(path_);
  if (!file) return 0;
  const LocalTime now = clock_();
  CCompoundFile::LoadResult loaded = CCompoundFile::LoadResult::Missing;
  if (!OpenFile(*file, loaded)) return 0;
  // storage_ has to be set before the seeding, since StoreEvent refuses to work without it. The
  // seeding can lose it again through a failed commit, hence the check after it.
  storage_ = std::move(file);
  if (loaded != CCompoundFile::LoadResult::Loaded) SeedHolidays(now);
  if (!storage_) return 0;
  const std::optional<CCompoundFile::Bytes> config = storage_->Read(CReminderSettings::kStreamName);
  // Settings that do not decode close the store without writing, so the file stays as it is.
  if (config && !settings_.Decode(*config)) {
    ReleaseStorage();
    return 0;
  }
  if (!config || !CReminderSettings::IsKey(settings_.nextKey)) {
    // Without a usable next key, numbering continues after the highest key found in the file. Both
    // the sum and the limit are worked out in 64 bits, so adding 1 to a large key does not
    // overflow.
    settings_.nextKey = static_cast<std::int32_t>(
        std::min<std::int64_t>(KeyAfterStoredEvents(), std::numeric_limits<std::int32_t>::max()));
    if (!SaveConfig()) return 0;
  }
  // A file that cannot be written is shown as it is.
  if (!readOnly_) RollForward(now.year, now.month);
  return storage_ ? 1 : 0;
}

// The file is read under its lock; one that cannot be used is kept for the
// user rather than overwritten, and a fresh one (written at the first
// commit) takes its place.
bool CEventStore::OpenFile(CCompoundFile& file, CCompoundFile::LoadResult& loaded) {
  // The first callback loads the streams and judges them, the second stands for a fresh store, and
  // the third moves a damaged file away and reports its new name, or an empty string when the move
  // failed. They share loaded, which tells Open whether to seed holidays.
  const CStoreOpener::Store store{[&file, &loaded](const std::string&, bool) {
                                    loaded = file.Load();
                                    return loaded == CCompoundFile::LoadResult::Loaded
                                               ? CStoreOpener::Verdict::kSound
                                               : CStoreOpener::Verdict::kDamaged;
                                  },
                                  [&loaded](const std::string&) {
                                    // Nothing is written here. Setting Missing makes Open seed the
                                    // holidays, and their commit creates the file.
                                    loaded = CCompoundFile::LoadResult::Missing;
                                    return true;
                                  },
                                  [this, &file](const std::string&) {
                                    const std::string aside = AsidePath(std::string());
                                    return file.MoveFileTo(aside) ? aside : std::string();
                                  },
                                  {}};
  const CStoreOpener::Outcome outcome = CStoreOpener::Open(path_, store);
  trouble_ = outcome.found;
  readOnly_ = outcome.open && StoreFindings::IsReadOnly(outcome.found);
  movedAside_ = outcome.keptAs;
  leftInPlace_ = outcome.leftInPlace;
  return outcome.open;
}

// part is empty for the whole file and a stream's name for a single month, so months set aside in
// the same second start from different names. std::tm counts years from 1900 and months from 0:
// March 2024 is 124 and 2.
std::string CEventStore::AsidePath(const std::string& part) const {
  const LocalTime now = clock_();
  std::tm when{};
  when.tm_year = now.year - 1900;
  when.tm_mon = now.month - 1;
  when.tm_mday = now.day;
  when.tm_hour = now.hour;
  when.tm_min = now.minute;
  when.tm_sec = now.second;
  return CDurableFile::DamagedName(path_ + (part.empty() ? "" : "." + part), when);
}

// Reads each stream except the settings as a month. That goes through Month, so a damaged month
// met here is set aside, and a failure to do so releases the storage; the caller notices when
// SaveConfig returns 0.
std::int64_t CEventStore::KeyAfterStoredEvents() {
  std::int64_t highest = 0;
  for (const std::string& name : storage_->Names()) {
    std::vector<CKelvorEventReminder> events;
    if (name == CReminderSettings::kStreamName || !ReadMonth(name, events)) continue;
    for (const CKelvorEventReminder& event : events) highest = std::max<std::int64_t>(highest, event.key);
  }
  return highest + 1;
}

// Stores the holidays of twelve months, beginning with the current one. batch_ holds back the
// commit of each StoreEvent, so the file is written once at the end, along with the settings.
void CEventStore::SeedHolidays(const LocalTime& now) {
  batch_ = true;
  int month = now.month;
  int year = now.year;
  for (int i = 0; i < kMonthsPerYear && storage_; ++i, AddMonths(month, year, 1)) AddHolidaysForMonth(month, year);
  batch_ = false;
  if (storage_) {
    PutSettings();
    CommitUnlessBatched();
  }
}

// The window of months is loaded whole; beyond it, up to the current month
// a year on, the yearly events are loaded too: each is the next occurrence
// of a day of the year, and a yearly event whose day this month has passed
// is dated the same month next year, past the twelve months displayed by
// default. So every yearly event is loaded whatever the months displayed,
// and a client that keeps one event per date finds it again.
int CEventStore::LoadMonths(int& count) {
  // Replaces the loaded list, so positions obtained earlier no longer hold. The result is 1 even
  // without storage; count is then 0.
  Clear();
  const LocalTime now = clock_();
  int month = now.month;
  int year = now.year;
  AddMonths(month, year, -settings_.keepMonths);
  const int window = settings_.keepMonths + settings_.displayMonths;
  // In March 2024 with keepMonths 1 and displayMonths 12, the window is 13 months from February
  // 2024 and reach is max(13, 14) = 14, so the last month read is March 2025, for its yearly
  // events.
  const int reach = std::max(window, settings_.keepMonths + kMonthsPerYear + 1);
  for (int i = 0; i < reach && storage_; ++i, AddMonths(month, year, 1)) {
    std::vector<CKelvorEventReminder> monthEvents;
    if (!ReadMonth(MonthStream::Name(month, year), monthEvents)) continue;
    for (const CKelvorEventReminder& event : monthEvents)
      if (i < window || event.reoccurs) events_.push_back(event);
  }
  count = static_cast<int>(events_.size());
  // The stored number dates from the day the event was saved, so it is worked out anew for today.
  for (CKelvorEventReminder& event : events_) event.daysUntil = DaysUntilToday(event, now);
  return 1;
}

// Hands out a copy, which stays valid when the cached month is changed or removed; RollMonth
// depends on that.
bool CEventStore::ReadMonth(const std::string& name, std::vector<CKelvorEventReminder>& events) {
  events.clear();
  const std::vector<CKelvorEventReminder>* month = Month(name);
  if (month) events = *month;
  return month != nullptr;
}

// Returns the decoded month from the cache, decoding it on first use; a month without a stream
// becomes an empty one. Null means that there is no storage, or that a damaged month could not be
// set aside and the storage was released. The pointer leads into months_, so RemoveMonth for that
// name and ReleaseStorage end its life.
std::vector<CKelvorEventReminder>* CEventStore::Month(const std::string& name) {
  if (!storage_) return nullptr;
  const auto cached = months_.find(name);
  if (cached != months_.end()) return &cached->second;
  std::vector<CKelvorEventReminder> events;
  const std::optional<CCompoundFile::Bytes> bytes = storage_->Read(name);
  if (bytes && !MonthStream::Decode(*bytes, events) && !SetMonthAside(name, *bytes)) {
    ReleaseStorage();
    return nullptr;
  }
  return &months_.emplace(name, std::move(events)).first->second;
}

// The cache is asked too, because a month created since the last commit has no stream yet.
bool CEventStore::HasMonth(const std::string& name) const { return months_.count(name) || storage_->Has(name); }

void CEventStore::RemoveMonth(const std::string& name) {
  // The name must leave changedMonths_ together with months_, or PutChangedMonths would look up a
  // month that is gone and at() would throw.
  storage_->Remove(name);
  months_.erase(name);
  changedMonths_.erase(name);
}

// Encoding waits until a commit, so a month changed many times in a batch is encoded once.
void CEventStore::PutChangedMonths() {
  for (const std::string& name : changedMonths_) storage_->Write(name, MonthStream::Encode(months_.at(name)));
  changedMonths_.clear();
}

// The damaged stream's bytes are kept in a file of their own before the
// stream leaves the reminder file, so that nothing is lost.
bool CEventStore::SetMonthAside(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  // A file that cannot be written keeps the month; it reads as no events.
  if (readOnly_) return true;
  const std::string aside = AsidePath(name);
  if (!CDurableFile::WriteWhole(aside, bytes.data(), bytes.size())) return false;
  // Reached once the copy is on disk. If the copy fails, the damaged stream is still in the
  // reminder file.
  RemoveMonth(name);
  setAsideMonths_.push_back(aside);
  return CommitUnlessBatched();
}

// The day is tested against a leap year, so 29 February passes whatever the event's year.
bool CEventStore::IsValidEvent(const CKelvorEventReminder& event) {
  return event.year >= 1 && event.year <= kLatestYear && ReminderDate::DaysInMonth(event.day, event.month, kLeapYear) &&
         event.hour <= kMaxHour && event.minute <= kMaxMinute;
}

// Adds the event when its key is 0 and otherwise replaces the one with that key. Returns the key,
// or -1 on failure, in which case the caller's event is unchanged because the work is done on a
// copy. On success the caller gets back the key, the year filled in for 0, and daysUntil. With
// diskOnly the event is not added to the loaded list.
std::int32_t CEventStore::StoreEvent(CKelvorEventReminder* event, bool diskOnly) {
  if (!event || !storage_ || readOnly_) return -1;
  if (!event->key && !CReminderSettings::IsKey(settings_.nextKey)) return -1;
  const LocalTime now = clock_();
  CKelvorEventReminder stored = *event;
  stored.returned = false;
  if (stored.year == 0) stored.year = static_cast<std::int16_t>(now.year);
  if (!IsValidEvent(stored)) return -1;
  // The loaded events change only once the file took the change.
  const bool replaces = stored.key && PositionFromKey(static_cast<std::int32_t>(stored.key)) >= 0;
  if (stored.key) {
    // An edit may have moved the event to another month, so the old entry is sought under the
    // loaded event's date. If the key is not loaded, the date passed in has to do.
    const int position = PositionFromKey(static_cast<std::int32_t>(stored.key));
    const CKelvorEventReminder& old = position >= 0 ? events_[position] : stored;
    if (!RemoveFromStream(static_cast<std::int32_t>(stored.key), old.month, old.year)) return -1;
  }
  stored.daysUntil = DaysUntilFromNow(stored, now);
  const std::string name = MonthStream::Name(stored.month, stored.year);
  std::vector<CKelvorEventReminder>* month = Month(name);
  if (!month) return -1;
  // A key is used up only after the month could be read.
  if (!stored.key) {
    stored.key = static_cast<std::uint32_t>(settings_.nextKey);
    ++settings_.nextKey;  // at most the largest int: IsKey held before
  }
  // Stops at the first entry of a strictly later day, so events of the same day stay in the order
  // they were stored.
  const auto later =
      std::find_if(month->begin(), month->end(), [&](const CKelvorEventReminder& e) { return DayLater(e, stored); });
  month->insert(later, stored);
  changedMonths_.insert(name);
  // The advanced nextKey goes out in the same commit as the event; otherwise a restart could hand
  // out the key again.
  PutSettings();
  // A failed commit has dropped the cached months with the storage, so the insertion above needs
  // no undoing.
  if (!CommitUnlessBatched()) return -1;
  if (replaces) events_.erase(events_.begin() + PositionFromKey(static_cast<std::int32_t>(stored.key)));
  if (!diskOnly) InsertLoaded(stored);
  *event = stored;
  return static_cast<std::int32_t>(stored.key);
}

void CEventStore::InsertLoaded(const CKelvorEventReminder& event) {
  const auto later =
      std::find_if(events_.begin(), events_.end(), [&](const CKelvorEventReminder& e) { return DateLater(e, event); });
  events_.insert(later, event);
}

// True means that the month no longer holds the key, even if it never did; false means that the
// month could not be read. The change stays in the cache until the caller commits.
bool CEventStore::RemoveFromStream(std::int32_t key, int month, int year) {
  const std::string name = MonthStream::Name(month, year);
  if (!HasMonth(name)) return true;
  std::vector<CKelvorEventReminder>* events = Month(name);
  if (!events) return false;
  const auto found = std::find_if(events->begin(), events->end(), [&](const CKelvorEventReminder& e) {
    return e.key == static_cast<std::uint32_t>(key);
  });
  if (found != events->end()) events->erase(found);
  changedMonths_.insert(name);
  return true;
}

// When event is given, its key and date decide and the key argument is ignored. With a key alone,
// the current month's stream is the one searched. If that month does not exist, the event still
// leaves the loaded list, but the result is 0.
int CEventStore::RemoveEvent(std::int32_t key, const CKelvorEventReminder* event) {
  if ((!key && !event) || readOnly_) return 0;
  const LocalTime now = clock_();
  const std::int32_t removeKey = event ? static_cast<std::int32_t>(event->key) : key;
  const int month = event ? event->month : now.month;
  const int year = event ? event->year : now.year;
  const auto forget = [this, removeKey] {
    const int position = PositionFromKey(removeKey);
    if (position >= 0) events_.erase(events_.begin() + position);
  };
  if (!storage_ || !HasMonth(MonthStream::Name(month, year))) {
    forget();
    return 0;
  }
  // A removal the file did not take leaves the loaded event.
  if (!RemoveFromStream(removeKey, month, year) || !CommitUnlessBatched()) return 0;
  forget();
  return 1;
}

int CEventStore::RemoveMatchingEvent(const CKelvorEventReminder& event) {
  const auto found = std::find_if(events_.begin(), events_.end(), [&](const CKelvorEventReminder& e) {
    return e.SameRecipientsAndOccasion(event);
  });
  if (found == events_.end()) return 0;
  // A copy, since RemoveEvent erases the list element that found points to.
  const CKelvorEventReminder match = *found;
  return RemoveEvent(static_cast<std::int32_t>(match.key), &match);
}

int CEventStore::FindEventByKey(CKelvorEventReminder& buffer, std::int32_t key) const {
  const int position = PositionFromKey(key);
  if (position < 0) return 0;
  buffer = events_[position];
  return 1;
}

int CEventStore::FindEvent(const CKelvorEventReminder& event) const {
  for (std::size_t i = 0; i < events_.size(); ++i)
    if (events_[i].SameEvent(event)) return static_cast<int>(i);
  return -1;
}

int CEventStore::PositionFromKey(std::int32_t key) const {
  for (std::size_t i = 0; i < events_.size(); ++i)
    if (events_[i].key == static_cast<std::uint32_t>(key)) return static_cast<int>(i);
  return -1;
}

std::int32_t CEventStore::KeyAtPosition(std::int32_t position) const {
  // As an unsigned number a negative position becomes very large (-1 is 4294967295), so one
  // comparison rejects both ends. The result is then 0, which StoreEvent treats as no key.
  const auto index = static_cast<std::uint32_t>(position);
  return index < events_.size() ? static_cast<std::int32_t>(events_[index].key) : 0;
}

void CEventStore::ResetIteration() {
  for (CKelvorEventReminder& event : events_) event.returned = false;
}

// Searches from the given date to the end of that year and moves year, month and day to the event
// found, so the next call resumes there. Call ResetIteration before a new pass, because events
// already given are skipped by their returned mark. At the end the date becomes 0, 0, 0, and a
// further call with it finds nothing again.
int CEventStore::NextEventFor(CKelvorEventReminder& buffer, int& year, int& month, int& day) {
  for (int m = month; m >= 1 && m <= kMonthsPerYear; ++m) {
    // The given day counts for the first month alone; later months start at day 1. DaysInMonth
    // serves as the test that ends the month.
    for (int d = m == month ? day : 1; ReminderDate::DaysInMonth(d, m, year); ++d) {
      for (CKelvorEventReminder& event : events_) {
        if (event.month != m || event.day != d || event.returned || (!event.reoccurs && event.year != year)) continue;
        event.returned = true;
        buffer = event;
        // The change is made to the caller's copy; the loaded event keeps its own year.
        if (buffer.year != year) MoveHolidayToYear(buffer, m, year);
        month = m;
        day = d;
        return 1;
      }
    }
  }
  year = month = day = 0;
  return 0;
}

// Moves yearly events out of the months that ended since the last run. A store that has no last
// run yet just records the current month.
void CEventStore::RollForward(int year, int month) {
  if (settings_.lastRunMonth == 0 && settings_.lastRunYear == 0) {
    settings_.lastRunMonth = static_cast<std::uint16_t>(month);
    settings_.lastRunYear = static_cast<std::uint16_t>(year);
    SaveConfig();
    return;
  }
  if (settings_.lastRunMonth == month && settings_.lastRunYear == year) return;
  int oldMonth = settings_.lastRunMonth;
  int oldYear = settings_.lastRunYear;
  // The new month is recorded before the loop, so the commit at the end writes it together with
  // the moved events and a later start in the same month does nothing.
  settings_.lastRunMonth = static_cast<std::uint16_t>(month);
  settings_.lastRunYear = static_cast<std::uint16_t>(year);
  batch_ = true;
  const LocalTime now = clock_();
  // The current month is left out: last run in November 2023 and now in February 2024, the loop
  // rolls November, December and January.
  for (; storage_ && (oldYear < year || (oldYear == year && oldMonth < month)); AddMonths(oldMonth, oldYear, 1))
    RollMonth(oldMonth, oldYear, now);
  batch_ = false;
  SaveConfig();
}

void CEventStore::RollMonth(int month, int year, const LocalTime& now) {
  const std::string name = MonthStream::Name(month, year);
  std::vector<CKelvorEventReminder> rolled;
  if (!HasMonth(name) || !ReadMonth(name, rolled)) return;
  // The whole month goes before its events are stored again, since StoreEvent would look for an
  // old entry under the new date. One-time events are not stored again and so end with their
  // month.
  RemoveMonth(name);
  // Rolled in February 2024, a November event goes to 2024, as that month is still ahead, and a
  // January event to 2025.
  const int nextYear = month > now.month ? now.year : now.year + 1;
  for (CKelvorEventReminder& event : rolled) {
    if (!event.reoccurs) continue;
    event.sent = 0;
    // A holiday keeps its rule (Thanksgiving stays the fourth Thursday);
    // any other yearly event keeps its day.
    if (!CHolidayCalendar::MoveHolidayToYear(event, month, nextYear)) event.year = static_cast<std::int16_t>(nextYear);
    StoreEvent(&event, false);
  }
}

// Puts the settings into the streams in memory; a commit must follow for them to reach the disk.
void CEventStore::PutSettings() { storage_->Write(CReminderSettings::kStreamName, settings_.Encode()); }

int CEventStore::SaveConfig() {
  if (!storage_) return 0;
  PutSettings();
  return CommitUnlessBatched() ? 1 : 0;
}

// True means written or put off: inside a batch the changes wait in the cache for the commit that
// ends it. When the write fails, the storage and its lock are given up, so the cache cannot drift
// from the file unnoticed; events_ stays loaded.
bool CEventStore::CommitUnlessBatched() {
  // The settings of a file that cannot be written live for this run only;
  // events are refused before they come here.
  if (batch_ || clientBatch_ || readOnly_) return true;
  if (!storage_) return false;
  PutChangedMonths();
  if (storage_->Commit()) return true;
  ReleaseStorage();
  return false;
}

bool CEventStore::EndClientBatch() {
  if (!clientBatch_) return HasStorage();
  // The flag has to be cleared first, or CommitUnlessBatched would put the write off again.
  clientBatch_ = false;
  return CommitUnlessBatched();
}

// The cached months go with the storage, because a later Open must read them anew from the file.
void CEventStore::ReleaseStorage() {
  storage_.reset();
  months_.clear();
  changedMonths_.clear();
}

void CEventStore::Clear() { events_.clear(); }

// Stores to the file side alone, so the holidays show up in events_ at the next LoadMonths.
void CEventStore::AddHolidaysForMonth(int month, int year) {
  for (CKelvorEventReminder& holiday : CHolidayCalendar::HolidaysForMonth(month, year, clock_()))
    StoreEvent(&holiday, true);
}

void CEventStore::MoveHolidayToYear(CKelvorEventReminder& event, int month, int year) {
  CHolidayCalendar::MoveHolidayToYear(event, month, year);
}

// A value out of range is refused and the old one stays. The new one takes effect at the next
// LoadMonths and is kept on disk by the next commit that includes the settings, such as
// SaveConfig.
bool CEventStore::SetKeepMonths(int months) {
  if (months < 0 || months > CReminderSettings::kMaxKeepMonths) return false;
  settings_.keepMonths = static_cast<std::uint16_t>(months);
  return true;
}

// Works like SetKeepMonths, but has a lower limit of its own.
bool CEventStore::SetDisplayMonths(int months) {
  if (months < CReminderSettings::kMinDisplayMonths || months > CReminderSettings::kMaxDisplayMonths) return false;
  settings_.displayMonths = static_cast<std::uint16_t>(months);
  return true;
}
