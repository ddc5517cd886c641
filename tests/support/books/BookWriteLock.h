#pragma once

#include <string>

struct sqlite3;

// Another program writing in a book: while the object lives it holds the
// book's write lock, so that every write the program tries meanwhile fails
// once the engine has waited for it in vain. Reading goes on.
class BookWriteLock {
 public:
  // What the other program holds: the book's writes, or (kWhole) the whole
  // file, so that reading waits for it in vain as well.
  enum class Hold { kWrites, kWhole };

  explicit BookWriteLock(const std::string& path, Hold hold = Hold::kWrites);
  ~BookWriteLock();
  BookWriteLock(const BookWriteLock&) = delete;
  BookWriteLock& operator=(const BookWriteLock&) = delete;

  // Whether the lock is held.
  bool Held() const { return held_; }

 private:
  sqlite3* file_ = nullptr;
  bool held_ = false;
};
