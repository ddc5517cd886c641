#include <gtest/gtest.h>
#include <wx/testing.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser/KelvorView.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/services/PhoneServices.h"
#include "core/store/ABDatabase.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// The telephone side as the view sees it: records what the view asks and
// answers as a test sets it up. The Dial dialog's stand-in writes a new work
// phone into the record and, like a dialog that looks something up, leaves
// the book on another address.
class RecordingPhone : public PhoneServices {
 public:
  bool available = true;
  bool dialogOk = true;
  bool placed = true;
  bool cancelledCall = false;
  bool logChoice = true;
  int32_t moveBookTo = 0;
  CABDatabase* db = nullptr;
  std::vector<std::string> calls;  // what happened, in order

  void OpenCallLog() override {}
  void RunCommand(int command) override { calls.push_back("command " + std::to_string(command)); }
  bool IsTelephonyAvailable() const override { return available; }
  void ShowDialNotSupported() override { calls.push_back("not supported"); }
  bool RunDialDialog(AddrRec& record, DialChoice& choice) override {
    calls.push_back(std::string("dialog ") + record.lastName);
    if (moveBookTo) db->GotoRecord(moveBookTo);
    if (!dialogOk) return false;
    std::strcpy(record.workPhone, "555-0199");
    choice.number = "5550199";
    choice.logCall = logChoice;
    return true;
  }
  bool Dial(const std::string& number, bool& cancelled) override {
    calls.push_back("dial " + number);
    cancelled = cancelledCall;
    return placed;
  }
  void LogCallForAddress(const AddrRec& record) override { calls.push_back(std::string("log ") + record.lastName); }
  void ShowCallLog(const std::string& first, const std::string& last) override {
    calls.push_back("call log " + first + "/" + last);
  }
  bool FindCall(const std::string& first, const std::string& last) const override {
    return first + "/" + last == loggedName;
  }
  std::string loggedName;  // the one name FindCall knows
};

class ViewDialTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    phone_.db = Db();
    PhoneServices::Install(&phone_);
    target_ = List()->GetItemData(3);
    other_ = List()->GetItemData(4);
    Db()->SetRemembered(target_);
  }
  void TearDown() override {
    PhoneServices::Install(nullptr);
    OpenBookTest::TearDown();
  }

  void Dial() {
    wxCommandEvent event(wxEVT_MENU, WxCommandId(kCmdDial));
    view_->ProcessEvent(event);
  }
  bool DialEnabled() {
    wxUpdateUIEvent event(WxCommandId(kCmdDial));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  }
  std::string WorkPhone(int32_t id) {
    EXPECT_TRUE(Db()->GotoRecord(id));
    return Db()->GetCurrent()->workPhone;
  }
  std::string LastName(int32_t id) {
    EXPECT_TRUE(Db()->GotoRecord(id));
    return Db()->GetCurrent()->lastName;
  }

  RecordingPhone phone_;
  int32_t target_ = 0;
  int32_t other_ = 0;
};

TEST_F(ViewDialTest, OkWritesTheRememberedAddressDialsAndLogsThePlacedCall) {
  const std::string name = LastName(target_);
  const std::string otherPhone = WorkPhone(other_);
  phone_.moveBookTo = other_;
  Dial();
  EXPECT_EQ(phone_.calls, (std::vector<std::string>{"dialog " + name, "dial 5550199", "log " + name}));
  EXPECT_EQ(WorkPhone(target_), "555-0199");
  EXPECT_EQ(WorkPhone(other_), otherPhone);  // the address the dialog left the book on is untouched
}

// Only a placed call that was not cancelled, with logging chosen, is logged.
TEST_F(ViewDialTest, LogsOnlyPlacedUncancelledCallsWithLoggingChosen) {
  struct Case {
    bool placed, cancelled, logChoice;
  };
  for (const Case& c : {Case{false, false, true}, Case{true, true, true}, Case{true, false, false}}) {
    phone_.calls.clear();
    phone_.placed = c.placed;
    phone_.cancelledCall = c.cancelled;
    phone_.logChoice = c.logChoice;
    Dial();
    ASSERT_EQ(phone_.calls.size(), 2u) << c.placed << c.cancelled << c.logChoice;
    EXPECT_EQ(phone_.calls[1], "dial 5550199");
  }
}

TEST_F(ViewDialTest, CancelWritesAndDialsNothing) {
  const std::string phone = WorkPhone(target_);
  phone_.dialogOk = false;
  Dial();
  EXPECT_EQ(phone_.calls.size(), 1u);
  EXPECT_EQ(WorkPhone(target_), phone);
}

TEST_F(ViewDialTest, WithoutTelephonyOnlyTheNoticeShows) {
  phone_.available = false;
  Dial();
  EXPECT_EQ(phone_.calls, (std::vector<std::string>{"not supported"}));
}

TEST_F(ViewDialTest, WithoutARememberedAddressTheFreeNumberDialRuns) {
  Db()->SetRemembered(0);
  Dial();
  EXPECT_EQ(phone_.calls, (std::vector<std::string>{"command " + std::to_string(kCmdDial)}));
}

// A remembered address that is gone stops the command with the failure
// message: no dialog on an empty copy, nothing dialled.
TEST_F(ViewDialTest, AGoneAddressStopsWithTheFailureMessage) {
  ASSERT_TRUE(Db()->GotoRecord(target_));
  ASSERT_TRUE(Db()->DeleteRecord());
  ASSERT_TRUE(Db()->GotoRecord(other_));
  Db()->SetRemembered(target_);
  ShownMessage shown;
  wxTEST_DIALOG(Dial(), ExpectMessageBox(shown, wxID_OK));
  EXPECT_TRUE(phone_.calls.empty());
}

TEST_F(ViewDialTest, DialIsOffWithoutTheTelephoneSide) {
  EXPECT_TRUE(DialEnabled());
  PhoneServices::Install(nullptr);
  EXPECT_FALSE(DialEnabled());
}

}  // namespace
