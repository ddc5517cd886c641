#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "comms/reminders/RecordEvents.h"

class CABDatabase;

// The dates of a book's addresses that the reminder options choose, each
// address read from the book once however often its dates are asked for
// (whether any address given back has dates, then each one's push).
class CAddressDates {
 public:
  CAddressDates(CABDatabase& db, CRecordEvents::Choice choice) : db_(db), choice_(choice) {}

  // The address's dates; null when the address cannot be read.
  const std::vector<RecordEvent>* Of(std::int32_t id);
  // Whether any of the addresses has a date to remind of.
  bool AnyDated(const std::vector<std::int32_t>& ids);

 private:
  CABDatabase& db_;
  CRecordEvents::Choice choice_;
  std::map<std::int32_t, std::optional<std::vector<RecordEvent>>> known_;
};
