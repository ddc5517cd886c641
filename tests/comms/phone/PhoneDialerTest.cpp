// The dialer over a modem played on a pseudo-terminal: what it sends, how
// each reply ends a call, the countdown, Cancel and the no-line notice.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "comms/phone/DialerWindow.h"
#include "comms/phone/ModemSettings.h"
#include "comms/phone/PhoneDialer.h"
#include "core/services/HelpIds.h"
#include "core/services/TableText.h"
#include "resources/StringIds.h"
#include "tests/comms/PtyModem.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/TempHome.h"

namespace {

// The status window as the dialer sees it: while it is "up", the test's
// script plays the modem and the user; it ends as the dialer closes it, or
// with Cancel when the script ends and nothing closed it.
class ScriptedWindow : public DialerWindow {
 public:
  std::function<void(CPhoneDialer&)> script;
  std::optional<bool> closedWith;
  std::map<int, std::string> texts;
  std::string title;
  bool talkOffered = false;
  int noLineNotices = 0;

  bool RunStatus(CPhoneDialer& dialer) override {
    title = dialer.GetTitle();
    closedWith.reset();
    if (script) script(dialer);
    return closedWith.value_or(false);
  }
  void CloseStatus(bool ok) override {
    if (!closedWith) closedWith = ok;
  }
  void SetStatusText(int control, const std::string& text) override { texts[control] = text; }
  void OfferTalk() override { talkOffered = true; }
  void ShowNoLineNotice() override { ++noLineNotices; }
};

class PhoneDialerTest : public testing::Test {
 protected:
  PhoneDialerTest() { dialer_.SetLineFinder([this] { return modem_.Path(); }); }

  // The modem's reply, once the dialer's end can read it.
  void Reply(CPhoneDialer& dialer, const std::string& line) {
    modem_.Reply(line);
    ASSERT_TRUE(PtyModem::Readable(dialer.ModemDescriptor()));
    dialer.OnModemInput();
  }
  void Ticks(CPhoneDialer& dialer, int count) {
    for (int i = 0; i < count; ++i) dialer.OnTick();
  }
  // Dials and expects one message box; its text and help id.
  int DialWithMessage(const std::string& number, ShownMessage& shown) {
    int result = -1;
    ANSWER_PROMPT(result = dialer_.Dial(number), AnswerPrompt(shown));
    return result;
  }

  TempHome home_;
  PtyModem modem_;
  ScriptedWindow window_;
  CPhoneDialer dialer_{window_};
};

constexpr const char* kCallBytes = "ATZ\rATDT5550123;\rATH\r";

TEST_F(PhoneDialerTest, APlacedCallSendsItsCommandsByteForByte) {
  window_.script = [this](CPhoneDialer& dialer) {
    Reply(dialer, "ATZ");  // the modem's echo is passed over
    Reply(dialer, "OK");
    EXPECT_EQ(window_.texts[CPhoneDialer::kStateText], "Initializing Modem...");
    Reply(dialer, "OK");
    EXPECT_EQ(window_.texts[CPhoneDialer::kStateText], "Call is in process...");
    EXPECT_EQ(window_.texts[CPhoneDialer::kHintText], "Please pick up the phone now.");
    EXPECT_TRUE(window_.talkOffered);
    dialer.Talk();
  };
  EXPECT_EQ(dialer_.Dial("555-0123"), 1);
  EXPECT_EQ(modem_.Sent(), kCallBytes);
  EXPECT_EQ(window_.title, "Dialing 5550123");
  EXPECT_FALSE(dialer_.WasDisconnected());
  EXPECT_EQ(dialer_.ModemDescriptor(), -1);
}

TEST_F(PhoneDialerTest, TheInitialisationStringOfModemSetupStartsTheCall) {
  ModemSettings settings;
  settings.initString = "AT&F E0";
  ASSERT_TRUE(settings.Save());
  window_.script = [this](CPhoneDialer& dialer) {
    Reply(dialer, "OK");
    Reply(dialer, "OK");
    dialer.Talk();
  };
  EXPECT_EQ(dialer_.Dial("5550123"), 1);
  EXPECT_EQ(modem_.Sent(), "AT&F E0\rATDT5550123;\rATH\r");
}

// A refused initialisation ends the call at once, and so does a failed
// dial: the modem's answer says why, and the user is told that at once
// rather than after the countdown.
TEST_F(PhoneDialerTest, EachReplyGivesItsOutcome) {
  const std::string notPlaced = TableText(kMsgCallNotPlaced);
  const std::string noModem =
      "Address Book can't initialize your modem or phone line. Make sure that your modem is installed and your "
      "phone is attached properly.";
  struct Case {
    const char* initReply;
    const char* dialReply;  // null: no dial command
    std::string message;
    int helpId;
    bool disconnected;
  };
  const Case cases[] = {
      {"ERROR", nullptr, notPlaced, kMsgCallNotPlaced, false},
      {"NO CARRIER", nullptr, notPlaced, kMsgCallNotPlaced, false},
      {"OK", "BUSY", "The line is busy.", kHelpNoContext, true},
      {"OK", "NO ANSWER", "No one answered the call.", kHelpNoContext, true},
      {"OK", "NO CARRIER", "No one answered the call.", kHelpNoContext, true},
      {"OK", "NO DIALTONE", noModem, kHelpNoContext, true},
      {"OK", "NO DIAL TONE", noModem, kHelpNoContext, true},
      {"OK", "ERROR", notPlaced, kMsgCallNotPlaced, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.initReply) + " / " + (c.dialReply ? c.dialReply : "-"));
    dialer_.ClearDisconnected();
    window_.script = [&](CPhoneDialer& dialer) {
      Reply(dialer, c.initReply);
      if (c.dialReply) Reply(dialer, c.dialReply);
      EXPECT_EQ(window_.closedWith, true);
    };
    ShownMessage shown;
    EXPECT_EQ(DialWithMessage("5550123", shown), 0);
    EXPECT_EQ(shown.message.utf8_string(), c.message);
    EXPECT_EQ(shown.helpId, c.helpId);
    EXPECT_EQ(dialer_.WasDisconnected(), c.disconnected);
    EXPECT_EQ(modem_.Sent(), c.dialReply ? kCallBytes : "ATZ\rATH\r");
    EXPECT_EQ(dialer_.ModemDescriptor(), -1);
  }
}

