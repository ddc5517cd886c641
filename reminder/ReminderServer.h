#pragma once

#include <functional>
#include <string>

class CEventStore;

// The reminder program started by a client through the session bus (the
// "Automation" or "Embedding" switch): no window, no display needed. It
// opens the store, serves the automation object under the program's bus
// name and ends when Close brings the lock count to 0 (and no RegisterActive
// that came with that Close raised it again). What the store found
// wrong with the reminder file is told through `tell`, which the program
// points at the user (CServerMessages); by default the error output.
class CReminderServer {
 public:
  using Tell = std::function<void(const std::string& message)>;

  explicit CReminderServer(std::string storePath, Tell tell = ToErrorOutput);

  // Opens the store and loads its months; each damage found is told once.
  static void OpenStore(CEventStore& store, const Tell& tell);
  static void ToErrorOutput(const std::string& message);

  // Serves until the last Close; 0 then, 1 when the bus name could not be
  // taken (no session bus, or another server holds it).
  int Run();

 private:
  std::string storePath_;
  Tell tell_;
};
