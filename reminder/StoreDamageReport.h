#pragma once

#include <string>
#include <vector>

class CEventStore;

// What the user is told about damage the store found and put aside while it
// opened and loaded: the unreadable file kept under another name, and the
// damaged months kept in files of their own. Each damage is told once: what
// was put aside is no longer in the reminder file.
namespace StoreDamageReport {

// One message per kind of damage found; none when there was none.
std::vector<std::string> Messages(const CEventStore& store);

}  // namespace StoreDamageReport
