// The print wizard's entry runs the installed wizard window and passes its
// result on; without one nothing shows and nothing is to be printed.

#include <gtest/gtest.h>

#include "printengine/PrintJobSettings.h"

namespace {

// A wizard window that records what it was given and answers as told.
class RecordingWizard : public PrintWizardWindow {
 public:
  explicit RecordingWizard(int result) : result_(result) {}
  int Run() override {
    ++runs;
    sawPreview = thePrintJob.isPreview;
    return result_;
  }
  int runs = 0;
  int sawPreview = -1;

 private:
  int result_;
};

class PrintWizardEntry : public testing::Test {
 protected:
  void SetUp() override { previous_ = PrintWizardWindow::Install(nullptr); }
  void TearDown() override {
    PrintWizardWindow::Install(previous_);
    thePrintJob = PrintJobSettings{};
  }
  PrintWizardWindow* previous_ = nullptr;
};

TEST_F(PrintWizardEntry, WithoutAWizardWindowNothingIsToBePrinted) {
  thePrintJob.printKind = kPrintKindEnvelope;
  thePrintJob.copies = 2;
  EXPECT_EQ(RunPrintWizard(), 0);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindEnvelope);
  EXPECT_EQ(thePrintJob.copies, 2);
}

TEST_F(PrintWizardEntry, TheWizardWindowsResultIsPassedOn) {
  for (int result : {0, 1, 2}) {
    RecordingWizard wizard(result);
    PrintWizardWindow::Install(&wizard);
    SetPrintPreviewFlag(1);
    EXPECT_EQ(RunPrintWizard(), result);
    EXPECT_EQ(wizard.runs, 1);
    EXPECT_EQ(wizard.sawPreview, 1);
    PrintWizardWindow::Install(nullptr);
  }
}

}  // namespace
