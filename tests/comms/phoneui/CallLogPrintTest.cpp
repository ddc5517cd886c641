// Print in the Call Log dialog: with a book open in the main window, every
// call of the call log goes straight to the program's printer as a call-log
// report; with none, Print is off or tells the user it cannot be done.

#include <gtest/gtest.h>
#include <wx/testing.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "comms/phone/PhoneLog.h"
#include "browser/print/ProgramPrinter.h"
#include "comms/phoneui/DlgCallLog.h"
#include "printengine/PrintJobSettings.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/comms/phone/CallLogFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/gui/DriveDialog.h"
#include "tests/support/print/PdfText.h"

namespace {

class CallLogPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(log_.Open(home_.Path("PHONELOG.FIL")));
    // Calls of other months and of names no wizard chose: the Call Log
    // prints every one.
    Add({"Ann Adams", "555-0100 x12", "Budget figures", "1/5/26", "9:30", "00:02:10", "Budget"});
    Add({"Bob Baker", "555-0142", "", "11/20/25", "14:05", "00:00:45", "Zoning"});
    Add({"Cy Cole", "555-0199", "", "3/2/26", "10:00", "00:10:00", "Lunch"});
    CallLogPrintList = {"Nobody"};
  }
  void TearDown() override {
    CallLogPrintList.clear();
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  void Add(const CallLogRow& texts) {
    windows_.answer = texts;
    ASSERT_GE(log_.GetList().Add(CallLogRow{}, false, true, ""), 0);
  }

  // Runs the dialog over the main window; drive works it while it is up
  // (not under a dialog expectation: the print's own modal step runs as it
  // does for the user), and the dialog ends after it in any case.
  void Run(const std::function<void(CDlgCallLog&)>& drive) {
    CDlgCallLog dialog(frame_, log_.GetList(), options_);
    dialog.CallAfter([&] {
      drive(dialog);
      if (dialog.IsModal()) dialog.EndModal(wxID_CANCEL);
    });
    dialog.ShowModal();
  }
  static bool Enabled(CDlgCallLog& d, int id) { return d.FindWindow(id)->IsEnabled(); }

  ScriptedCallWindows windows_;
  CPhoneLog log_{windows_};
};

TEST_F(CallLogPrintTest, PrintSpoolsEveryCallOnTheProgramsPrinter) {
  ASSERT_TRUE(Open());
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  Run([](CDlgCallLog& d) {
    ASSERT_TRUE(Enabled(d, CDlgCallLog::kIdPrint));
    Press(d, CDlgCallLog::kIdPrint);
    EXPECT_TRUE(d.IsEnabled());
    Press(d, CDlgCallLog::kIdClose);
  });
  const std::vector<std::string> spooled = server.SpooledFiles();
  ASSERT_EQ(spooled.size(), 1u);
  const PdfText printed(spooled[0]);
  ASSERT_EQ(printed.Pages(), 1);
  // The stock definition of the direct print: its title, and each call's
  // name (bold), date, time, duration, topic, number and notes, oldest first.
  EXPECT_NE(printed.Find(1, "Log"), nullptr);
  std::vector<std::string> words;
  for (const PdfText::Word& word : printed.WordsOn(1)) words.push_back(word.text);
  for (const char* word : {"Bob", "11/20/25", "14:05", "00:00:45", "Zoning", "555-0142", "Ann", "1/5/26", "Budget",
                           "555-0100", "x12", "figures", "Cy", "3/2/26", "Lunch"})
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
  const double bob = printed.Find(1, "Bob")->yMin, ann = printed.Find(1, "Ann")->yMin, cy = printed.Find(1, "Cy")->yMin;
  EXPECT_LT(bob, ann);
  EXPECT_LT(ann, cy);
  // The every-call choice served this print only.
  EXPECT_EQ(thePrintJob.barCode, 0);
}

// Opened without a book in the main window: Print is off for the whole run.
TEST_F(CallLogPrintTest, PrintStaysOffForTheWholeRun) {
  Run([this](CDlgCallLog& d) {
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdPrint));
    ASSERT_TRUE(Open());
    d.SelectRow(1);
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdPrint));
    Press(d, CDlgCallLog::kIdClose);
  });
}

// The book closed while the dialog is up: Print says it cannot be done.
TEST_F(CallLogPrintTest, PrintWithoutAnAddressViewFails) {
  ASSERT_TRUE(Open());
  PrivatePrintServer server;
  CaptureDefaultPrinter();
  Run([this](CDlgCallLog& d) {
    ASSERT_TRUE(Enabled(d, CDlgCallLog::kIdPrint));
    ASSERT_TRUE(Close());
    ShownMessage shown;
    wxTEST_DIALOG(d.Print(), ExpectMessageBox(shown));
    EXPECT_EQ(shown.message, "Unable to complete operation.");
    Press(d, CDlgCallLog::kIdClose);
  });
  EXPECT_TRUE(server.SpooledFiles().empty());
}

}  // namespace
