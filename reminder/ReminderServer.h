#pragma once

#include <string>

// The reminder program started by a client through the session bus (the
// "Automation" or "Embedding" switch): no window, no display needed. It
// opens the store, serves the automation object under the program's bus
// name and ends when Close brings the lock count to 0.
class CReminderServer {
 public:
  explicit CReminderServer(std::string storePath);

  // Serves until the last Close; 0 then, 1 when the bus name could not be
  // taken (no session bus, or another server holds it).
  int Run();

 private:
  std::string storePath_;
};
