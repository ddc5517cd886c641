/*
 * Lists the calls the client makes to the reminder server and has the compiler compare them with
 * the server's own method table. The enum gives each call its number, kCalls adds the name and the
 * argument and result types, and MatchServer checks each row against the server's. Of then finds
 * the row for an id. All of it can be evaluated at compile time, so a mismatch stops the build and
 * does not wait for a failing call.
 */
#pragma once

#include "reminder/ReminderMethods.h"

// The methods of the reminder program's automation interface that the main
// program calls, by their ids in the server's table. Each id is named once
// here, with the argument and result types the client sends and expects;
// the build checks them against the server's table.
namespace ReminderCalls {

// The numbers are the server's, so they have gaps (3 is followed by 6) and must not be renumbered
// to close them.
enum Id : int {
  kClearEvent = 1,
  kClose = 2,
  kDeleteEvent = 3,
  kGetKeyFromPosition = 6,
  kGetNumberofEvents = 7,
  kLoadCardTracker = 8,
  kLoadChoice = 9,
  kLoadDataBaseName = 10,
  kLoadDate = 11,
  kLoadEvent = 12,
  kLoadNote = 13,
  kLoadOccasion = 14,
  kLoadRange = 15,
  kLoadReminder = 16,
  kLoadReoccurs = 17,
  kLoadSent = 18,
  kRegisterActive = 21,
  kSetCardTracker = 22,
  kSetChoice = 23,
  kSetDate = 24,
  kSetNote = 25,
  kSetOccasion = 26,
  kSetRange = 27,
  kSetDatabaseName = 28,
  kSetReminder = 29,
  kSetReoccurs = 30,
  kSetSent = 31,
  kStoreNumberofPeople = 32,
  kGetPositionFromKey = 33,
  kStoreEvent = 34,
  kLoadOverdue = 35,
  kDeleteStoredEvent = 40,
};

using ReminderMethods::Type;
using Call = ReminderMethods::Method;

// Each row holds the id, the name, the argument type and the result type. A new Id needs its row
// here as well, since the check walks these rows and not the enum.
inline constexpr Call kCalls[] = {
    {kClearEvent, "ClearEvent", Type::None, Type::None},
    {kClose, "Close", Type::None, Type::None},
    {kDeleteEvent, "DeleteEvent", Type::I4, Type::Bool},
    {kGetKeyFromPosition, "GetKeyFromPosition", Type::I4, Type::I4},
    {kGetNumberofEvents, "GetNumberofEvents", Type::None, Type::I4},
    {kLoadCardTracker, "LoadCardTracker", Type::I4, Type::I4},
    {kLoadChoice, "LoadChoice", Type::I4, Type::I4},
    {kLoadDataBaseName, "LoadDataBaseName", Type::I4, Type::Variant},
    {kLoadDate, "LoadDate", Type::I4, Type::Variant},
    {kLoadEvent, "LoadEvent", Type::I4, Type::Bool},
    {kLoadNote, "LoadNote", Type::I4, Type::Variant},
    {kLoadOccasion, "LoadOccasion", Type::I4, Type::Variant},
    {kLoadRange, "LoadRange", Type::I4, Type::I4},
    {kLoadReminder, "LoadReminder", Type::I4, Type::Variant},
    {kLoadReoccurs, "LoadReoccurs", Type::I4, Type::I4},
    {kLoadSent, "LoadSent", Type::I4, Type::I4},
    {kRegisterActive, "RegisterActive", Type::None, Type::Bool},
    {kSetCardTracker, "SetCardTracker", Type::I2, Type::None},
    {kSetChoice, "SetChoice", Type::I2, Type::None},
    {kSetDate, "SetDate", Type::Variant, Type::Bool},
    {kSetNote, "SetNote", Type::Variant, Type::Bool},
    {kSetOccasion, "SetOccasion", Type::Variant, Type::Bool},
    {kSetRange, "SetRange", Type::I2, Type::Bool},
    {kSetDatabaseName, "SetDatabaseName", Type::Variant, Type::Bool},
    {kSetReminder, "SetReminder", Type::Variant, Type::Bool},
    {kSetReoccurs, "SetReoccurs", Type::I2, Type::None},
    {kSetSent, "SetSent", Type::I2, Type::None},
    {kStoreNumberofPeople, "StoreNumberofPeople", Type::I4, Type::Bool},
    {kGetPositionFromKey, "GetPositionFromKey", Type::I4, Type::I4},
    {kStoreEvent, "StoreEvent", Type::None, Type::I4},
    {kLoadOverdue, "LoadOverdue", Type::I4, Type::I2},
    {kDeleteStoredEvent, "DeleteStoredEvent", Type::None, Type::I4},
};

// Compares by hand so that it can run in a constant expression. The loop stops at the first
// difference or at the end of a; "Close" against "CloseAll" ends with a terminator against an A,
// which is unequal.
constexpr bool SameText(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}

// Every call has the server's name and types at its id.
constexpr bool MatchServer() {
  for (const Call& call : kCalls) {
    // The server's table is indexed by id less one, so id 40 is looked up at index 39; comparing
    // the id found there catches a table whose order has shifted.
    const ReminderMethods::Method& method = ReminderMethods::kMethods[call.id - 1];
    if (method.id != call.id || !SameText(method.name, call.name) || method.parameter != call.parameter ||
        method.result != call.result)
      return false;
  }
  return true;
}
static_assert(MatchServer(), "the client's calls must match the reminder server's method table");

// The call of an id; every Id has one.
constexpr const Call& Of(Id id) {
  for (const Call& call : kCalls)
    if (call.id == id) return call;
  // Reached only by a value without a row, and it then yields ClearEvent, the first one.
  return kCalls[0];
}

}  // namespace ReminderCalls
