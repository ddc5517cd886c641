#pragma once

#include <string>
#include <vector>

#include "reminder/ReminderDate.h"

struct AddrRec;

// One date of an address that the reminder program is told of: its occasion,
// its recipient text (the name, a carriage return, the record id and a
// carriage return) and the date of its coming occurrence.
struct RecordEvent {
  std::string occasion;
  std::string reminder;
  ReminderDate::LocalTime date;
};

// The dates of an address that go to the reminder program: the birthdays of
// the person, the spouse and the children when birthdays are on, the
// anniversary when anniversaries are on. A date text that does not read as a
// date gives no event.
class CRecordEvents {
 public:
  struct Choice {
    bool birthdays = false;
    bool anniversaries = false;
  };

  static std::vector<RecordEvent> Of(const AddrRec& record, Choice choice);

  // Whether events of the occasion are pushed: "Birthday" and "Anniversary".
  static bool IsPushedOccasion(const std::string& occasion);
  // The recipient text of one person of the record.
  static std::string ReminderText(const std::string& first, const std::string& second, int recordId);
  // The next day of that month and day that has not begun yet, from today
  // (a day that this year lacks, 29 February, falls on the next year that
  // has it); false when the month and day exist in no year.
  static bool NextOccurrence(int month, int day, ReminderDate::LocalTime& date);
  // The day of an address's date that its event reminds of: this year's
  // when it has not begun yet, else next year's, so always within a year
  // from today, where the reminder program loads it. 29 February in a year
  // that lacks it is kept on 28 February: the person has a birthday every
  // year. False when the month and day exist in no year.
  static bool ComingDay(int month, int day, ReminderDate::LocalTime& date);
};