TEST_F(PhoneDialerTest, ASilentModemIsGivenUpAtTheTenthTickAndHungUp) {
  window_.script = [this](CPhoneDialer& dialer) {
    Ticks(dialer, CPhoneDialer::kCountdownLimit - 1);
    EXPECT_FALSE(window_.closedWith.has_value());
    dialer.OnTick();
    EXPECT_EQ(window_.closedWith, false);
  };
  ShownMessage shown;
  EXPECT_EQ(DialWithMessage("5550123", shown), 0);
  EXPECT_EQ(shown.message.utf8_string(), "Unable to initialize modem. ");
  EXPECT_EQ(shown.helpId, kMsgModemNotReady);
  EXPECT_EQ(modem_.Sent(), "ATZ\rATH\r");
  EXPECT_FALSE(dialer_.IsCountdownRunning());
}

TEST_F(PhoneDialerTest, ACallThatShowedProgressIsNotGivenUp) {
  window_.script = [this](CPhoneDialer& dialer) {
    Reply(dialer, "OK");
    Reply(dialer, "OK");
    Ticks(dialer, 3 * CPhoneDialer::kCountdownLimit);
    EXPECT_FALSE(window_.closedWith.has_value());
    dialer.Talk();
  };
  EXPECT_EQ(dialer_.Dial("5550123"), 1);
}

TEST_F(PhoneDialerTest, ADisconnectAfterTheDialIsReportedWithThePlacedCall) {
  window_.script = [this](CPhoneDialer& dialer) {
    Reply(dialer, "OK");
    Reply(dialer, "OK");
    Reply(dialer, "NO CARRIER");
    dialer.Talk();
  };
  EXPECT_EQ(dialer_.Dial("5550123"), 1);
  EXPECT_TRUE(dialer_.WasDisconnected());
}

TEST_F(PhoneDialerTest, CancelHangsUp) {
  window_.script = [this](CPhoneDialer& dialer) {
    Reply(dialer, "OK");
    Reply(dialer, "OK");
  };  // the user presses Cancel
  ShownMessage shown;
  EXPECT_EQ(DialWithMessage("5550123", shown), 0);
  EXPECT_EQ(shown.helpId, kMsgModemNotReady);
  EXPECT_EQ(modem_.Sent(), kCallBytes);
}

TEST_F(PhoneDialerTest, AModemThatGoesAwayBeforeAnsweringRefusesTheCall) {
  window_.script = [this](CPhoneDialer& dialer) {
    modem_.Unplug();
    ASSERT_TRUE(PtyModem::Readable(dialer.ModemDescriptor()));
    dialer.OnModemInput();
    EXPECT_EQ(dialer.ModemDescriptor(), -1);
    EXPECT_EQ(window_.closedWith, true);
  };
  ShownMessage shown;
  EXPECT_EQ(DialWithMessage("5550123", shown), 0);
  EXPECT_EQ(shown.helpId, kMsgCallNotPlaced);
}

TEST_F(PhoneDialerTest, NoDeviceGivesTheNoLineNotice) {
  ModemSettings settings;
  settings.device = home_.Path("no-such-modem");
  ASSERT_TRUE(settings.Save());
  CPhoneDialer dialer(window_);
  EXPECT_EQ(dialer.Dial("555-0123"), 0);
  EXPECT_EQ(window_.noLineNotices, 1);
  EXPECT_TRUE(dialer.NoLine());
}

TEST_F(PhoneDialerTest, ANumberWithoutDigitsIsNotDialled) {
  ShownMessage shown;
  EXPECT_EQ(DialWithMessage("CALL-HOME", shown), 0);
  EXPECT_EQ(shown.message.utf8_string(), "Nothing to dial.");
  EXPECT_EQ(shown.helpId, kMsgNothingToDial);
  EXPECT_EQ(modem_.Sent(50), "");
}

// A number holding modem commands (a command separator, the escape to
// command mode, a carriage return, "AT" commands) dials only its dialable
// characters, in the one dial command: as filtered, and as typed after "=".
TEST_F(PhoneDialerTest, ANumberHoldingModemCommandsDialsOnlyItsDialableCharacters) {
  struct Case {
    std::string number;
    bool asTyped;
    std::string dialCommand;
  };
  const Case cases[] = {
      {"555-0123;+++\rH0", false, "ATDT55501230;\r"},
      {"=555-0123;+++\rATH0\r", true, "ATDT5550123AT0;\r"},
      {"=" + std::string(50, '7'), true, "ATDT" + std::string(ModemPort::kLongestNumber, '7') + ";\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    std::string number = c.number;
    dialer_.MakeCanonical(number, CPhoneDialer::kPreparedSize, "1", "612");
    ASSERT_EQ(dialer_.DialAsTyped(), c.asTyped);
    window_.script = [this](CPhoneDialer& dialer) {
      Reply(dialer, "OK");
      Reply(dialer, "OK");
      dialer.Talk();
    };
    EXPECT_EQ(dialer_.Dial(number), 1);
    EXPECT_EQ(modem_.Sent(), "ATZ\r" + c.dialCommand + "ATH\r");
  }
}

}  // namespace
