#pragma once

// Leaves the SQLite file at `path` as a crash in the middle of a write leaves
// it: a child process begins a transaction, changes rows (with a page cache
// so small that changed pages already reach the file) and is killed before it
// commits. The file keeps its "-journal" beside it, a hot journal that the
// next reader must roll back.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

// `change` is the SQL the child runs inside its transaction.
inline void LeaveHotJournal(const std::string& path, const std::string& change) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    const bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                    sqlite3_exec(db, "PRAGMA cache_size = 1; BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK &&
                    sqlite3_exec(db, change.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) _exit(1);
    raise(SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed before it could be killed";
  ASSERT_TRUE(std::filesystem::exists(path + "-journal"));
}
