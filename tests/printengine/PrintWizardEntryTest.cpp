// Until the print wizard is built, its entry fills the job for an address
// report from the report's last-used settings.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "printdefs/ABLastSettings.h"
#include "printdefs/ABPrintStore.h"
#include "printengine/PrintJobSettings.h"
#include "tests/support/TempHome.h"

namespace {

class PrintWizardStandInTest : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
    thePrintJob = PrintJobSettings{};
  }
  void TearDown() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    thePrintJob = PrintJobSettings{};
    EXPECT_FALSE(thePrintStore.IsOpen());
  }
  TempHome home_;
};

TEST_F(PrintWizardStandInTest, FillsTheReportJobFromTheLastUsedSettings) {
  {
    CABLastReportSettings last;
    ListSettingsFields& s = last.Settings();
    s.sortField = "City";
    s.addressRange = kRangeGroup;
    s.breakPages = 1;
    s.copies = 2;
    s.blankLine = 0;
    s.doubleSided = 1;
    s.capitalize = 1;
    s.printEmptyLines = 0;
    s.groupIndex = 4;
    s.removePunctuation = 1;
    s.shadeAlternate = 1;
    s.lastIndex = 3;
  }
  StorePrinterNames("Office", "Laser", "usb://laser", 1);
  thePrintJob.barCode = 1;
  thePrintJob.feedPosition = 4;

  EXPECT_EQ(RunPrintWizard(), 1);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindReport);
  EXPECT_EQ(thePrintJob.definitionIndex, 3);
  EXPECT_EQ(thePrintJob.copies, 2);
  EXPECT_EQ(thePrintJob.sortCode, 4);
  EXPECT_EQ(thePrintJob.addressRange, kRangeGroup);
  EXPECT_EQ(thePrintJob.groupIndex, 4);
  EXPECT_EQ(thePrintJob.letterBreaks, 1);
  EXPECT_EQ(thePrintJob.blankLineBetween, 0);
  EXPECT_EQ(thePrintJob.duplex, 1);
  EXPECT_EQ(thePrintJob.capitalize, 1);
  EXPECT_EQ(thePrintJob.skipEmptyFields, 1);  // the inverse of printing empty lines
  EXPECT_EQ(thePrintJob.removePunctuation, 1);
  EXPECT_EQ(thePrintJob.shadeAlternate, 1);
  // Everything else is cleared, the printer and the preview flag too: the
  // view's prepare step stores them again.
  EXPECT_EQ(thePrintJob.barCode, 0);
  EXPECT_EQ(thePrintJob.feedPosition, 0);
  EXPECT_STREQ(thePrintJob.deviceName, "");
  EXPECT_EQ(thePrintJob.isPreview, 0);
}

TEST_F(PrintWizardStandInTest, WithoutSavedSettingsOneCopyInListOrder) {
  EXPECT_EQ(RunPrintWizard(), 1);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindReport);
  EXPECT_EQ(thePrintJob.copies, 1);
  EXPECT_EQ(thePrintJob.sortCode, 0);
  EXPECT_EQ(thePrintJob.definitionIndex, 0);
}

}  // namespace
