/*
 * Asks the opened event store what it had to put aside or leave, and fills the paths and the cause
 * into the program's message texts.
 */
#include "reminder/StoreDamageReport.h"

#include <initializer_list>

#include "platform/durable/StoreOpener.h"

#include "reminder/EventStore.h"
#include "reminder/ReminderStrings.h"

namespace StoreDamageReport {

namespace {

// The text of id with its "%s" marks replaced by the values in turn.
std::string Filled(ReminderStrings::Id id, std::initializer_list<std::string> values) {
  return StoreFindings::Filled(ReminderStrings::Text(id), values);
}

}  // namespace

std::vector<std::string> Messages(const CEventStore& store) {
  std::vector<std::string> messages;
  const char* cause = StoreFindings::Cause(store.FindingFound());
  // These checks are independent, so one store can yield several messages, in this order.
  if (!store.MovedAsidePath().empty())
    messages.push_back(Filled(ReminderStrings::kFileMovedAside, {store.Path(), cause, store.MovedAsidePath()}));
  if (store.FileLeftInPlace()) messages.push_back(Filled(ReminderStrings::kFileNotMoved, {store.Path(), cause}));
  if (store.IsReadOnly()) messages.push_back(Filled(ReminderStrings::kFileReadOnly, {store.Path(), cause}));
  if (!store.SetAsideMonths().empty()) {
    std::string paths;
    // The line break goes before each path but the first: "a" and "b" become "a\nb", so all months
    // share one message.
    for (const std::string& path : store.SetAsideMonths()) paths += (paths.empty() ? "" : "\n") + path;
    messages.push_back(Filled(ReminderStrings::kMonthsSetAside, {paths}));
  }
  return messages;
}

}  // namespace StoreDamageReport
