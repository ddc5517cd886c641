#include <wx/event.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <string>

#include "comms/phone/ModemSettings.h"
#include "comms/phone/PhoneCallList.h"
#include "comms/phoneui/DlgDialNumber.h"
#include "comms/phoneui/DlgNoLineNotice.h"
#include "core/record/CommandIds.h"
#include "core/services/PhoneServices.h"
#include "core/ui/frame/MainFrame.h"
#include "tests/app/AppFixture.h"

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
