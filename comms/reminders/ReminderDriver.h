#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "comms/reminders/ReminderCalls.h"
#include "reminder/ReminderDate.h"

typedef struct _GDBusConnection GDBusConnection;
typedef struct _GVariant GVariant;

// The automation client of the reminder program, calling its object's
// methods by the ids of ReminderCalls. A failed call (the server gone, a
// refused argument) gives 0, false or an empty text and is not reported.
// Texts are Windows-1252 on this side.
//
// The drivers of the program share one connection to the session bus, made
// at the first Connect and again when the bus's address changed or the bus
// ended it: a connection costs the bus's handshake and, at the reminder
// program, a watch on the new client, which each edit's sync paid before.
// The calls go to the reminder program that took the registration (its
// unique name on the bus), so that one that ended and was started again
// mid-way is not taken for it.
class CReminderDriver {
 public:
  enum class ConnectResult {
    kConnected,
    kNoServer,    // no session bus: there is no reminder program to ask
    kNotCreated,  // the bus could not start or reach the reminder program
  };

  CReminderDriver() = default;
  ~CReminderDriver();
  CReminderDriver(const CReminderDriver&) = delete;
  CReminderDriver& operator=(const CReminderDriver&) = delete;

  // Reaches the reminder program, letting the bus start it from its service
  // file when it does not run, and registers with it (RegisterActive), which
  // keeps it running until Disconnect.
  ConnectResult Connect();
  // Close, then lets the shared bus connection go.
  void Disconnect();
  bool IsConnected() const { return !owner_.empty(); }
  // The method calls made on this driver so far.
  int RoundTrips() const { return roundTrips_; }

  // The bus traffic of every driver of the program so far: connections
  // opened to the bus, calls whose answer was waited for, and calls sent on
  // without waiting.
  struct Traffic {
    int connections = 0;
    int waited = 0;
    int sent = 0;
  };
  static Traffic TotalTraffic();
  // Waits until the calls sent without waiting have left for the bus, as
  // the program ends.
  static void FlushSent();

  void ClearEvent();
  void Close();
  bool DeleteEvent(std::int32_t key);
  std::int32_t GetKeyFromPosition(std::int32_t position);
  std::int32_t GetNumberofEvents();
  std::int32_t LoadCardTracker(std::int32_t key);
  std::int32_t LoadChoice(std::int32_t key);
  std::string LoadDataBaseName(std::int32_t key);
  // False when the event has no date.
  bool LoadDate(std::int32_t key, ReminderDate::LocalTime& date);
  bool LoadEvent(std::int32_t key);
  std::string LoadNote(std::int32_t key);
  std::string LoadOccasion(std::int32_t key);
  // The days ahead of the event that it is listed from.
  std::int32_t LoadRange(std::int32_t key);
  std::string LoadReminder(std::int32_t key);
  std::int32_t LoadReoccurs(std::int32_t key);
  std::int32_t LoadSent(std::int32_t key);
  bool RegisterActive();
  void SetCardTracker(std::int16_t value);
  void SetChoice(std::int16_t value);
  // A date of the years 100 to 9999 that exists in the calendar; any other is
  // refused here, before it is sent.
  bool SetDate(const ReminderDate::LocalTime& date);
  bool SetNote(const std::string& text);
  bool SetOccasion(const std::string& text);
  bool SetDatabaseName(const std::string& text);
  bool SetReminder(const std::string& text);
  bool SetRange(std::int16_t days);
  void SetReoccurs(std::int16_t value);
  void SetSent(std::int16_t value);
  bool StoreNumberofPeople(std::int32_t count);
  std::int32_t GetPositionFromKey(std::int32_t key);
  std::int32_t StoreEvent();
  std::int16_t LoadOverdue(std::int32_t key);
  std::int32_t DeleteStoredEvent();

