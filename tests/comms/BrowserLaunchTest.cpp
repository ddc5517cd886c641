/*
 * Checks how an address gets opened in a browser: the desktop's handler first, then the browser
 * stored in the profile, then the usual ones, and at last a dialog that asks the user. Most tests
 * hand the launcher starters that merely note their calls, and read the notes and the stored
 * profile values afterwards. Where the dialog appears, a hook works it from inside its own modal
 * loop and answers the message boxes. The last two tests use the system's real starters with small
 * shell scripts as the programs, and wait for the file such a script writes.
 */
#include <glib.h>
#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <string>

#include "comms/BrowserLaunch.h"
#include "comms/DlgSelectBrowser.h"
#include "platform/Profile.h"
#include "tests/support/EventPump.h"
#include "tests/support/TempHome.h"

namespace {

using Argv = std::vector<std::string>;

// Acts on the Select Internet Browser dialog once it is up (it runs modally
// for real) and answers the message boxes that follow, noting their texts.
class DialogScript : public wxModalDialogHook {
 public:
  // The action is stored before the hook is registered, as a dialog may call on it from then on.
  // The hook lasts as long as the object, so a script must be alive while the launcher runs.
  explicit DialogScript(std::function<void(CDlgSelectBrowser&)> act) : act_(std::move(act)) { Register(); }
  ~DialogScript() override { Unregister(); }

  int dialogs = 0;
  std::vector<std::string> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage().utf8_string());
      // An answer other than wxID_NONE keeps the box from being shown and becomes the result of
      // its ShowModal, so no one has to click it away.
      return wxID_OK;
    }
    if (auto* select = dynamic_cast<CDlgSelectBrowser*>(dialog)) {
      ++dialogs;
      // Enter is called before the modal loop starts, so the action is queued and runs once the
      // dialog handles events. Pressing a button right here would come too early.
      select->CallAfter([this, select] { act_(*select); });
    }
    // Lets the dialog run as usual.
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  std::function<void(CDlgSelectBrowser&)> act_;
};

// Hands the click straight to the button's handler, so the dialog has dealt with it when this
// returns.
void Press(wxDialog& dialog, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(dialog.FindWindow(id));
  dialog.FindWindow(id)->GetEventHandler()->ProcessEvent(click);
}

// Types the path and presses OK (or Cancel).
std::function<void(CDlgSelectBrowser&)> Answer(const std::string& path, int button = wxID_OK) {
  // Path and button are captured by value because the action runs long after Answer has returned.
  return [path, button](CDlgSelectBrowser& dialog) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSelectBrowser::kPathEdit))->SetValue(wxString::FromUTF8(path));
    Press(dialog, button);
  };
}

class BrowserLaunchTest : public testing::Test {
 protected:
  // home_ is built before SetUp and destroyed after TearDown, so both resets happen while the
  // temporary home is in place.
  void SetUp() override { Profile::Reset(); }
  void TearDown() override { Profile::Reset(); }

  // A launcher whose desktop handler answers as told and whose starts are
  // noted; the usual browsers are the given ones.
  CBrowserLaunch Launcher(bool desktopOpens, Argv known = {}) {
    // The starters note their calls in the fixture through this, so the launcher must not outlive
    // the test. The start function reports success without starting anything.
    CBrowserLaunch::Starters starters;
    starters.openDefault = [this, desktopOpens](const std::string& address) {
      desktopOpened.push_back(address);
      return desktopOpens;
    };
    starters.start = [this](const Argv& argv) {
      started.push_back(argv);
      return true;
    };
    starters.knownBrowsers = std::move(known);
    return CBrowserLaunch(std::move(starters));
  }

