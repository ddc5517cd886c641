#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

// The running program's object on the user's session bus, by which other
// programs and a second start of the program hand it a command text or a book
// to open, and find out whether it runs at all.
//
// The object answers three methods of the interface "org.tovrane.Kelvor" at
// the path "/org/tovrane/Kelvor":
//   Ping() -> i            1: the program runs
//   OpenTo(s text) -> i    runs the program's command text
//   CopyData(s path) -> i  opens the book; 0 when refused
//
// Calls arrive on the user-interface thread, from the main loop. Without a
// session bus the object cannot start and the program runs without it.
class InstanceBus {
 public:
  static constexpr const char* kDefaultName = "org.tovrane.Kelvor";

  struct Handlers {
    std::function<int(const std::string& text)> openTo;
    std::function<int(const std::string& path)> copyData;
  };

  // Nothing is connected until Start().
  explicit InstanceBus(Handlers handlers, std::string busName = kDefaultName);
  ~InstanceBus();
  InstanceBus(const InstanceBus&) = delete;
  InstanceBus& operator=(const InstanceBus&) = delete;

  // Connects to the session bus, exports the object and takes the bus name.
  // False when there is no session bus or another process holds the name.
  bool Start();
  bool IsStarted() const;

  // The client side: calls the method on the process that holds the name.
  // No value when nothing answers (no session bus, nobody holds the name, or
  // the call failed or timed out).
  static std::optional<int> Ping(const std::string& busName = kDefaultName);
  static std::optional<int> OpenTo(const std::string& text, const std::string& busName = kDefaultName);
  static std::optional<int> CopyData(const std::string& path, const std::string& busName = kDefaultName);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};
