/*
 * Runs the address entry dialog in its own modal loop and lets a modal hook stand in for the user
 * wherever the dialog opens another window. The fixture gives each test a home directory, a
 * database setting and a new dialog. A typical test fills the controls, creates the hook object,
 * presses a button through the modal loop, and then compares what the hook noted with the
 * summary-form data and the files on disk. The hook has to exist before the press, because it sees
 * only the dialogs shown while it is registered.
 */
#include <gtest/gtest.h>
#include <wx/filedlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Profile.h"
#include "tests/support/FileDialogPath.h"
#include "tests/support/TempHome.h"
#include "tests/verify/StageIIFixture.h"
#include "verify/engine/CassSettings.h"
#include "verify/ui/DlgAddressEntry.h"
#include "verify/ui/DlgInquiryResult.h"

namespace {

// Answers the windows the verifier shows: the file dialog picks the test
// file, the answer dialog and the message boxes are noted and answered.
class EntryScript : public wxModalDialogHook {
 public:
  // Registration lasts as long as the object, so a script's scope is the stretch of a test in
  // which dialogs are answered.
  EntryScript() { Register(); }
  ~EntryScript() override { Unregister(); }

  // When left empty, the file dialog reports a cancel.
  std::string testFile;
  int resultAnswer = wxID_OK;
  // Message box texts in the order they came up; comparing the whole vector also proves that no
  // further box appeared.
  std::vector<std::string> messages;
  std::vector<std::string> answer;  // the answer dialog's texts, by control

 protected:
  // wxWidgets calls this at the start of every ShowModal. Any result but wxID_NONE becomes the
  // result of ShowModal and the dialog is never shown, so the tests need no user.
  int Enter(wxDialog* dialog) override {
    if (auto* open = dynamic_cast<wxFileDialog*>(dialog)) {
      PickDialogPath(open, wxString::FromUTF8(testFile));
      return testFile.empty() ? wxID_CANCEL : wxID_OK;
    }
    // The labels are read before the dialog would appear, so they must be set by then. The order
    // of the ids fixes the positions the tests use: 0 is the name, 3 the message, 4 the ZIP code.
    if (dynamic_cast<CDlgInquiryResult*>(dialog)) {
      for (int id : {CDlgInquiryResult::kName, CDlgInquiryResult::kAddressLine1, CDlgInquiryResult::kCityStateZip,
                     CDlgInquiryResult::kMessage, CDlgInquiryResult::kZip, CDlgInquiryResult::kDeliveryPoint,
                     CDlgInquiryResult::kCarrierRoute})
        answer.push_back(dynamic_cast<wxStaticText*>(dialog->FindWindow(id))->GetLabel().utf8_string());
      return resultAnswer;
    }
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage().utf8_string());
      // A question such as the one about printing the summary report is thus declined.
      return wxID_NO;
    }
    // Lets the dialog run as usual. The address entry dialog passes through this hook too and must
    // really open for the queued press to reach it.
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// Reads in binary so that offsets into the result are byte offsets in the file. A file that cannot
// be opened gives an empty string.
std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

constexpr const char* kNoChanges = "Verification Cancelled.\n\nNo address changes were made.";

class DlgAddressEntryTest : public testing::Test {
 protected:
  // The dialog member is already built when this runs, so the database setting reaches it only
  // because it is read later. The working directory moves to the temporary home, where the
  // certification test looks for STAGE_II.TXT.
  void SetUp() override {
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_FIXTURE_DB);
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(home_.Root());
  }
  // The working directory belongs to the whole process, so it is put back for the next test, and
  // while home_ still exists: members are destroyed after TearDown.
  void TearDown() override { std::filesystem::current_path(previous_); }

  // SetValue raises a text event as typing does; the id must be that of a text control in the
  // dialog.
  void Type(int id, const char* text) { dynamic_cast<wxTextCtrl*>(dialog_->FindWindow(id))->SetValue(text); }
  // Presses a button of the dialog once it runs modally; how it ended.
  int Press(int button) {
    // ShowModal blocks, so the press is queued first and runs once the modal loop handles pending
    // events. The event goes to the button and, being a command event, travels up to the dialog if
    // the button does not handle it.
    dialog_->CallAfter([this, button] {
      wxCommandEvent press(wxEVT_BUTTON, button);
      dialog_->FindWindow(button)->ProcessWindowEvent(press);
    });
    return dialog_->ShowModal();
  }

