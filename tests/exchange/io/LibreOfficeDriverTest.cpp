// The LibreOffice driver runs its helper as an argument vector, never through
// a shell, and takes the helper's exit status as the step's answer. A stand-in
// helper notes the arguments it was given.

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>
#include <string>
#include <vector>

#include "exchange/io/LibreOfficeDriver.h"
#include "tests/support/TempHome.h"

namespace {

class LibreOfficeDriverTest : public testing::Test {
 protected:
  void SetUp() override {
    helper_ = home_.Path("helper.py");
    // It notes its arguments, then sleeps KV_HELPER_SLEEP seconds (but for
    // "quit") and ends with KV_HELPER_EXIT; asked to end (SIGTERM), it notes
    // "ended".
    std::ofstream(helper_) << "import os, signal, sys, time\n"
                              "def note(text):\n"
                              "    with open(os.environ['KV_HELPER_NOTES'], 'a') as notes:\n"
                              "        notes.write(text + '\\n')\n"
                              "def ended(*_):\n"
                              "    note('ended')\n"
                              "    sys.exit(7)\n"
                              "signal.signal(signal.SIGTERM, ended)\n"
                              "note('|'.join(sys.argv[1:]))\n"
                              "if sys.argv[-1] != 'quit':\n"
                              "    time.sleep(float(os.environ.get('KV_HELPER_SLEEP', '0')))\n"
                              "sys.exit(int(os.environ.get('KV_HELPER_EXIT', '0')))\n";
    setenv("KV_HELPER_NOTES", home_.Path("notes").c_str(), 1);
  }
  void TearDown() override {
    unsetenv("KV_HELPER_NOTES");
    unsetenv("KV_HELPER_EXIT");
    unsetenv("KV_HELPER_SLEEP");
  }

  // Runs the step on a thread of its own, waits until its helper runs,
  // cancels it; the step's answer.
  bool CancelWhileRunning(CLibreOfficeDriver& driver, const std::function<bool()>& step) {
    const size_t before = Notes().size();
    std::atomic<bool> answer{true};
    std::thread worker([&] { answer = step(); });
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (Notes().size() == before && std::chrono::steady_clock::now() < limit)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    driver.Cancel();
    worker.join();
    return answer;
  }

  std::vector<std::string> Notes() const {
    std::vector<std::string> lines;
    std::ifstream in(home_.Path("notes"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  TempHome home_;
  std::string helper_;
};

TEST_F(LibreOfficeDriverTest, EachStepRunsTheHelperWithItsArgumentsAsGiven) {
  CLibreOfficeDriver driver(CLibreOfficeDriver::kPython, helper_);
  // Characters a shell would act on reach the helper unchanged.
  const std::string letter = home_.Path("a b;$(touch gone)'\"/MMF.odt");
  const std::string data = home_.Path("ABPRLTR.MMF");
  EXPECT_TRUE(driver.Available());
  EXPECT_TRUE(driver.FindOrStart());
  EXPECT_TRUE(driver.BringForward());
  EXPECT_TRUE(driver.OpenMainDocument(letter));
  EXPECT_TRUE(driver.AttachDataSource(data));
  EXPECT_TRUE(driver.OpenMerge());
  const std::string pipe = "--pipe|kelvor-letters-" + std::to_string(getuid()) + "|";
  EXPECT_EQ(Notes(), (std::vector<std::string>{pipe + "check", pipe + "start", pipe + "front",
                                               pipe + "open-document|" + letter,
                                               pipe + "attach-data|" + letter + "|" + data,
                                               pipe + "open-merge|" + letter}));
  EXPECT_FALSE(std::ifstream(home_.Path("gone")).good());
}

TEST_F(LibreOfficeDriverTest, AHelperThatFailsOrIsMissingRefusesTheStep) {
  setenv("KV_HELPER_EXIT", "5", 1);
  CLibreOfficeDriver failing(CLibreOfficeDriver::kPython, helper_);
  EXPECT_FALSE(failing.FindOrStart());
  EXPECT_FALSE(failing.OpenMerge());
  CLibreOfficeDriver missing(CLibreOfficeDriver::kPython, home_.Path("no-helper.py"));
  EXPECT_FALSE(missing.Available());
  CLibreOfficeDriver noPython(home_.Path("no-python"), helper_);
  EXPECT_FALSE(noPython.Available());
  EXPECT_FALSE(noPython.FindOrStart());
  EXPECT_EQ(Notes().size(), 2u);
}

// The windowless Writer's check (status 6) is a word processor that is
// there but shows no window.
TEST_F(LibreOfficeDriverTest, TheCheckTellsWhetherTheWordProcessorShowsWindows) {
  const struct {
    const char* status;
    bool available, windows;
  } cases[] = {{"0", true, true}, {"6", true, false}, {"3", false, false}};
  for (const auto& c : cases) {
    setenv("KV_HELPER_EXIT", c.status, 1);
    CLibreOfficeDriver driver(CLibreOfficeDriver::kPython, helper_);
    EXPECT_EQ(driver.Available(), c.available) << c.status;
    EXPECT_EQ(driver.ShowsWindows(), c.windows) << c.status;
  }
}

// Cancel, from another thread, asks the helper under way to end (the real
// helper then ends the word processor it was starting) and refuses the
// steps after it without running the helper.
TEST_F(LibreOfficeDriverTest, CancelEndsTheHelperUnderWayAndRefusesLaterSteps) {
  setenv("KV_HELPER_SLEEP", "600", 1);
  CLibreOfficeDriver driver(CLibreOfficeDriver::kPython, helper_);
  EXPECT_FALSE(CancelWhileRunning(driver, [&] { return driver.FindOrStart(); }));
  EXPECT_FALSE(driver.OpenMerge());
  const std::string pipe = "--pipe|kelvor-letters-" + std::to_string(getuid()) + "|";
  EXPECT_EQ(Notes(), (std::vector<std::string>{pipe + "start", "ended"}));
}

// A merge cancelled after its start started the word processor (the helper's
// status 8) ends that word processor, which has no window yet; one the user
// already had open (status 0) is left alone.
TEST_F(LibreOfficeDriverTest, CancelAfterTheStartEndsTheWordProcessorOnlyWhenTheMergeStartedIt) {
  const std::string pipe = "--pipe|kelvor-letters-" + std::to_string(getuid()) + "|";
  const struct {
    const char* startStatus;
    std::vector<std::string> notes;
  } cases[] = {
      {"8", {pipe + "start", pipe + "front", "ended", pipe + "quit"}},
      {"0", {pipe + "start", pipe + "front", "ended"}},
  };
  for (const auto& c : cases) {
    std::remove(home_.Path("notes").c_str());
    CLibreOfficeDriver driver(CLibreOfficeDriver::kPython, helper_);
    setenv("KV_HELPER_EXIT", c.startStatus, 1);
    EXPECT_TRUE(driver.FindOrStart()) << c.startStatus;
    setenv("KV_HELPER_EXIT", "0", 1);
    setenv("KV_HELPER_SLEEP", "600", 1);
    EXPECT_FALSE(CancelWhileRunning(driver, [&] { return driver.BringForward(); })) << c.startStatus;
    EXPECT_EQ(Notes(), c.notes) << c.startStatus;
    unsetenv("KV_HELPER_SLEEP");
  }
}

}  // namespace
