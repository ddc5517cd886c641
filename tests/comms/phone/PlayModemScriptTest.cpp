// The modem-playing script of tests/support answers as the program's
// telephone expects: it counts as a line, and a call through it is placed.

#include <gtest/gtest.h>
#include <poll.h>

#include <string>

#include "comms/phone/DialerWindow.h"
#include "comms/phone/ModemLines.h"
#include "comms/phone/PhoneDialer.h"
#include "tests/comms/PlayedModem.h"
#include "tests/support/TempHome.h"

namespace {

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