  // An executable stand-in for a browser.
  std::string Program(const std::string& name) {
    const std::string path = home_.Path(name);
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before it is made runnable.
    std::ofstream(path) << "#!/bin/sh\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  }

  static std::string Stored(const char* key) {
    // The default tells a key that was never written from one stored as an empty text; the dialog
    // tests depend on that difference.
    return Profile::Get().GetString(CBrowserLaunch::kSection, key, "<none>");
  }
  static void Store(const char* key, const std::string& value) {
    Profile::Get().WriteString(CBrowserLaunch::kSection, key, value);
  }

  TempHome home_;
  std::vector<std::string> desktopOpened;
  std::vector<Argv> started;
};

// An address a shell would split or run pieces of.
const std::string kAddress = "https://example.com/a b?x=\"1\";touch /tmp/owned&y=$(id)";

TEST_F(BrowserLaunchTest, TheDesktopsHandlerComesFirst) {
  CBrowserLaunch launcher = Launcher(true);
  Store(CBrowserLaunch::kBrowserPathKey, Program("mybrowser"));
  launcher.OpenUrl(kAddress);
  EXPECT_EQ(desktopOpened, Argv{kAddress});
  // The stored browser is runnable, yet it stays unused once the desktop has taken the address.
  EXPECT_TRUE(started.empty());
  // No program path is known in this case, so a fixed mark is stored in its place.
  EXPECT_EQ(Stored(CBrowserLaunch::kLastRunKey), CBrowserLaunch::kDefaultBrowser);
}

TEST_F(BrowserLaunchTest, TheChosenBrowserGetsTheAddressAsItsOneArgument) {
  CBrowserLaunch launcher = Launcher(false);
  // The blank in the name shows that the path, too, stays one piece.
  const std::string browser = Program("my browser");
  Store(CBrowserLaunch::kBrowserPathKey, browser);
  launcher.OpenUrl(kAddress);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], (Argv{browser, kAddress}));
  EXPECT_EQ(Stored(CBrowserLaunch::kLastRunKey), browser);
}

TEST_F(BrowserLaunchTest, AMissingOrNotRunnableChoiceFallsThroughToTheUsualBrowsers) {
  const std::string plain = home_.Path("plain");
  // This file exists but is not executable, so finding a file is not enough to choose it.
  std::ofstream(plain) << "not a program";
  const std::string usual = Program("usual");
  // The list is tried in order: "gone" does not exist, "plain" cannot run, and "usual" is the
  // first that can.
  CBrowserLaunch launcher = Launcher(false, {home_.Path("gone"), plain, usual});
  Store(CBrowserLaunch::kBrowserPathKey, home_.Path("nowhere/browser"));
  launcher.OpenUrl(kAddress);
  EXPECT_EQ(started, (std::vector<Argv>{{usual, kAddress}}));
  EXPECT_EQ(Stored(CBrowserLaunch::kLastRunKey), usual);
}

TEST_F(BrowserLaunchTest, WithNoBrowserAnywhereTheDialogAsksAndCancelStoresNothing) {
  CBrowserLaunch launcher = Launcher(false);
  // The typed path is a runnable program, so it is Cancel alone that keeps it from being started
  // and stored.
  DialogScript script(Answer(Program("typed"), wxID_CANCEL));
  launcher.OpenUrl(kAddress);
  EXPECT_EQ(script.dialogs, 1);
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), "<none>");
  EXPECT_EQ(Stored(CBrowserLaunch::kLastRunKey), "<none>");
}

TEST_F(BrowserLaunchTest, TheDialogStartsThePickedBrowserAndKeepsIt) {
  CBrowserLaunch launcher = Launcher(false);
  const std::string browser = Program("picked");
  DialogScript script(Answer(browser));
  launcher.OpenUrl(kAddress);
  EXPECT_EQ(started, (std::vector<Argv>{{browser, kAddress}}));
  EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), browser);
  EXPECT_TRUE(script.messages.empty());
}

