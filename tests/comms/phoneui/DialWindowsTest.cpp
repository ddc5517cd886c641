// The dialer's real windows: the status window follows the modem through
// the event loop, its buttons end the call; the no-line notice.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "comms/phone/ModemSettings.h"
#include "comms/phone/PhoneDialer.h"
#include "comms/phoneui/DialerWindows.h"
#include "comms/phoneui/DlgDialingProperties.h"
#include "comms/phoneui/DlgDialStatus.h"
#include "comms/phoneui/DlgNoLineNotice.h"
#include "resources/StringIds.h"
#include "tests/comms/PlayedModem.h"
#include "tests/comms/PtyModem.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// Drives the real dialogs while Dial is still running. Dial blocks in the modal status window, so
// each test wraps it in wxTEST_DIALOG, whose expectations meet the dialogs in the order they
// appear; the DriveDialog callback plays the user and, where needed, the modem. The result and the
// bytes sent are checked after Dial returns. The fixture's dialer talks to modem_ through its line
// finder, and a test that needs another line builds its own dialer.
class DialWindowsTest : public testing::Test {
 protected:
  DialWindowsTest() { dialer_.SetLineFinder([this] { return modem_.Path(); }); }

  // The dialer's text ids double as the control ids of the status window. The id must exist there,
  // since the result of FindWindow is used unchecked.
  static std::string Label(wxWindow& window, int id) { return window.FindWindow(id)->GetLabel().utf8_string(); }

  TempHome home_;
  PtyModem modem_;
  // The callback gives a null window, so the dialogs are tested without a main frame.
  CDialerWindows windows_{[] { return static_cast<wxWindow*>(nullptr); }};
  CPhoneDialer dialer_{windows_};
};

// The modem's replies reach the dialer through the window's event loop;
// Talk ends the call as placed.
TEST_F(DialWindowsTest, TheStatusWindowFollowsTheModemAndTalkPlacesTheCall) {
  // Neither outcome gives -1: a placed call returns 1 and any other 0.
  int result = -1;
  wxTEST_DIALOG(result = dialer_.Dial("555-0123"), DriveDialog<CDlgDialStatus>([this](CDlgDialStatus& status) {
                  EXPECT_EQ(Label(status, CPhoneDialer::kTitleText), "Dialing 5550123");
                  EXPECT_EQ(Label(status, CPhoneDialer::kStateText), "One moment please...");
                  EXPECT_FALSE(status.FindWindow(CDlgDialStatus::kIdTalk)->IsShown());
                  modem_.Reply("OK");
                  // The reply is read only while events are processed, so the test pumps until the
                  // label changes. This also keeps the two replies apart: the first OK answers
                  // ATZ, the second the dial command.
                  EXPECT_TRUE(PumpUntil([&] { return Label(status, CPhoneDialer::kStateText) == "Initializing Modem..."; }));
                  modem_.Reply("OK");
                  EXPECT_TRUE(PumpUntil([&] { return status.FindWindow(CDlgDialStatus::kIdTalk)->IsShown(); }));
                  EXPECT_EQ(Label(status, CPhoneDialer::kHintText), "Please pick up the phone now.");
                  Press(status, CDlgDialStatus::kIdTalk);
                }));
  EXPECT_EQ(result, 1);
  // ATH is sent after Talk too, so a placed call ends with the same command as a failed one.
  EXPECT_EQ(modem_.Sent(), "ATZ\rATDT5550123;\rATH\r");
}

TEST_F(DialWindowsTest, CancelHangsUp) {
  int result = -1;
  ShownMessage shown;
  // Two dialogs come in turn: the status window, then the message box that Dial shows once the
  // window has ended.
  wxTEST_DIALOG(result = dialer_.Dial("555-0123"), DriveDialog<CDlgDialStatus>([](CDlgDialStatus& status) {
                  wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
                  status.ProcessWindowEvent(cancel);
                }),
                ExpectMessageBox(shown));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown.helpId, kMsgModemNotReady);
  // No reply came before Cancel, so the dial command was never sent, but the modem is still told
  // to hang up.
  EXPECT_EQ(modem_.Sent(), "ATZ\rATH\r");
}

