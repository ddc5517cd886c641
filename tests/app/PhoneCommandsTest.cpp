#include <wx/event.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "comms/phone/ModemSettings.h"
#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/DlgDialNumber.h"
#include "comms/phoneui/DlgEnterCall.h"
#include "comms/phoneui/DlgNoLineNotice.h"
#include "core/record/CommandIds.h"
#include "core/services/PhoneServices.h"
#include "core/ui/frame/MainFrame.h"
#include "tests/app/AppFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/FileBytes.h"

class PhoneCommandsTest : public AppTest {};

// The telephone is there from the start: the call log is opened, and Dial,
// with no modem to be found, dials the typed number into the no-line notice.
TEST_F(PhoneCommandsTest, DialIsOnAtStartAndWithoutAModemGivesTheNoLineNotice) {
  SetStartupWindows(false, false, false);
  ModemSettings settings;
  settings.device = home_.Path("no-modem");
  ASSERT_TRUE(settings.Save());
  ASSERT_TRUE(Start());
  ASSERT_NE(PhoneServices::Installed(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(CPhoneCallList::GetFilePath()));
  for (int command : {kCmdDial, kCmdDialSetup, kCmdModemSetup, kCmdEnterCall, kCmdCallLog}) {
    wxUpdateUIEvent update(WxCommandId(command));
    app_->GetMainFrame()->ProcessWindowEvent(update);
    EXPECT_TRUE(update.GetEnabled()) << command;
  }
  ModalScript script;
  script
      .Then(CDlgDialNumber::kId,
            [](wxDialog& dialog) {
              static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgDialNumber::kIdNumber))->SetValue("555-0123");
              Press(dialog, wxID_OK);
            })
      .Then(CDlgNoLineNotice::kId, Dismiss);
  wxCommandEvent dial(wxEVT_MENU, WxCommandId(kCmdDial));
  app_->GetMainFrame()->ProcessWindowEvent(dial);
  EXPECT_TRUE(script.Done());
  EXPECT_EQ(script.Seen(), (std::vector<int>{CDlgDialNumber::kId, CDlgNoLineNotice::kId}));
  Stop();
}

// A call log that cannot be read does not turn the call log off: at start
// the user is told where it was kept, and the next call goes into a new log.
TEST_F(PhoneCommandsTest, ADamagedCallLogIsKeptAsideAtStartAndANewOneTakesTheCalls) {
  SetStartupWindows(false, false, false);
  const std::string path = CPhoneCallList::GetFilePath();
  const std::string damaged = "These are not the bytes of an address book.\n";
  WriteFileBytes(path, damaged, 0600);
  bool started = false;
  ShownMessage shown;
  wxTEST_DIALOG(started = Start(), ExpectMessageBox(shown));
  ASSERT_TRUE(started);
  const std::string message = shown.message.utf8_string();
  const std::string head =
      "The call log " + path + " could not be read: it is damaged or is not a file of this program.  It was kept as\n";
  ASSERT_EQ(message.rfind(head, 0), 0u) << message;
  const std::string aside = message.substr(head.size(), message.find('\n', head.size()) - head.size());
  EXPECT_EQ(aside.rfind(path + ".", 0), 0u) << aside;
  EXPECT_EQ(ReadFileBytes(aside), damaged);
  ModalScript script;
  script.Then(CDlgEnterCall::kId, [](wxDialog& dialog) {
    static_cast<wxTextCtrl*>(dialog.FindWindow(CDlgEnterCall::kIdName))->SetValue("Ann Able");
    Press(dialog, wxID_OK);
  });
  wxCommandEvent enter(wxEVT_MENU, WxCommandId(kCmdEnterCall));
  app_->GetMainFrame()->ProcessWindowEvent(enter);
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(PhoneServices::Installed()->FindCall("Ann", "Able"));
  Stop();
}
