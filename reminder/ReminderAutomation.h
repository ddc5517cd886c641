#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "reminder/KelvorEventReminder.h"

class CEventStore;

// A VARIANT as the automation methods see it: empty, a text (Windows-1252),
// or a number (dates as automation dates).
using AutomationValue = std::variant<std::monostate, std::string, double>;

// The reminder program's automation object: a current event that the Set
// methods fill and StoreEvent stores, the Load methods over the loaded
// events, the year iteration, and the lock count that keeps a server alive.
//
// Without a store every Load and Get answers 0 or an empty value. Where the
// store has no storage (another process owns the file) or its file cannot be
// written, the calls that would change the file fail visibly: StoreEvent -1,
// DeleteEvent FALSE.
class CReminderAutomation {
 public:
  // The store may be null; onLastClose runs when Close brings the lock count
  // to 0 or below.
  CReminderAutomation(CEventStore* store, std::function<void()> onLastClose);

  // Whether the object is registered as the active one (the server owns its
  // bus name); RegisterActive answers it.
  void SetRegistered(bool registered) { registered_ = registered; }
  int LockCount() const { return lockCount_; }
  const CKelvorEventReminder& CurrentEvent() const { return current_; }

  void ClearEvent();
  void Close();
  bool DeleteEvent(std::int32_t key);
  std::int32_t GetDisplayMonth() const;
  std::int32_t GetKeepMonth() const;
  std::int32_t GetKeyFromPosition(std::int32_t position) const;
  std::int32_t GetNumberofEvents() const;
  std::int32_t LoadCardTracker(std::int32_t key);
  std::int32_t LoadChoice(std::int32_t key);
  AutomationValue LoadDataBaseName(std::int32_t key);
  AutomationValue LoadDate(std::int32_t key);
  bool LoadEvent(std::int32_t key);
  AutomationValue LoadNote(std::int32_t key);
  AutomationValue LoadOccasion(std::int32_t key);
  std::int32_t LoadRange(std::int32_t key);
  AutomationValue LoadReminder(std::int32_t key);
  std::int32_t LoadReoccurs(std::int32_t key);
  std::int32_t LoadSent(std::int32_t key);
  // Refused (false, nothing changed) outside the allowed window of months.
  bool PutKeepMonths(std::int16_t months);
  bool PutDisplayMonths(std::int16_t months);
  bool RegisterActive();
  void SetCardTracker(std::int16_t value);
  void SetChoice(std::int16_t value);
  // Refused (false, the current event unchanged) when the value is no date.
  bool SetDate(const AutomationValue& value);
  // The texts are cut to what their fields hold (CKelvorEventReminder).
  bool SetNote(const AutomationValue& value);
  bool SetOccasion(const AutomationValue& value);
  bool SetRange(std::int16_t value);
  bool SetDatabaseName(const AutomationValue& value);
  bool SetReminder(const AutomationValue& value);
  void SetReoccurs(std::int16_t value);
  void SetSent(std::int16_t value);
  bool StoreNumberofPeople(std::int32_t count);
  std::int32_t GetPositionFromKey(std::int32_t key) const;
  std::int32_t StoreEvent();
  std::int16_t LoadOverdue(std::int32_t key);
  std::int32_t IsStoredEvent() const;
  void GetEventsFor(std::int32_t year);
  std::int32_t GetNextEvent();
  std::int32_t GetEventKey() const;
  std::int32_t DeleteStoredEvent();

  // What StoreFields stores: LoadEvent (key above 0) or ClearEvent, these
  // fields set, StoreEvent.
  struct EventFields {
    std::int32_t key = 0;
    std::string occasion, reminder, databaseName;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    int choice = 0, reoccurs = 0, cardTracker = 0, numberOfPeople = 0;
  };
  // StoreEvent's answer; -1 when the key names no event.
  std::int32_t StoreFields(const EventFields& fields);

  // What ChangeEvents did: whether every deletion was taken and the file
  // written, and each stored event's key (-1: not stored).
  struct ChangeResult {
    bool taken = false;
    std::vector<std::int32_t> keys;
  };
  // DeleteEvent for each key, then StoreFields for each event, written to
  // the file once (at EndBatch when a batch is open).
  ChangeResult ChangeEvents(const std::vector<std::int32_t>& deleted, const std::vector<EventFields>& stored);

  // What the user gave an event, given back to it (GiveBackEvents).
  struct GivenFields {
    std::int32_t key = 0;
    std::string note;
    int sent = 0;
    int range = 0;
  };
  // Sets each given event's note, sent mark and range and stores it, the
  // file written once (at EndBatch when a batch is open); false when an
  // event was not loaded or not stored, or the write failed.
  bool GiveBackEvents(const std::vector<GivenFields>& given);

  // Holds the store's writes until EndBatch writes them at once (see
  // CEventStore); EndBatch is false when that write failed or there is no
  // storage.
  bool BeginBatch();
  bool EndBatch();

  // The loaded events with a date stored under the book's name whose
  // recipient text is the record's (every one of the book when record is
  // below 0), in the order of the loaded events.
  std::vector<const CKelvorEventReminder*> BookEvents(const std::string& book, std::int32_t record) const;
  // The record id of a recipient text pushed for one address (one name line
  // and one id line, each ended by a carriage return); -1 for any other.
  static std::int32_t RecordIdOf(const std::string& reminder);

 private:
  // The event a Load method answers from: the iteration event while
  // iterating, else the loaded event with the key (copied into the lookup
  // event), else the previous lookup.
  const CKelvorEventReminder& Answer(std::int32_t key);
  static AutomationValue TextOrEmpty(const std::string& text);
  // The text of a string value, cut to limit characters (Windows-1252: one
  // byte each); empty for any other value.
  static std::string TextOf(const AutomationValue& value, std::size_t limit);

  CEventStore* store_;
  std::function<void()> onLastClose_;
  CKelvorEventReminder current_;
  CKelvorEventReminder lookup_;
  CKelvorEventReminder iteration_;
  int iterationYear_ = 0;
  int iterationMonth_ = 0;
  int iterationDay_ = 0;
  bool iterating_ = false;
  int lockCount_ = 0;
  bool registered_ = false;
};