// The status bar's ticks (here the test's) give the silent modem up.
TEST_F(DialWindowsTest, TheTenthTickClosesTheWindowOfASilentModem) {
  int result = -1;
  ShownMessage shown;
  wxTEST_DIALOG(result = dialer_.Dial("555-0123"), DriveDialog<CDlgDialStatus>([this](CDlgDialStatus& status) {
                  // The ticks are called directly, so the test needs no real time; the last of
                  // them closes the window before the callback returns.
                  for (int tick = 0; tick < CPhoneDialer::kCountdownLimit; ++tick) dialer_.OnTick();
                  EXPECT_FALSE(status.IsShown());
                }),
                ExpectMessageBox(shown));
  EXPECT_EQ(result, 0);
  EXPECT_EQ(shown.message.utf8_string(), "Unable to initialize modem. ");
  EXPECT_EQ(modem_.Sent(), "ATZ\rATH\r");
}

// The modem of play-modem.py answers the dial command with a failure: the
// status window closes at once (no tick of the countdown comes) and the
// user is told what the modem said.
TEST(DialWindowsReplyTest, AFailedDialIsToldAtOnce) {
  struct Case {
    const char* dialReply;
    const char* message;
  };
  const Case cases[] = {{"BUSY", "The line is busy."},
                        {"NO ANSWER", "No one answered the call."},
                        {"NO CARRIER", "No one answered the call."}};
  // Each row gets its own home, modem and dialer, so neither the transcript nor the disconnected
  // flag carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialReply);
    TempHome home;
    PlayedModem modem(c.dialReply);
    ASSERT_FALSE(modem.Device().empty());
    CDialerWindows windows([] { return static_cast<wxWindow*>(nullptr); });
    CPhoneDialer dialer(windows);
    dialer.SetLineFinder([&] { return modem.Device(); });
    int result = -1;
    ShownMessage shown;
    wxTEST_DIALOG(result = dialer.Dial("555-0123"), DriveDialog<CDlgDialStatus>([](CDlgDialStatus& status) {
                    // The callback presses nothing: the return code turns nonzero only when the
                    // dialer itself ends the window.
                    EXPECT_TRUE(PumpUntil([&] { return status.GetReturnCode() != 0; }));
                  }),
                  ExpectMessageBox(shown));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(shown.message.utf8_string(), c.message);
    EXPECT_TRUE(dialer.WasDisconnected());
    // NextLine takes the transcript line by line, so these checks must keep their order. ATZ still
    // gets OK; the row's reply answers only the dial command, and ATH follows the failure.
    for (const char* line : {"sent: ATZ", "answered: OK", "sent: ATDT5550123;"}) EXPECT_EQ(modem.NextLine(), line);
    EXPECT_EQ(modem.NextLine(), std::string("answered: ") + c.dialReply);
    EXPECT_EQ(modem.NextLine(), "sent: ATH");
  }
}

// Without a device the notice comes, and its Dial Setup opens the Dialing
// Properties.
TEST_F(DialWindowsTest, NoDeviceShowsTheNoLineNotice) {
  ModemSettings settings;
  settings.device = home_.Path("no-modem");
  ASSERT_TRUE(settings.Save());
  // This dialer has no line finder, so it goes by the saved device; the fixture's own would still
  // find modem_.
  CPhoneDialer dialer(windows_);
  int result = -1;
  bool propertiesShown = false;
  // The second expectation is met only if Dial Setup opens the properties while the notice is
  // being handled. Dial then returns 0 without a status window.
  wxTEST_DIALOG(result = dialer.Dial("555-0123"), DriveDialog<CDlgNoLineNotice>([](CDlgNoLineNotice& notice) {
                  EXPECT_EQ(notice.GetTitle(), "Address Book");
                  Press(notice, CDlgNoLineNotice::kIdDialSetup);
                }),
                DriveDialog<CDlgDialingProperties>([&](CDlgDialingProperties&) { propertiesShown = true; }));
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(propertiesShown);
}

}  // namespace
