#pragma once

#include <cstddef>

// The reminder program's automation interface: 40 methods, each known by its
// id (its 1-based position in the table) and its name. On the session bus
// each is a method of kInterface with these argument types:
//   I2 "n", I4 "i", BOOL "b", and VARIANT "av": an array of at most one
//   variant, where no element is the empty VARIANT.
namespace ReminderMethods {

inline constexpr const char* kBusName = "org.tovrane.Tesselt";
inline constexpr const char* kObjectPath = "/org/tovrane/Tesselt";
inline constexpr const char* kInterface = "org.tovrane.Tesselt.Reminder";
// The error a call gets when the server refuses its argument.
inline constexpr const char* kRefusedError = "org.tovrane.Tesselt.Error.Refused";

enum class Type { None, I2, I4, Bool, Variant };

struct Method {
  int id;
  const char* name;
  Type parameter;
  Type result;
};

inline constexpr Method kMethods[] = {
    {1, "ClearEvent", Type::None, Type::None},
    {2, "Close", Type::None, Type::None},
    {3, "DeleteEvent", Type::I4, Type::Bool},
    {4, "GetDisplayMonth", Type::None, Type::I4},
    {5, "GetKeepMonth", Type::None, Type::I4},
    {6, "GetKeyFromPosition", Type::I4, Type::I4},
    {7, "GetNumberofEvents", Type::None, Type::I4},
    {8, "LoadCardTracker", Type::I4, Type::I4},
    {9, "LoadChoice", Type::I4, Type::I4},
    {10, "LoadDataBaseName", Type::I4, Type::Variant},
    {11, "LoadDate", Type::I4, Type::Variant},
    {12, "LoadEvent", Type::I4, Type::Bool},
    {13, "LoadNote", Type::I4, Type::Variant},
    {14, "LoadOccasion", Type::I4, Type::Variant},
    {15, "LoadRange", Type::I4, Type::I4},
    {16, "LoadReminder", Type::I4, Type::Variant},
    {17, "LoadReoccurs", Type::I4, Type::I4},
    {18, "LoadSent", Type::I4, Type::I4},
    {19, "PutKeepMonths", Type::I2, Type::None},
    {20, "PutDisplayMonths", Type::I2, Type::None},
    {21, "RegisterActive", Type::None, Type::Bool},
    {22, "SetCardTracker", Type::I2, Type::None},
    {23, "SetChoice", Type::I2, Type::None},
    {24, "SetDate", Type::Variant, Type::Bool},
    {25, "SetNote", Type::Variant, Type::Bool},
    {26, "SetOccasion", Type::Variant, Type::Bool},
    {27, "SetRange", Type::I2, Type::Bool},
    {28, "SetDatabaseName", Type::Variant, Type::Bool},
    {29, "SetReminder", Type::Variant, Type::Bool},
    {30, "SetReoccurs", Type::I2, Type::None},
    {31, "SetSent", Type::I2, Type::None},
    {32, "StoreNumberofPeople", Type::I4, Type::Bool},
    {33, "GetPositionFromKey", Type::I4, Type::I4},
    {34, "StoreEvent", Type::None, Type::I4},
    {35, "LoadOverdue", Type::I4, Type::I2},
    {36, "IsStoredEvent", Type::None, Type::I4},
    {37, "GetEventsFor", Type::I4, Type::None},
    {38, "GetNextEvent", Type::None, Type::I4},
    {39, "GetEventKey", Type::None, Type::I4},
    {40, "DeleteStoredEvent", Type::None, Type::I4},
};

inline constexpr std::size_t kMethodCount = sizeof kMethods / sizeof kMethods[0];
static_assert(kMethodCount == 40);

// A method of the interface beside the table, for the main program's record
// sync: the events stored under one book's name (a text, as SetDatabaseName
// takes it) whose recipient text is one pushed for the record of the id
// (every event of the book when the id is below 0), each with what the sync
// weighs, in one call. Clients of the table's methods see no change.
inline constexpr const char* kBookEventsMethod = "GetBookEvents";
inline constexpr const char* kBookEventsArguments = "(si)";
// Per event: key, occasion, reminder text, year, month, day, hour, minute,
// choice, reoccurs flag, card-tracker flag, and what the user gave it: note,
// sent mark and range; the reply is one array of them.
inline constexpr const char* kBookEvent = "(issiiiiiiiisii)";
inline constexpr const char* kBookEventList = "a(issiiiiiiiisii)";
// Two more of the sync's, without arguments, answering a boolean: the
// events stored and deleted between them are written to the reminder file
// once, at EndEventBatch (or when the client leaves the bus first).
inline constexpr const char* kBeginBatchMethod = "BeginEventBatch";
inline constexpr const char* kEndBatchMethod = "EndEventBatch";
// One more: stores an event in one call, as LoadEvent (for a key above 0;
// ClearEvent for 0), the Set methods and StoreEvent would: key, occasion,
// reminder text, database name, year, month, day, hour, minute, choice,
// reoccurs flag, card-tracker flag and number of people. The event's other
// fields (note, sent, range) stay as they were; the answer is StoreEvent's.
inline constexpr const char* kStoreFieldsMethod = "StoreEventFields";
inline constexpr const char* kStoreFieldsArguments = "(isssiiiiiiiii)";
// One more, for a sync of many events: deletes the events of the keys, then
// stores events given as StoreEventFields takes them, one after the other;
// the file is written once for the call (at EndEventBatch when a batch is
// open). The answer: whether every deletion was taken and the file written,
// and the key StoreEventFields would answer for each event stored.
inline constexpr const char* kChangeEventsMethod = "ChangeEvents";
inline constexpr const char* kStoredEvents = "a(isssiiiiiiiii)";
inline constexpr const char* kChangeEventsArguments = "(aia(isssiiiiiiiii))";
inline constexpr const char* kChangeEventsReply = "(bai)";
// One more, giving events back what the user gave them (the addresses they
// remind of came back after a deletion): per event its key, note, sent mark
// and range, set on the loaded event of the key, which is stored again; the
// file is written once for the call (at EndEventBatch when a batch is open).
// The answer: whether every event was found and stored, and the file
// written.
inline constexpr const char* kGiveBackMethod = "GiveBackEvents";
inline constexpr const char* kGivenEvents = "a(isii)";
inline constexpr const char* kGiveBackArguments = "(a(isii))";

// The method of an id; null outside 1-40.
const Method* ById(int id);
// The D-Bus signature of one argument type; "" for None.
const char* Signature(Type type);
// The introspection data of the interface.
const char* Introspection();

}  // namespace ReminderMethods
