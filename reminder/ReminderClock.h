#pragma once

#include <functional>

#include "reminder/ReminderDate.h"

// Where the reminder program takes "now" from: the computer's local date and
// time, or a fixed moment in tests.
using ReminderClock = std::function<ReminderDate::LocalTime()>;

// The variable of the environment that fixes the program's "now" to a local
// moment, written "YYYY-MM-DD HH:MM": the program then runs as on that day
// (trials and tests of what a date does, with the program started by the
// bus as a user's session starts it).
inline constexpr const char* kFixedNowVariable = "KELVOR_REMINDER_NOW";

// The computer's local date and time, or the moment the environment fixes
// (a value that is not such a moment is ignored).
ReminderDate::LocalTime SystemLocalTime();
