#pragma once

#include <string>

struct sqlite3;

// Another program writing in a book: while the object lives it holds the
// book's write lock, so that every write the program tries meanwhile fails
// once the engine has waited for it in vain. Reading goes on.
class BookWriteLock {
 public:
  explicit BookWriteLock(const std::string& path);
  ~BookWriteLock();
  BookWriteLock(const BookWriteLock&) = delete;
  BookWriteLock& operator=(const BookWriteLock&) = delete;

  // Whether the lock is held.
  bool Held() const { return held_; }

 private:
  sqlite3* file_ = nullptr;
  bool held_ = false;
};
