#pragma once

// What the card-event list printout reads: the rows the open Event Reminder
// dialog prepares for printing, one at a time, and which of its two lists
// it prints. The dialog implements it and installs itself (Install(this))
// before it starts a print job; while none is installed the printout has no
// rows. The print engine knows nothing else of it.

#include <array>
#include <string>

#include "core/services/ServiceSlot.h"

// One printed row: its six texts in order (days, date, ..., the recipients
// as the fourth, several lines separated by carriage returns).
struct CardEventPrintRow {
  std::array<std::string, 6> texts;
};

class CardEventRowSource : public ServiceSlot<CardEventRowSource> {
 public:
  // The print mode of the group-member list; any other mode is card events.
  static constexpr int kGroupMembersMode = 1;

  virtual ~CardEventRowSource() = default;
  virtual int GetPrintMode() const = 0;
  // The number of rows of the list the print mode selects.
  virtual int GetPrintRowCount() const = 0;
  // The row at index of that list; false when there is none.
  virtual bool GetPrintRow(int index, CardEventPrintRow& row) const = 0;
};
