// Escape typed on the keyboard closes every dialog of the telephone windows,
// whichever control has the keyboard: as its Cancel button does, and in the
// Call Log without storing the notes typed into the note box.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>

#include "comms/phone/PhoneDialer.h"
#include "comms/phoneui/DlgCallLog.h"
#include "comms/phoneui/DlgDial.h"
#include "comms/phoneui/DlgDialNumber.h"
#include "comms/phoneui/DlgDialingProperties.h"
#include "comms/phoneui/DlgEnterCall.h"
#include "comms/phoneui/DlgModemSetup.h"
#include "comms/phoneui/DlgNoLineNotice.h"
#include "core/record/AddrRec.h"
#include "core/store/ABProgramSettings.h"
#include "tests/comms/phone/CallLogFixture.h"
#include "tests/comms/phone/QuietDialerWindow.h"
#include "tests/support/EventPump.h"
#include "tests/support/TypeThroughDisplay.h"
#include "tests/support/gui/FocusWait.h"

namespace {

// What ShowModal gives when Escape did not close the dialog.
constexpr int kStillOpen = wxID_ABORT;

class PhoneDialogEscapeTest : public CallLogFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    ASSERT_TRUE(calls_.Open(Path()));
    for (const char* name : {"Able", "Baker"}) Add(calls_, Call(name, "1/2/26", "9:00"));
    dialer_.SetLineFinder([] { return std::string("/dev/modem"); });
  }

  // Shows the dialog as the program does, gives the control the keyboard,
  // types the text into it (when there is one) and then Escape, all through
  // the display, and gives what ShowModal returned: kStillOpen when the
  // dialog was still up once the wait's limit had passed.
  static int TypeEscape(wxDialog& dialog, int focusId, const char* typed) {
    dialog.CallAfter([&dialog, focusId, typed] {
      wxWindow* control = dialog.FindWindow(focusId);
      control->SetFocus();
      if (PumpUntil([&] { return dialog.IsActive() && HoldsFocus(control); }) &&
          (!*typed || TypeThroughDisplay(*control, typed))) {
        wxUIActionSimulator().Char(WXK_ESCAPE);
        PumpUntil([&dialog] { return !dialog.IsModal(); });
      }
      if (dialog.IsModal()) dialog.EndModal(kStillOpen);
    });
    return dialog.ShowModal();
  }

  CPhoneCallList calls_{windows_};
  ProgramOptions options_;
  QuietDialerWindow dialerWindow_;
  CPhoneDialer dialer_{dialerWindow_};
  AddrRecBuffer address_;
};

TEST_F(PhoneDialogEscapeTest, EscapeClosesEveryDialogAsItsButtonDoes) {
  struct Case {
    const char* what;
    std::function<std::unique_ptr<wxDialog>()> make;
    int focus;
    const char* typed;
    int code;
  };
  const auto callLog = [this] { return std::make_unique<CDlgCallLog>(nullptr, calls_, options_); };
  const Case cases[] = {
      {"Call Log, its list", callLog, CDlgCallLog::kIdList, "", wxID_CANCEL},
      {"Call Log, its note box with notes typed", callLog, CDlgCallLog::kIdNote, "typed notes", wxID_CANCEL},
      {"Call Log, a button", callLog, CDlgCallLog::kIdNewCall, "", wxID_CANCEL},
      {"Enter Call", [] { return std::make_unique<CDlgEnterCall>(nullptr); }, CDlgEnterCall::kIdTopic, "topic",
       wxID_CANCEL},
      {"Dial",
       [this] {
         auto dial = std::make_unique<CDlgDial>(nullptr, dialer_, CDlgDial::Labels{"Boat", "Cabin"});
         dial->SetRecord(address_.rec);
         return dial;
       },
       CDlgDial::kIdEntered, "5", wxID_CANCEL},
      {"Dial Number", [] { return std::make_unique<CDlgDialNumber>(nullptr); }, CDlgDialNumber::kIdNumber, "5",
       wxID_CANCEL},
      {"Dialing Properties", [] { return std::make_unique<CDlgDialingProperties>(nullptr); },
       CDlgDialingProperties::kIdArea, "", wxID_CANCEL},
      {"Modem Setup", [] { return std::make_unique<CDlgModemSetup>(nullptr); }, CDlgModemSetup::kIdInit, "",
       wxID_CANCEL},
      {"No Line Notice", [] { return std::make_unique<CDlgNoLineNotice>(nullptr); }, CDlgNoLineNotice::kIdDialSetup,
       "", wxID_CANCEL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<wxDialog> dialog = c.make();
    EXPECT_EQ(TypeEscape(*dialog, c.focus, c.typed), c.code);
  }
  // The notes typed before Escape went with the dialog.
  EXPECT_EQ(calls_.GetAt(0)->GetNotes(), "");
}

}  // namespace
