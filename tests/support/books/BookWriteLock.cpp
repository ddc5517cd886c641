/*
 * Keeps a transaction open on a connection of its own as the lock, and rolls it back at the end.
 */
#include "tests/support/books/BookWriteLock.h"

#include <sqlite3.h>

BookWriteLock::BookWriteLock(const std::string& path, Hold hold) {
  if (sqlite3_open_v2(path.c_str(), &file_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) return;
  const char* begin = hold == Hold::kWhole ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
  held_ = sqlite3_exec(file_, begin, nullptr, nullptr, nullptr) == SQLITE_OK;
}

BookWriteLock::~BookWriteLock() {
  if (held_) sqlite3_exec(file_, "ROLLBACK", nullptr, nullptr, nullptr);
  // A failed open can leave a handle too, so this is unconditional.
  sqlite3_close(file_);
}