TEST_F(BrowserLaunchTest, TheDialogTellsWhyNothingStarted) {
  CBrowserLaunch launcher = Launcher(false);
  const std::string missing = home_.Path("missing");
  // Two ways to fail after OK: a path that names no file is named in the message, while an empty
  // path gets the general one.
  for (const auto& [typed, message] :
       {std::pair{missing, "Could not execute " + missing + "!"}, std::pair{std::string(), std::string("Could not locate internet browser!")}}) {
    // Created anew in each round, so the messages checked are those of this round alone.
    DialogScript script(Answer(typed));
    launcher.OpenUrl(kAddress);
    EXPECT_EQ(script.messages, Argv{message});
  }
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), "<none>");
}

TEST_F(BrowserLaunchTest, SetupStoresThePathAnEmptyOneTooButNotOneThatNamesNoFile) {
  CBrowserLaunch launcher = Launcher(false);
  const std::string browser = Program("setup");
  {
    // The braces end each script before the next begins; otherwise two hooks would act on the same
    // dialog.
    DialogScript script(Answer(browser));
    launcher.SelectBrowser();
    EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), browser);
  }
  {
    // The dialog shows the stored path; a path that names no file is refused.
    DialogScript script([this, browser](CDlgSelectBrowser& dialog) {
      EXPECT_EQ(static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgSelectBrowser::kPathEdit))->GetValue().utf8_string(),
                browser);
      Answer(home_.Path("none"))(dialog);
    });
    launcher.SelectBrowser();
    EXPECT_EQ(script.messages, Argv{"Path " + home_.Path("none") + " is invalid!"});
    // The refused path must leave the earlier choice in the profile.
    EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), browser);
  }
  {
    DialogScript script(Answer(""));
    launcher.SelectBrowser();
    // Setup takes an empty path as a choice and stores it, so the result is "" and not the mark
    // for a missing key.
    EXPECT_EQ(Stored(CBrowserLaunch::kBrowserPathKey), "");
  }
  EXPECT_TRUE(started.empty());
}

TEST_F(BrowserLaunchTest, TheSystemStartsTheProgramWithTheAddressAsOneArgumentAndNoShell) {
  const std::string seen = home_.Path("seen.txt"), browser = home_.Path("note-args");
  // The script writes the number of its arguments and the first one to a side file and then
  // renames it. The file waited for thus appears with its text complete.
  std::ofstream(browser) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << seen << ".part' && mv '" << seen
                         << ".part' '" << seen << "'\n";
  std::filesystem::permissions(browser, std::filesystem::perms::owner_all);
  CBrowserLaunch::Starters system = CBrowserLaunch::SystemStarters();
  system.openDefault = [](const std::string&) { return false; };
  CBrowserLaunch launcher(std::move(system));
  ASSERT_TRUE(launcher.RunBrowserExe(browser, kAddress));
  // The program runs on its own after the start, so the test handles events until the file is
  // there.
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(seen); }));
  std::ifstream in(seen);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The leading 1 is the argument count: an address split at its blank would give a higher number.
  EXPECT_EQ(text, "1|" + kAddress);
  EXPECT_FALSE(std::filesystem::exists("/tmp/owned"));
}

// Set for a test that runs alone in a process of its own.
constexpr const char* kAloneMark = "KV_TEST_RUNS_ALONE";

// Runs the current test alone in a new process of this program, with the
// environment as it is now; whether it passed there, its output in output.
bool RunsAloneAndPasses(std::string& output) {
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
  // The link names the running program itself; without it there is nothing to start, and the
  // caller sees a failure.
  char* program = g_file_read_link("/proc/self/exe", nullptr);
  if (!program) return false;
  // These pointers borrow from filter and program, which must stay alive until the call below has
  // returned.
  char* argv[] = {program, const_cast<char*>(filter.c_str()), nullptr};
  // Works on a copy of the environment, so the mark reaches the new process but not this one.
  // g_environ_setenv takes over the array it is given and returns the one to free.
  char** environment = g_environ_setenv(g_get_environ(), kAloneMark, "1", TRUE);
  char *out = nullptr, *err = nullptr;
  gint status = 0;
  GError* error = nullptr;
  const bool ran = g_spawn_sync(nullptr, argv, environment, G_SPAWN_DEFAULT, nullptr, nullptr, &out, &err, &status,
                                &error);
  // If the start itself failed, out and err hold nothing and the reason stands in error.
  output = ran ? std::string(out) + err : error->message;
  // Passing needs both a successful start and an exit status of zero, which a test program returns
  // when no test failed.
  const bool passed = ran && g_spawn_check_wait_status(status, nullptr);
  if (error) g_error_free(error);
  g_free(out);
  g_free(err);
  g_strfreev(environment);
  g_free(program);
  return passed;
}

