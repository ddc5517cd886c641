// The modem-playing script of tests/support answers as the program's
// telephone expects: it counts as a line, and a call through it is placed.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "comms/phone/DialerWindow.h"
#include "comms/phone/ModemLines.h"
#include "comms/phone/PhoneDialer.h"
#include "tests/support/TempHome.h"

extern char** environ;

namespace {

// The script running with its arguments; the device it plays on.
class PlayedModem {
 public:
  explicit PlayedModem(const std::string& dialReply) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = std::string(KV_SOURCE_DIR) + "/tests/support/play-modem.py";
    std::string reply = dialReply;
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()),
                    const_cast<char*>("--dial-reply"), reply.data(), nullptr};
    if (posix_spawnp(&pid_, "python3", &actions, nullptr, argv, environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    output_ = fdopen(out[0], "r");
    char line[256] = "";
    if (output_ && fgets(line, sizeof line, output_)) device_ = std::string(line, strcspn(line, "\n"));
  }
  ~PlayedModem() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  const std::string& Device() const { return device_; }
  // The script's next line of output.
  std::string NextLine() {
    char line[256] = "";
    return output_ && fgets(line, sizeof line, output_) ? std::string(line, strcspn(line, "\n")) : std::string();
  }

 private:
  pid_t pid_ = -1;
  FILE* output_ = nullptr;
  std::string device_;
};

// The status window of a call through the script: the dialer follows the
// script's answers until Talk is offered, then the user takes the call.
class TalkingWindow : public DialerWindow {
 public:
  bool RunStatus(CPhoneDialer& dialer) override {
    closed_ = false;
    for (int i = 0; i < 100 && !closed_ && dialer.ModemDescriptor() >= 0; ++i) {
      if (talk_) dialer.Talk();
      pollfd wait{dialer.ModemDescriptor(), POLLIN, 0};
      if (poll(&wait, 1, 100) > 0) dialer.OnModemInput();
    }
    return ok_;
  }
  void CloseStatus(bool ok) override {
    closed_ = true;
    ok_ = ok;
  }
  void SetStatusText(int, const std::string&) override {}
  void OfferTalk() override { talk_ = true; }
  void ShowNoLineNotice() override {}

 private:
  bool closed_ = false;
  bool ok_ = false;
  bool talk_ = false;
};

TEST(PlayModemScriptTest, TheScriptIsALineAndPlacesACall) {
  TempHome home;
  PlayedModem modem("OK");
  ASSERT_FALSE(modem.Device().empty());
  EXPECT_TRUE(ModemLines::Answers(modem.Device()));
  EXPECT_EQ(modem.NextLine(), "sent: AT");
  TalkingWindow window;
  CPhoneDialer dialer(window);
  dialer.SetLineFinder([&] { return modem.Device(); });
  EXPECT_EQ(dialer.Dial("555-0123"), 1);
  for (const char* expected : {"answered: OK", "sent: ATZ", "answered: OK", "sent: ATDT5550123;", "answered: OK",
                               "sent: ATH", "answered: OK"})
    EXPECT_EQ(modem.NextLine(), expected);
}

}  // namespace