  // Declared before dialog_, so the home directory is set up before the dialog is built and
  // outlives it.
  TempHome home_;
  std::filesystem::path previous_;
  std::unique_ptr<CDlgAddressEntry> dialog_ = std::make_unique<CDlgAddressEntry>(nullptr);
};

}  // namespace

// No inquiry has run here, so the percentage is taken of zero records and must still read 0%.
TEST_F(DlgAddressEntryTest, TheSummaryFormStartsWithTheVerifiersNames) {
  const CPS3553Data form = dialog_->GetPS3553Data();
  EXPECT_EQ(form.Get(CPS3553Data::kCompanyName), "Tovrane");
  EXPECT_EQ(form.Get(CPS3553Data::kSoftwareName), "Morlux 1.0");
  EXPECT_EQ(form.Get(CPS3553Data::kConfiguration), "MRX");
  EXPECT_EQ(form.Get(CPS3553Data::kListCount), "1");
  EXPECT_EQ(form.Get(CPS3553Data::kRecordsSubmitted), "0");
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Coded), "0");
  EXPECT_EQ(form.Get(CPS3553Data::kCarrierRoutePercent), "0%");
  EXPECT_EQ(dialog_->GetTitle(), "Morlux - Please Enter Address for Verification...");
}

// The middle initial stands between the names only when typed; the typed
// ZIP code is never sent.
TEST_F(DlgAddressEntryTest, TheTypedAddressHasTheInitialOnlyWhenTyped) {
  Type(CDlgAddressEntry::kFirst, "Ann");
  Type(CDlgAddressEntry::kLast, "Lee");
  Type(CDlgAddressEntry::kZip, "99999");
  Type(CDlgAddressEntry::kCountry, "USA");
  EXPECT_EQ(dialog_->GetEnteredAddress().name, "Ann Lee");
  EXPECT_EQ(dialog_->GetEnteredAddress().zip, "");
  // The address is read from the controls at each call, so the same dialog gives the new name
  // without any button press.
  Type(CDlgAddressEntry::kMiddleInitial, "Q");
  EXPECT_EQ(dialog_->GetEnteredAddress().name, "Ann Q Lee");
}

TEST_F(DlgAddressEntryTest, ASingleInquiryShowsTheAnswer) {
  Type(CDlgAddressEntry::kFirst, "Ann");
  Type(CDlgAddressEntry::kLast, "Lee");
  Type(CDlgAddressEntry::kAddressLine1, "12 Main Street");
  Type(CDlgAddressEntry::kCity, "Anytown");
  Type(CDlgAddressEntry::kState, "NY");
  Type(CDlgAddressEntry::kZip, "99999");
  EntryScript script;
  EXPECT_EQ(Press(wxID_OK), wxID_OK);
  // The name stays as typed, while the address comes back in standard form: 12 Main Street becomes
  // 12 MAIN ST. The typed ZIP code 99999 leaves no trace in the answer.
  EXPECT_EQ(script.answer, (std::vector<std::string>{"Ann Lee", "12 MAIN ST", "ANYTOWN, NY 12345-1002",
                                                     "Address matched successfully.", "12345-1002", "129", "C001"}));
  EXPECT_TRUE(script.messages.empty());
  const CPS3553Data form = dialog_->GetPS3553Data();
  EXPECT_EQ(form.Get(CPS3553Data::kListName), "N/A - Single Inquiry");
  EXPECT_EQ(form.Get(CPS3553Data::kRecordsSubmitted), "1");
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Percent), "100%");
  EXPECT_EQ(form.Get(CPS3553Data::kDatabaseDate), "11/01/25");
}

TEST_F(DlgAddressEntryTest, AnAddressNotFoundShowsNotFoundAndCancelSaysSo) {
  Type(CDlgAddressEntry::kAddressLine1, "99 Pine St");
  Type(CDlgAddressEntry::kCity, "Anytown");
  Type(CDlgAddressEntry::kState, "NY");
  EntryScript script;
  script.resultAnswer = wxID_CANCEL;
  Press(wxID_OK);
  // An assertion that ends the test, because the next lines index into the vector. Each answer
  // dialog adds seven texts, so seven also means it came up exactly once.
  ASSERT_EQ(script.answer.size(), 7u);
  EXPECT_EQ(script.answer[3], "Address Not Found");
  EXPECT_EQ(script.answer[4], "Not Found");
  EXPECT_EQ(script.messages, std::vector<std::string>{kNoChanges});
}

