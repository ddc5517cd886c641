#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TempHome.h"

// A private session bus for one test: its own dbus-daemon in a temporary
// home, with the reminder program registered as its automation server, so a
// call to the reminder's bus name starts the built program.
class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  bool Started() const { return connection_ != nullptr; }
  const TempHome& Home() const { return home_; }
  // Has the bus start the reminder program, and waits until the program has
  // taken its name, however long a busy machine takes to start it: its
  // clients wait a shorter time, so that a test would fail on the machine's
  // speed rather than on what it checks. A failure says what it waited for.
  testing::AssertionResult StartReminder();
  // Whether someone owns the name on the bus.
  bool HasOwner(const std::string& name);
  // Waits up to the seconds given for the name to lose its owner.
  bool WaitUntilGone(const std::string& name, int seconds = 5);
  // The process that owns the name; 0 when none does.
  pid_t OwnerProcess(const std::string& name);
  // Ends the bus as the end of a session does: the daemon is gone.
  void StopDaemon();
  // The programs the bus starts from now on find no display: what they
  // would show in a message box goes to their error output.
  bool KeepServersOffTheDisplay();
  // The programs the bus starts from now on use the test's folders as they
  // are now (a fixture may have pointed them elsewhere since the bus began).
  bool ShareFoldersWithServers();
  // The programs the bus starts from now on run as at that local moment,
  // written "YYYY-MM-DD HH:MM".
  bool FixServersClock(const std::string& moment);
  // The bus can no longer start the reminder program: its service runs a
  // program that ends at once.
  bool BreakReminderService();

  // Calls a method of the reminder's table by its id. The reply, or no value
  // with the D-Bus error name in error.
  std::optional<GVariant*> CallById(int id, GVariant* parameters, std::string* error = nullptr);

 private:
  // Sets variables of the environment the bus starts programs in.
  bool SetServerEnvironment(const std::vector<std::pair<std::string, std::string>>& variables);
  // A method of the bus itself about a name; its reply or null.
  GVariant* AskBus(const char* method, const std::string& name, const char* replyType);

  TempHome home_;
  pid_t daemon_ = -1;
  std::string previousAddress_;
  bool hadAddress_ = false;
  GDBusConnection* connection_ = nullptr;
};