// The desktop's handler is the application the desktop's settings name for
// the address's scheme, started with the address; a scheme nobody handles
// is no success, so that the other ways are tried and at last the user asked.
TEST_F(BrowserLaunchTest, TheDesktopOpensTheAddressOnlyWithAHandlerForItsScheme) {
  const std::string data = home_.Path("data"), config = home_.Path("config"), seen = home_.Path("seen.txt");
  const std::string handler = home_.Path("handler");
  std::filesystem::create_directories(data + "/applications");
  std::filesystem::create_directories(config);
  std::ofstream(handler) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << seen << ".part' && mv '" << seen << ".part' '"
                         << seen << "'\n";
  std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
  // Declares the script as an application for the https scheme; %u marks where the address goes in
  // its command line.
  std::ofstream(data + "/applications/kv-test-browser.desktop")
      << "[Desktop Entry]\nType=Application\nName=Test Browser\nExec=" << handler
      << " %u\nMimeType=x-scheme-handler/https;\n";
  // Makes that application the default for https.
  std::ofstream(config + "/mimeapps.list") << "[Default Applications]\nx-scheme-handler/https=kv-test-browser.desktop\n";
  // Only these folders are the desktop's settings, while the test runs.
  struct Setting {
    const char* name;
    std::string value;
  };
  std::vector<Setting> kept;
  for (const Setting& setting : {Setting{"XDG_DATA_HOME", data}, Setting{"XDG_DATA_DIRS", data},
                                 Setting{"XDG_CONFIG_HOME", config}, Setting{"XDG_CONFIG_DIRS", config}}) {
    const char* old = getenv(setting.name);
    // A variable that was not set is kept as an empty text, which tells Restore to unset it again.
    kept.push_back({setting.name, old ? old : ""});
    setenv(setting.name, setting.value.c_str(), 1);
  }
  struct Restore {
    std::vector<Setting>& kept;
    // Runs on each way out of the test, the early return and a failed ASSERT included. The list it
    // refers to is declared earlier and so outlives it.
    ~Restore() {
      for (const Setting& setting : kept)
        if (setting.value.empty())
          unsetenv(setting.name);
        else
          setenv(setting.name, setting.value.c_str(), 1);
    }
  } restore{kept};
  // The desktop's folders are read once per process: run after a test that
  // showed windows (the program run whole), this one cannot change them, and
  // runs again alone in a process of its own.
  if (std::string(g_get_user_data_dir()) != data) {
    // Inside the new process the mark is set; if the folders are still wrong there, the test fails
    // instead of starting yet another process.
    ASSERT_EQ(getenv(kAloneMark), nullptr) << "the desktop's folders were read before the test, in a process of its own";
    std::string output;
    // The new process inherits the folder settings made above and so has them before it first
    // reads them.
    EXPECT_TRUE(RunsAloneAndPasses(output)) << output;
    return;
  }
  const CBrowserLaunch::Starters system = CBrowserLaunch::SystemStarters();
  // No application is declared for this scheme, so the answer must be false and nothing is
  // started.
  EXPECT_FALSE(system.openDefault("kv-unhandled://example.com/"));
  ASSERT_TRUE(system.openDefault(kAddress));
  ASSERT_TRUE(PumpUntil([&] { return std::filesystem::exists(seen); }));
  std::ifstream in(seen);
  // The handler wrote its first argument unchanged, so blanks, quotes and the other special
  // characters must all have survived the way through the desktop.
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kAddress);
}

}  // namespace
