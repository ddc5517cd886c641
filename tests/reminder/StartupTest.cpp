/*
 * Checks what surrounds the start of the reminder program: the switches that make it a server, the
 * service file and the autostart entry, and its exit when there is no session bus. Two further
 * tests cover fitting text into a column and converting between UTF-8 and the Windows code page.
 * Tests that work with files create their TempHome before asking for any path.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "reminder/AutostartEntry.h"
#include "reminder/ColumnText.h"
#include "reminder/ServerRegistration.h"
#include "reminder/TesseltCommandLine.h"
#include "reminder/WindowsText.h"
#include "tests/support/EnvironmentValue.h"
#include "tests/support/TempHome.h"

extern char** environ;

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(TesseltCommandLineTest, ServerSwitches) {
  struct Case {
    std::vector<const char*> argv;
    bool server;
  };
  // A switch counts in any letter case and at any position, after a slash or a single dash; the
  // bare word and the double dash do not.
  const Case cases[] = {
      {{"tesselt"}, false},
      {{"tesselt", "/Automation"}, true},
      {{"tesselt", "-automation"}, true},
      {{"tesselt", "-Embedding"}, true},
      {{"tesselt", "Automation"}, false},
      {{"tesselt", "--Automation"}, false},
      {{"tesselt", "-x", "/EMBEDDING"}, true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TesseltCommandLine::IsServerStart(static_cast<int>(c.argv.size()), c.argv.data()), c.server)
        << c.argv.back();
}

TEST(ServerRegistrationTest, ServiceFileStartsTheProgramAsServer) {
  TempHome home;
  ASSERT_TRUE(ServerRegistration::Register(home.Path("services"), "/opt/it's here/tesselt"));
  // Within single quotes an apostrophe is written by closing the quotes, adding an escaped one and
  // opening them again. The doubled backslash is a single one in the file.
  EXPECT_EQ(ReadFile(home.Path("services/org.tovrane.Tesselt.service")),
            "[D-BUS Service]\nName=org.tovrane.Tesselt\nExec='/opt/it'\\''s here/tesselt' -Automation\n");
}

// The folder of the service file is one the user's session bus reads; below
// KELVOR_HOME, which no bus reads, there is none.
TEST(ServerRegistrationTest, TheServiceFileGoesWhereTheSessionBusLooks) {
  TempHome home;
  EXPECT_EQ(ServerRegistration::ServicesDir(), "");
  const EnvironmentValue noKelvorHome("KELVOR_HOME", nullptr);
  const EnvironmentValue userHome("HOME", home.Path("user").c_str());
  {
    // With both variables set, XDG_DATA_HOME wins over HOME; without it the folder falls back to
    // .local/share below HOME.
    const EnvironmentValue data("XDG_DATA_HOME", home.Path("data").c_str());
    EXPECT_EQ(ServerRegistration::ServicesDir(), home.Path("data/dbus-1/services/"));
  }
  const EnvironmentValue noData("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(ServerRegistration::ServicesDir(), home.Path("user/.local/share/dbus-1/services/"));
}

TEST(AutostartEntryTest, LogOnStartRunsTheProgramAsTheUserWould) {
  TempHome home;
  EXPECT_EQ(AutostartEntry::Path(), home.Path("config/autostart/tesselt.desktop"));
  ASSERT_TRUE(AutostartEntry::Write("/opt/kelvor/tesselt"));
  EXPECT_EQ(ReadFile(AutostartEntry::Path()),
            "[Desktop Entry]\nType=Application\nName=Event Reminder\nExec=\"/opt/kelvor/tesselt\"\nTerminal=false\n");
  // A relative name is refused, and so are characters with a meaning of their own in a desktop
  // entry's Exec line: the dollar sign, the quote and the percent sign.
  for (const char* refused : {"tesselt", "/opt/$HOME/tesselt", "/opt/a\"b/tesselt", "/opt/100%/tesselt"})
    EXPECT_FALSE(AutostartEntry::Write(refused)) << refused;
  EXPECT_TRUE(AutostartEntry::Remove());
  EXPECT_FALSE(std::filesystem::exists(AutostartEntry::Path()));
}

TEST(ServerStartTest, WithoutASessionBusTheServerEndsAtOnce) {
  TempHome home;
  const std::string kelvorHome = "KELVOR_HOME=" + home.Root();
  const char* argv[] = {TESSELT_PATH, "-Automation", nullptr};
  // The environment is built from nothing, because an inherited DBUS_SESSION_BUS_ADDRESS would let
  // the server find the bus of whoever runs the test.
  const char* envp[] = {kelvorHome.c_str(), "PATH=/usr/bin:/bin", nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, TESSELT_PATH, nullptr, nullptr, const_cast<char**>(argv), const_cast<char**>(envp)), 0);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  // The exit code means something only after a normal exit, so a death by signal must fail here
  // first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  // It never touched the reminder file.
  EXPECT_FALSE(std::filesystem::exists(home.Path("data/ABREMIND.FIL")));
}

TEST(ColumnTextTest, ShortensWithAnEllipsis) {
  // Every character is 10 wide.
  const auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 10; };
  struct Case {
    const char* text;
    int width;
    const char* expected;
  };
  // The measure counts bytes. "longer text" is 110 wide, over 100; the dots take 30 and leave 70
  // for "longer ". Of the umlauts, 70 would cut the fourth in half, so three stay. The dots remain
  // even where they are wider than the column, as at 20.
  const Case cases[] = {
      {"short", 50, "short"},  {"longer text", 100, "longer ..."}, {"abcdef", 50, "ab..."},
      {"abcdef", 20, "..."},   {"", 0, ""},
      // UTF-8: a character of two bytes is dropped whole.
      {"ÄÖÜäöü", 100, "ÄÖÜ..."}, {"Jürgen Müller", 110, "Jürgen ..."}, {"ü€ü", 40, "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(FitColumnText(c.text, c.width, measure), c.expected) << c.text;
}

TEST(WindowsTextTest, ConvertsAtTheBusEdge) {
  EXPECT_EQ(WindowsText::FromUtf8("Café €"), "Caf\xE9 \x80");
  EXPECT_EQ(WindowsText::ToUtf8("Caf\xE9 \x80"), "Café €");
  // Each character the code page lacks becomes one question mark, not one per UTF-8 byte: six
  // bytes give two.
  EXPECT_EQ(WindowsText::FromUtf8("日本"), "??");
}

}  // namespace
