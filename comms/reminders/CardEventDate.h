#pragma once

#include "reminder/ReminderDate.h"

// The date a card event typed by the user is stored with.
class CCardEventDate {
 public:
  // The typed date; for a yearly event whose day has begun already, its next
  // occurrence (this year's, else next year's). False when the result is a
  // date the reminder program cannot hold, so nothing is to be sent.
  static bool Resolve(int day, int month, int year, bool yearly, ReminderDate::LocalTime& date);
};
