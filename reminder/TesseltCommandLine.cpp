/*
 * Looks through the arguments for a switch that marks a start by the bus.
 */
#include "reminder/TesseltCommandLine.h"

#include <strings.h>

namespace {

constexpr const char* kServerSwitches[] = {"Automation", "Embedding"};

bool IsServerSwitch(const char* argument) {
  // An empty argument fails here, so argument + 1 never reads past its end.
  if (argument[0] != '-' && argument[0] != '/') return false;
  for (const char* name : kServerSwitches)
    if (strcasecmp(argument + 1, name) == 0) return true;
  return false;
}

}  // namespace

bool TesseltCommandLine::IsServerStart(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] && IsServerSwitch(argv[i])) return true;
  return false;
}
