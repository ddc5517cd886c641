#pragma once

// The call log as the print wizard reads it: the name of every call. The
// application installs the reader over the program's call log; while none
// is installed the log reads as empty.

#include <string>
#include <vector>

#include "core/services/ServiceSlot.h"

class CallLogNames : public ServiceSlot<CallLogNames> {
 public:
  virtual ~CallLogNames() = default;

  // The name of every call, in log order, duplicates included.
  virtual std::vector<std::string> AllNames() const = 0;

  // AllNames of the installed reader; none without one.
  static std::vector<std::string> OfInstalled();
  // The call-log page's entries: each name once (letter case ignored), in
  // alphabetical order; one empty entry when there is no name.
  static std::vector<std::string> Entries(const std::vector<std::string>& names);
  // Whether an entry starts selected: every entry when chosen is empty, else
  // the entries that chosen names (letter case ignored).
  static bool StartsSelected(const std::string& entry, const std::vector<std::string>& chosen);
};
