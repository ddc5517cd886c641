#pragma once

#include <functional>
#include <memory>
#include <string>

#include "reminder/ReminderMethods.h"

class CReminderAutomation;

// Serves the automation object's methods on the session bus under the
// reminder program's bus name. Calls arrive on the thread that runs the
// default GLib main context, which is the program's one thread. When the bus
// goes away under a running server (the session ends), onLost runs, so that
// the program can end with it.
class CReminderBusServer {
 public:
  explicit CReminderBusServer(CReminderAutomation& automation, std::function<void()> onLost = {},
                              std::string busName = ReminderMethods::kBusName);
  ~CReminderBusServer();
  CReminderBusServer(const CReminderBusServer&) = delete;
  CReminderBusServer& operator=(const CReminderBusServer&) = delete;

  // Connects, exports the object and takes the bus name; false when there is
  // no session bus or another process holds the name.
  bool Start();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
