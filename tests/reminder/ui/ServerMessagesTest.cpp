// The reminder program started by the bus (no window of its own) shows what
// it found wrong with the reminder file in its message box on the user's
// display, as it does when started by hand; the error output alone reaches
// nobody.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <wx/arrstr.h>
#include <wx/utils.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ProgramFolders.h"
#include "reminder/EventStore.h"
#include "tests/support/EventPump.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempHome.h"

extern char** environ;

namespace {

// Whether a window captioned as the reminder program's message boxes is up
// on the display.
bool MessageBoxShown() {
  wxArrayString found;
  wxArrayString errors;
  wxExecute("xdotool search --onlyvisible --name ^Tesselt$", found, errors, wxEXEC_SYNC | wxEXEC_NODISABLE);
  return !found.IsEmpty();
}

TEST(ServerMessagesTest, TheServerStartedByTheBusShowsADamagedFileInItsMessageBox) {
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) GTEST_SKIP() << "no session bus";
  ASSERT_FALSE(MessageBoxShown());
  TempHome home;
  ASSERT_TRUE(ProgramFolders::EnsureDir(ProgramFolders::DataDir()));
  const std::string path = CEventStore::DefaultPath();
  std::ofstream(path) << "these are no events";
  const char* argv[] = {TESSELT_PATH, "-Automation", nullptr};
  pid_t server = 0;
  ASSERT_EQ(posix_spawn(&server, TESSELT_PATH, nullptr, nullptr, const_cast<char**>(argv), environ), 0);
  const bool shown = PumpUntil(MessageBoxShown);
  ::kill(server, SIGTERM);
  int status = 0;
  ::waitpid(server, &status, 0);
  EXPECT_TRUE(shown);
  EXPECT_EQ(SetAsideBeside(path).size(), 1u);
}

}  // namespace
