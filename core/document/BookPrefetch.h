#pragma once

// Opens a book on a worker thread while the main thread makes the book's
// window, and hands the open database to the document when it comes to open
// the same book. Only an open that takes no question is done ahead: a book
// with a password, a missing or damaged book, or one over the record limit is
// left to the document's own open, which says why.

#include <future>
#include <memory>
#include <string>

class CABAddressDatabase;

class CBookPrefetch {
 public:
  // Starts opening the book at path (a full path); one not taken before is
  // dropped.
  static void Start(const std::string& path);
  // The book opened ahead when it is the one at path, else nullptr; waits for
  // the worker. Whatever was opened ahead is dropped either way.
  static std::unique_ptr<CABAddressDatabase> Take(const std::string& path);
  // Drops a book opened ahead and not taken.
  static void Drop();

 private:
  struct Pending {
    std::string path;
    std::future<std::unique_ptr<CABAddressDatabase>> database;
  };
  static Pending& Current();
  static std::unique_ptr<CABAddressDatabase> Open(const std::string& path);
};
