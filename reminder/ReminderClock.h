#pragma once

#include <functional>

#include "reminder/ReminderDate.h"

// Where the reminder program takes "now" from: the computer's local date and
// time, or a fixed moment in tests.
using ReminderClock = std::function<ReminderDate::LocalTime()>;

// The computer's local date and time.
ReminderDate::LocalTime SystemLocalTime();
