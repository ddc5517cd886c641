#pragma once

#include <string>

#include "comms/reminderui/ReminderBook.h"
#include "comms/reminders/CardExchangeFile.h"

// A card to make for a card event: who gets it (the recipient text of the
// event), what for (the event text), and the event's kind, which tells
// whose addresses go into the merge file: 0 everyone in the book, 1 the
// people named (when there are several), 2 the members of the group named.
struct CardRequest {
  std::string recipients;
  std::string eventText;
  int kind = 0;
};

// Hands a card to the greeting-card program: writes the merge file of the
// card's addresses when it has several, writes the exchange file into the
// program's folder and starts the program with "-b". The merge file
// "events.mmf" lives in the per-user data folder, readable by the user
// only; the one of the card before is deleted first, so that a card never
// gets another card's addresses.
class CCardProgramLaunch {
 public:
  static constexpr const char* kMergeFile = "events.mmf";
  static constexpr const char* kMergeRecipient = "@FIRST_NAME@@LAST_NAME@";
  static constexpr const char* kBatchSwitch = "-b";

  explicit CCardProgramLaunch(const ReminderBook& book) : book_(book) {}

  // True when the program was started. A file that cannot be written stops
  // the launch (the merge-file writer reports its own failures); a program
  // that cannot be started is reported ("Failed to start Festoria!").
  bool Launch(const std::string& program, const CardRequest& card);
  // Asks the program to show its card-event calendar; true when started.
  static bool ShowCalendar(const std::string& program);
  // The merge file's full path.
  static std::string MergePath();

 private:
  // Whether the card goes to several people through a merge file.
  static bool UsesMergeFile(const CardRequest& card);
  bool WriteMergeFile(const CardRequest& card);
  // Writes the exchange file into the program's folder and starts the
  // program with "-b".
  static bool HandOver(const std::string& program, CCardExchangeFile::Command command,
                       const CCardExchangeFile::Card& exchange);

  const ReminderBook& book_;
};
