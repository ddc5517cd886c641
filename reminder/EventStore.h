#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/durable/StoreOpener.h"
#include "reminder/CompoundFile.h"
#include "reminder/KelvorEventReminder.h"
#include "reminder/ReminderClock.h"
#include "reminder/ReminderSettings.h"

// The reminder events of the user: the reminder file "ABREMIND.FIL" (a
// compound file with the settings stream and one stream per month) and the
// events of the month window loaded from it.
//
// One process owns the file: Open takes its lock, and a second process finds
// it locked and works without storage. Without storage nothing can be
// stored, so StoreEvent and RemoveEvent refuse rather than pretend.
class CEventStore {
 public:
  static constexpr const char* kFileName = "ABREMIND.FIL";

  // The store of the file at path; "now" comes from the clock.
  explicit CEventStore(std::string path, ReminderClock clock = SystemLocalTime);
  ~CEventStore();
  CEventStore(const CEventStore&) = delete;
  CEventStore& operator=(const CEventStore&) = delete;

  // The reminder file in the user's data folder.
  static std::string DefaultPath();

  // Opens (or creates and seeds with a year of holidays) the file, reads the
  // settings and rolls elapsed months forward. A file that cannot be read
  // (damaged, empty, a folder, not readable) is moved aside under a dated
  // name first (MovedAsidePath). A file that cannot be written (itself or
  // its folder) is read as it is: nothing is rolled forward and events are
  // neither stored nor removed (IsReadOnly). A next key that is no
  // key (below 1, or the last one there is) becomes the one after the
  // highest key stored. 1 on success; 0 when another process holds the file
  // or it cannot be read or written.
  int Open();
  // Loads the month window into memory, and the yearly events beyond it up
  // to the current month a year on, and recomputes days until; 1.
  int LoadMonths(int& count);
  // Stores an event into its month stream and, unless diskOnly, into the
  // loaded events; the event gets its key, year and days until. Its key, or
  // -1 (no event, an impossible date or time, no storage, no key left for a
  // new event, or the write failed).
  std::int32_t StoreEvent(CKelvorEventReminder* event, bool diskOnly);
  // Removes an event from memory and from its month stream; 1 when the
  // stream was rewritten, else 0. A removal the file did not take (read
  // only, or the write failed) leaves the event loaded, as a change that
  // StoreEvent did not store leaves the loaded events as they were.
  int RemoveEvent(std::int32_t key, const CKelvorEventReminder* event);
  // Removes the first loaded event equal in reoccurs flag, reminder and
  // occasion; RemoveEvent's result, or 0 when none matches.
  int RemoveMatchingEvent(const CKelvorEventReminder& event);
  // Copies the loaded event with the key into buffer; 0 (buffer unchanged)
  // when there is none.
  int FindEventByKey(CKelvorEventReminder& buffer, std::int32_t key) const;
  // Position of the first loaded event equal in date, time, reoccurs flag,
  // reminder and occasion, or -1.
  int FindEvent(const CKelvorEventReminder& event) const;
  int PositionFromKey(std::int32_t key) const;
  // 0 outside the array.
  std::int32_t KeyAtPosition(std::int32_t position) const;
  // The year iteration: ResetIteration, then NextEventFor until it gives 0.
  void ResetIteration();
  int NextEventFor(CKelvorEventReminder& buffer, int& year, int& month, int& day);
  // Moves the yearly events of the months since the last run to their next
  // occurrence and drops the one-time ones.
  void RollForward(int year, int month);
  int SaveConfig();
  void Clear();
  // A client's batch: the changes of StoreEvent and RemoveEvent are kept in
  // memory until EndClientBatch writes the file once (a push of many events
  // costs one write). EndClientBatch is false when that write failed (the
  // storage is then released, as after any failed write).
  void BeginClientBatch() { clientBatch_ = true; }
  bool InClientBatch() const { return clientBatch_; }
  bool EndClientBatch();

  // Adds the month's holidays to the file (not to the loaded events).
  void AddHolidaysForMonth(int month, int year);
  static void MoveHolidayToYear(CKelvorEventReminder& event, int month, int year);

  // Whether the event's date and time exist (29 February in any year, for
  // yearly events).
  static bool IsValidEvent(const CKelvorEventReminder& event);

  bool HasStorage() const { return storage_ != nullptr; }
  // Lets the file and its lock go; nothing is stored from then on.
  void Release() { ReleaseStorage(); }
  // Where an unreadable file was moved by Open; empty when none was.
  const std::string& MovedAsidePath() const { return movedAside_; }
  // Open found the file unreadable and could not move it aside.
  bool FileLeftInPlace() const { return leftInPlace_; }
  // Why Open moved the file aside (or could not), or took it read only.
  StoreFinding FindingFound() const { return trouble_; }
  bool IsReadOnly() const { return readOnly_; }
  const std::string& Path() const { return path_; }
  // Where the bytes of damaged month streams were kept, one file each, since
  // the store was made; the streams themselves are gone from the file and
  // the other months are read as before.
  const std::vector<std::string>& SetAsideMonths() const { return setAsideMonths_; }
  const std::vector<CKelvorEventReminder>& Events() const { return events_; }
  const CReminderSettings& Settings() const { return settings_; }
  // Refuse counts outside the allowed window; true when taken.
  bool SetKeepMonths(int months);
  bool SetDisplayMonths(int months);

 private:
  // Reads a month stream into events. A damaged stream is set aside and reads
  // as no events; false only when even that failed (storage released).
  bool ReadMonth(const std::string& name, std::vector<CKelvorEventReminder>& events);
  // The events of a month stream as ReadMonth reads them, decoded once and
  // kept: a change is made to them and marked in changedMonths_, and the
  // changed months are encoded into the file's streams only when the file is
  // written (a batch of many events costs one encoding of each month
  // touched). Null when the storage was released.
  std::vector<CKelvorEventReminder>* Month(const std::string& name);
  bool HasMonth(const std::string& name) const;
  void RemoveMonth(const std::string& name);
  void PutChangedMonths();
  bool SetMonthAside(const std::string& name, const std::vector<std::uint8_t>& bytes);
  // Reads the locked file through the store opener, moving one that cannot
  // be used aside (MovedAsidePath); false when the store cannot be used.
  bool OpenFile(CCompoundFile& file, CCompoundFile::LoadResult& loaded);
  // The key after the highest one stored in any month stream.
  std::int64_t KeyAfterStoredEvents();
  bool RemoveFromStream(std::int32_t key, int month, int year);
  void PutSettings();
  // Writes the file unless a batch is open; a failure releases the storage.
  bool CommitUnlessBatched();
  void ReleaseStorage();
  void SeedHolidays(const ReminderDate::LocalTime& now);
  void RollMonth(int month, int year, const ReminderDate::LocalTime& now);
  // A free name beside the file for kept bytes: the file's path, `part`
  // (when not empty), the time and ".damaged".
  std::string AsidePath(const std::string& part) const;
  void InsertLoaded(const CKelvorEventReminder& event);

  std::string path_;
  ReminderClock clock_;
  std::unique_ptr<CCompoundFile> storage_;
  CReminderSettings settings_;
  std::vector<CKelvorEventReminder> events_;
  std::string movedAside_;
  StoreFinding trouble_ = StoreFinding::kSound;
  bool readOnly_ = false;
  bool leftInPlace_ = false;
  std::vector<std::string> setAsideMonths_;
  bool batch_ = false;
  bool clientBatch_ = false;
  std::map<std::string, std::vector<CKelvorEventReminder>> months_;
  std::set<std::string> changedMonths_;
};