TEST_F(DlgAddressEntryTest, TheCertificationRunRewritesTheFileAndReports) {
  const std::string test = home_.Path("stage2.dat");
  StageIIFixture::Write(test);
  EntryScript script;
  script.testFile = test;
  EXPECT_EQ(Press(CDlgAddressEntry::kFile), wxID_OK);
  EXPECT_EQ(script.messages,
            std::vector<std::string>{"Would you like to print CASS summary report(PS FORM 3553)?"});
  const std::string file = FileText(test);
  // The header takes the first slot of the file, so record n, counted from 1, starts at n times
  // the record size. The 16 bytes from offset 20 are ZIP code 12345, add-on 1002, delivery point
  // 129 and carrier route C001 without separators.
  EXPECT_EQ(file.substr(StageIIRecord::kSize + 20, 16), "123451002129C001");
  EXPECT_EQ(file.substr(2 * StageIIRecord::kSize + 20, 16), "123454001127R001");
  // The third address is not found, so its record must keep the bytes the fixture wrote. The
  // comparison runs to the end of the file and so also shows that nothing was appended.
  EXPECT_EQ(file.substr(3 * StageIIRecord::kSize), StageIIFixture::RecordBytes(2, StageIIFixture::Records()[2]));
  const std::string report = FileText(home_.Path("STAGE_II.TXT"));
  EXPECT_NE(report.find("!!! Address Not Found !!!\nCY DUNN\n99 PINE ST\n"), std::string::npos) << report;
  const CPS3553Data form = dialog_->GetPS3553Data();
  EXPECT_EQ(form.Get(CPS3553Data::kListName), test);
  EXPECT_EQ(form.Get(CPS3553Data::kRecordsSubmitted), "3");
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Coded), "2");
  // Two of three is 66.67 percent; the fraction is dropped, not rounded up to 67.
  EXPECT_EQ(form.Get(CPS3553Data::kZip4Percent), "66%");
}

// A file of its header only: nothing is asked, no record counted, the print
// question still comes.
TEST_F(DlgAddressEntryTest, AHeaderOnlyTestFileCountsNoRecord) {
  const std::string test = home_.Path("header.dat");
  StageIIFixture::Write(test, 0);
  EntryScript script;
  script.testFile = test;
  EXPECT_EQ(Press(CDlgAddressEntry::kFile), wxID_OK);
  EXPECT_EQ(script.messages.size(), 1u);
  EXPECT_EQ(dialog_->GetPS3553Data().Get(CPS3553Data::kRecordsSubmitted), "0");
  EXPECT_EQ(dialog_->GetPS3553Data().Get(CPS3553Data::kZip4Percent), "0%");
}

TEST_F(DlgAddressEntryTest, AnExpiredDatabaseEndsTheRun) {
  // Replaces the database that SetUp named, before the run looks at the setting.
  Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_EXPIRED_DB);
  StageIIFixture::Write(home_.Path("stage2.dat"));
  EntryScript script;
  script.testFile = home_.Path("stage2.dat");
  // Calls OnFile directly and then ends the dialog with a code of its own, so ShowModal returns
  // even when OnFile leaves the dialog open.
  dialog_->CallAfter([this] {
    dialog_->OnFile();
    dialog_->EndModal(wxID_CLOSE);
  });
  EXPECT_EQ(dialog_->ShowModal(), wxID_CLOSE);
  EXPECT_EQ(script.messages, std::vector<std::string>{"USPS Address Matching System is not ready."});
}

// A cancel after records were rewritten says how many (it said none were).
TEST_F(DlgAddressEntryTest, ACancelTellsHowManyAddressesWereChanged) {
  const struct {
    int changed;
    const char* message;
  } cases[] = {{0, kNoChanges},
               {1, "Verification Cancelled.\n\n1 address change was made."},
               {2, "Verification Cancelled.\n\n2 address changes were made."}};
  for (const auto& c : cases) {
    // A new script for each case starts with no messages, so each comparison sees only the box of
    // its own call.
    EntryScript script;
    dialog_->OnCancel(c.changed);
    EXPECT_EQ(script.messages, std::vector<std::string>{c.message});
  }
}
