/*
 * Answers from a map of the dates already worked out and reads the book only on a miss, so a
 * record changed later keeps its first answer here.
 */
#include "comms/reminderui/AddressDates.h"

#include <algorithm>

#include "core/record/AddrRec.h"
#include "core/store/ABDatabase.h"

const std::vector<RecordEvent>* CAddressDates::Of(std::int32_t id) {
  auto found = known_.find(id);
  if (found == known_.end()) {
    AddrRecBuffer record;
    std::optional<std::vector<RecordEvent>> dates;
    if (db_.LoadRecordInto(id, &record.rec)) dates = CRecordEvents::Of(record.rec, choice_);
    // A failed read is stored too, as an empty optional, and is not tried again.
    found = known_.emplace(id, std::move(dates)).first;
  }
  // The pointer stays valid while further addresses are added, because std::map does not move its
  // elements.
  return found->second ? &*found->second : nullptr;
}

bool CAddressDates::AnyDated(const std::vector<std::int32_t>& ids) {
  return std::any_of(ids.begin(), ids.end(), [this](const std::int32_t id) {
    const std::vector<RecordEvent>* dates = Of(id);
    return dates && !dates->empty();
  });
}