  // One event of a book as GetBookEvents answers it.
  struct BookEvent {
    std::int32_t key = 0;
    std::string occasion;
    std::string reminder;
    ReminderDate::LocalTime date;
    std::int32_t choice = 0;
    std::int32_t reoccurs = 0;
    std::int32_t cardTracker = 0;
    // What the user gave the event: note, sent mark and lead (the days
    // ahead that it is listed from).
    std::string note;
    std::int32_t sent = 0;
    std::int32_t range = 0;
  };
  // The events with a date stored under the book's name whose recipient
  // text is the record's (every event of the book when record is below 0),
  // in one call; false when the call failed.
  bool GetBookEvents(const std::string& book, std::int32_t record, std::vector<BookEvent>& events);

  // Stores an event in one call: LoadEvent(key) (ClearEvent for key 0),
  // the fields given set, StoreEvent; its answer (-1: nothing stored).
  struct EventFields {
    std::int32_t key = 0;
    std::string occasion, reminder, databaseName;
    ReminderDate::LocalTime date;
    std::int32_t choice = 0, reoccurs = 0, cardTracker = 0, numberOfPeople = 0;
  };
  std::int32_t StoreEventFields(const EventFields& fields);
  // Deletes the events of the keys and stores the events, in one call that
  // the reminder program writes to its file once (at EndEventBatch when a
  // batch is open); keys gets each stored event's key (-1: not stored, as for
  // a date that cannot be sent). False when a deletion was not taken, the
  // write failed or the call did.
  bool ChangeEvents(const std::vector<std::int32_t>& deleted, const std::vector<EventFields>& stored,
                    std::vector<std::int32_t>& keys);

  // What the user gave an event, given back to the event of the key.
  struct GivenEvent {
    std::int32_t key = 0;
    std::string note;
    std::int32_t sent = 0;
    std::int32_t range = 0;
  };
  // Gives the events their notes, sent marks and ranges in one call that the
  // reminder program writes to its file once (at EndEventBatch when a batch
  // is open); false when an event was not there, the write failed or the
  // call did.
  bool GiveBackEvents(const std::vector<GivenEvent>& given);

  // The events stored and deleted between the two are written to the
  // reminder file once, at EndEventBatch; false when the reminder program
  // did not take it (EndEventBatch: the write failed).
  bool BeginEventBatch();
  bool EndEventBatch();
  // BeginEventBatch without waiting for its answer: the calls after it are
  // taken in the order sent, and a batch the reminder program could not
  // begin shows in their answers and in that of its end.
  void BeginEventBatchUnanswered();
  // EndEventBatch without waiting for the reminder program to write its
  // file: failed runs from the event loop when the write failed. Disconnect
  // then does not wait for the write either.
  void EndEventBatchLater(std::function<void()> failed);

  // Whether the date can be handed to the server.
  static bool IsSendableDate(const ReminderDate::LocalTime& date);

 private:
  // The reply of a call (the caller releases it), or null when it failed.
  GVariant* Call(ReminderCalls::Id id, GVariant* arguments);
  // errorName, when given, gets the D-Bus error name of a failed call.
  GVariant* CallMethod(const char* name, GVariant* arguments, std::string* errorName = nullptr);
  // Calls RegisterActive by the reminder program's well-known name (the bus
  // starts it when it does not run), again while the one that took it was
  // ending; owner_ gets the unique name of the one that answered.
  GVariant* Register();
  // Sends a call without waiting: reply, when given, runs with its answer
  // (null when it failed) from the event loop, after this driver may have
  // gone.
  void Send(const char* name, GVariant* arguments, std::function<void(GVariant*)>* reply);
  static bool IsServerLeaving(const std::string& errorName);
  std::int32_t CallI4(ReminderCalls::Id id, GVariant* arguments);
  bool CallBool(ReminderCalls::Id id, GVariant* arguments);
  void CallNone(ReminderCalls::Id id, GVariant* arguments);
  std::string CallText(ReminderCalls::Id id, std::int32_t key);
  bool SendText(ReminderCalls::Id id, const std::string& text);

  GDBusConnection* connection_ = nullptr;
  std::string owner_;
  int roundTrips_ = 0;
  bool writeLater_ = false;  // EndEventBatchLater was called since Connect
  bool batchOpen_ = false;   // a batch was begun and not yet ended
};
