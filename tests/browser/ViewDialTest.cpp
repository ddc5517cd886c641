#include <gtest/gtest.h>
#include <wx/testing.h>

#include <cstring>
#include <string>
#include <vector>

#include "browser/KelvorView.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "browser/panes/ABDetailView.h"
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

// Call Log and Enter Call work on the remembered address, or on none.
TEST_F(ViewDialTest, CallLogAndEnterCallTakeTheRememberedAddress) {
  std::string first, last;
  ASSERT_TRUE(Db()->GotoRecord(target_));
  CKelvorView::GetCallLogNames(*Db()->GetCurrent(), first, last);
  Command(kCmdPhoneLog);
  Command(kCmdEnterCall);
  Db()->SetRemembered(0);
  Command(kCmdPhoneLog);
  Command(kCmdEnterCall);
  EXPECT_EQ(phone_.calls, (std::vector<std::string>{"call log " + first + "/" + last, "log " + last, "call log /",
                                                    "command " + std::to_string(kCmdEnterCall)}));
}

// The names an address goes by in the call log: the first name with the
// middle initial and the last name; else the organisation, else the job
// title.
TEST_F(ViewDialTest, AnAddressGoesByItsNamesInTheCallLog) {
  struct Case {
    const char *firstName, *middle, *lastName, *organization, *jobTitle;
    const char *first, *last;
  };
  const Case cases[] = {
      {"John", "Q", "Smith", "Acme", "Boss", "John Q", "Smith"},
      {"John", "", "", "Acme", "Boss", "John", ""},
      {"", "Q", "Smith", "Acme", "Boss", " Q", "Smith"},
      {"", "", "", "Acme", "Boss", "Acme", ""},
      {"", "", "", "", "Boss", "Boss", ""},
  };
  for (const Case& c : cases) {
    AddrRecBuffer buffer;
    StoreFieldText(buffer.rec.firstName, sizeof buffer.rec.firstName, c.firstName);
    StoreFieldText(buffer.ext.middleInitial, sizeof buffer.ext.middleInitial, c.middle);
    StoreFieldText(buffer.rec.lastName, sizeof buffer.rec.lastName, c.lastName);
    StoreFieldText(buffer.rec.organization, sizeof buffer.rec.organization, c.organization);
    StoreFieldText(buffer.rec.jobTitle, sizeof buffer.rec.jobTitle, c.jobTitle);
    std::string first, last;
    CKelvorView::GetCallLogNames(buffer.rec, first, last);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(last, c.last);
  }
}

// The preview marks an address that the call log holds a call of.
TEST_F(ViewDialTest, ThePreviewAsksTheCallLogForItsMark) {
  ASSERT_TRUE(Db()->GotoRecord(target_));
  AddrRecBuffer buffer;
  CABUtility::CopyRecordParts(&buffer.rec, Db()->GetCurrent());
  std::string first, last;
  CKelvorView::GetCallLogNames(buffer.rec, first, last);
  const auto& hasCall = view_->GetPreviewPane()->GetHooks().hasCall;
  ASSERT_TRUE(hasCall);
  EXPECT_FALSE(hasCall(buffer.rec));
  phone_.loggedName = first + "/" + last;
  EXPECT_TRUE(hasCall(buffer.rec));
  PhoneServices::Install(nullptr);
  EXPECT_FALSE(hasCall(buffer.rec));
}

TEST_F(ViewDialTest, DialIsOffWithoutTheTelephoneSide) {
  EXPECT_TRUE(DialEnabled());
  PhoneServices::Install(nullptr);
  EXPECT_FALSE(DialEnabled());
}

}  // namespace
