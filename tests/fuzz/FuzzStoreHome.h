#pragma once

// The temporary home of a fuzz target that writes and reads stores. Each
// point read of a store is a read transaction of its own that takes and drops
// the file's lock and looks for a journal: an input that makes thousands of
// them ran at a few executions per second. So every SQLite connection of the
// process keeps its file's lock from its first read until it closes
// (locking_mode EXCLUSIVE): the target's files have no other user. That
// changes no byte the readers are given nor a step they take.

#include <sqlite3.h>

#include "tests/fuzz/FuzzHome.h"

class FuzzStoreHome : public FuzzHome {
 public:
  // Registers KeepLocks for every connection opened from now on (once, however
  // many homes are made).
  FuzzStoreHome() { sqlite3_auto_extension(reinterpret_cast<void (*)()>(KeepLocks)); }

 private:
  static int KeepLocks(sqlite3* db, const char**, const sqlite3_api_routines*) {
    return sqlite3_exec(db, "PRAGMA locking_mode = EXCLUSIVE", nullptr, nullptr, nullptr);
  }
};
