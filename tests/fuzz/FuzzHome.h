#pragma once

// The temporary home of a fuzz target that writes files. Every file written
// through the durable-file unit, and every commit of a store, syncs: on a
// disk a target ran at a few executions per second. So the home lies in
// memory where the machine has a folder for it (/dev/shm), where a sync
// costs nothing; elsewhere it lies in the usual temporary folder.

#include <unistd.h>

#include <cstdlib>

#include "tests/support/EnvironmentValue.h"
#include "tests/support/TempHome.h"

class FuzzHome : private EnvironmentValue, public TempHome {
 public:
  FuzzHome() : EnvironmentValue("TMPDIR", Folder()) {}

 private:
  static const char* Folder() { return access(kMemoryFolder, W_OK) == 0 ? kMemoryFolder : std::getenv("TMPDIR"); }
  static constexpr const char* kMemoryFolder = "/dev/shm";
};
