#include "reminder/StoreDamageReport.h"

#include "reminder/EventStore.h"
#include "reminder/ReminderStrings.h"

namespace StoreDamageReport {

namespace {

// The text of id with its "%s" replaced by what.
std::string Filled(ReminderStrings::Id id, const std::string& what) {
  std::string text = ReminderStrings::Text(id);
  if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, what);
  return text;
}

}  // namespace

std::vector<std::string> Messages(const CEventStore& store) {
  std::vector<std::string> messages;
  if (!store.MovedAsidePath().empty()) messages.push_back(Filled(ReminderStrings::kFileMovedAside, store.MovedAsidePath()));
  if (!store.SetAsideMonths().empty()) {
    std::string paths;
    for (const std::string& path : store.SetAsideMonths()) paths += (paths.empty() ? "" : "\n") + path;
    messages.push_back(Filled(ReminderStrings::kMonthsSetAside, paths));
  }
  return messages;
}

}  // namespace StoreDamageReport
