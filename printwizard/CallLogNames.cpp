/*
 * Prepares call names for the wizard's call-log page: fetches them from the installed reader,
 * reduces them to a sorted list and decides which start selected. Both the list and the selection
 * compare names without regard to letter case.
 */
#include "printwizard/CallLogNames.h"

#include <algorithm>

#include "core/record/TextCompare.h"

namespace {

bool SameName(const std::string& a, const std::string& b) { return CompareNoCase1252(a.c_str(), b.c_str()) == 0; }

bool Names(const std::vector<std::string>& names, const std::string& name) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameName(n, name); });
}

}  // namespace

std::vector<std::string> CallLogNames::OfInstalled() {
  const CallLogNames* reader = Installed();
  return reader ? reader->AllNames() : std::vector<std::string>();
}

std::vector<std::string> CallLogNames::Entries(const std::vector<std::string>& names) {
  std::vector<std::string> entries;
  // The first spelling met is the one kept: "Smith", "adams", "SMITH" becomes "adams", "Smith"
  // after the sort.
  for (const std::string& name : names)
    if (!Names(entries, name)) entries.push_back(name);
  std::stable_sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
    return CompareNoCase1252(a.c_str(), b.c_str()) < 0;
  });
  // Keeps the result from ever being empty, so a caller can count on a first entry.
  if (entries.empty()) entries.emplace_back();
  return entries;
}

bool CallLogNames::StartsSelected(const std::string& entry, const std::vector<std::string>& chosen) {
  return chosen.empty() || Names(chosen, entry);
}
