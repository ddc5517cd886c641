/*
 * Checks the functions that fill and read the one global print job: the sort code behind a field
 * name, the stored printer names, the preview flag and the setup of a direct print. Apart from the
 * sort code lookup, they all work on thePrintJob, so the fixture resets it around each test. The
 * direct print tests first put leftovers into the job and then check which of them are cleared,
 * kept or replaced.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "printengine/PrintJobSettings.h"

namespace {

class PrintJobSettingsTest : public testing::Test {
 protected:
  // Resetting before and after keeps leftovers of other suites out of these tests, and theirs free
  // of what is set here.
  void SetUp() override { thePrintJob = PrintJobSettings{}; }
  void TearDown() override { thePrintJob = PrintJobSettings{}; }
};

// Two letters are enough, so "La" gives 1 just as "Last Name" does. Other capitals, a single
// letter, an empty text and null all fall back to 0, the browser's current order.
TEST_F(PrintJobSettingsTest, SortCodeFromNameReadsTheFirstTwoLettersWithCase) {
  const struct {
    const char* text;
    int code;
  } cases[] = {
      {"Current Address Browser Order", 0}, {"Last Name", 1}, {"First Name", 2}, {"Organization", 3},
      {"City", 4}, {"State", 5}, {"Zip/Postal Code", 6}, {"Event Date", 7}, {"Date", 8}, {"Name", 9},
      {"Topic", 10}, {"La", 1}, {"last name", 0}, {"LAST NAME", 0}, {"L", 0}, {"", 0}, {nullptr, 0},
      {"Xylophone", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(SortCodeFromName(c.text), c.code) << (c.text ? c.text : "(null)");
}

TEST_F(PrintJobSettingsTest, PrinterNamesAreCutAndCopiedOutBounded) {
  // At 100 characters the name overruns its field, which keeps 63 and the terminator. A null port
  // is stored as an empty text.
  const std::string longName(100, 'q');
  StorePrinterNames(longName.c_str(), "Generic PDF", nullptr, 1);
  EXPECT_EQ(std::string(thePrintJob.deviceName), std::string(63, 'q'));
  EXPECT_STREQ(thePrintJob.driverName, "Generic PDF");
  EXPECT_STREQ(thePrintJob.portName, "");
  EXPECT_EQ(thePrintJob.isPreview, 1);

  char driver[8], device[8], port[8];
  // The order here is driver, device, port, while StorePrinterNames takes the device first. The
  // one size applies to all three buffers: 8 leaves room for 7 characters, so "Generic PDF" comes
  // back as "Generic".
  GetPrinterNames(driver, device, port, sizeof driver);
  EXPECT_STREQ(driver, "Generic");
  EXPECT_STREQ(device, "qqqqqqq");
  EXPECT_STREQ(port, "");
}

TEST_F(PrintJobSettingsTest, PreviewFlagIsSetAlone) {
  SetPrintPreviewFlag(1);
  EXPECT_EQ(thePrintJob.isPreview, 1);
  SetPrintPreviewFlag(0);
  EXPECT_EQ(thePrintJob.isPreview, 0);
}

// A wizard job that printed two-sided, shaded, in capitals and without empty
// lines must leave nothing of that to the next direct print.
TEST_F(PrintJobSettingsTest, DirectPrintClearsTheLastWizardJobButThePrinter) {
  StorePrinterNames("Office", "Laser 5", "socket://office", 0);
  // Each of these values differs from the one expected after the call, so a setting that is not
  // cleared makes its check fail.
  thePrintJob.duplex = 1;
  thePrintJob.shadeAlternate = 1;
  thePrintJob.skipEmptyFields = 1;
  thePrintJob.capitalize = 1;
  thePrintJob.removePunctuation = 1;
  thePrintJob.letterBreaks = 1;
  thePrintJob.sortCode = 4;
  thePrintJob.groupIndex = 7;
  std::strcpy(thePrintJob.picturePath, "/tmp/logo.bmp");

  PrepareDirectPrintJob(kDirectPrintReport);
  EXPECT_EQ(thePrintJob.duplex, 0);
  EXPECT_EQ(thePrintJob.shadeAlternate, 0);
  EXPECT_EQ(thePrintJob.skipEmptyFields, 0);
  EXPECT_EQ(thePrintJob.capitalize, 0);
  EXPECT_EQ(thePrintJob.removePunctuation, 0);
  EXPECT_EQ(thePrintJob.letterBreaks, 0);
  EXPECT_EQ(thePrintJob.sortCode, 0);
  EXPECT_EQ(thePrintJob.groupIndex, 0);
  EXPECT_STREQ(thePrintJob.picturePath, "");
  EXPECT_STREQ(thePrintJob.deviceName, "Office");
  EXPECT_STREQ(thePrintJob.driverName, "Laser 5");
  EXPECT_STREQ(thePrintJob.portName, "socket://office");
  EXPECT_EQ(thePrintJob.printKind, kPrintKindReport);
  EXPECT_EQ(thePrintJob.addressRange, kRangeSelected);
  EXPECT_EQ(thePrintJob.definitionIndex, 10);
  EXPECT_EQ(thePrintJob.copies, 1);
  EXPECT_EQ(thePrintJob.blankLineBetween, 1);
}

TEST_F(PrintJobSettingsTest, DirectPrintsOfTheCallLogAndTheCardList) {
  const struct {
    int which;
    int kind;
    int range;
    int definition;
    int barCode;
  } cases[] = {
      {kDirectPrintCallLog, kPrintKindCallLog, kRangeListed, 2, 1},
      {kDirectPrintCardList, kPrintKindCardList, kRangeListed, 0, 0},
  };
  for (const auto& c : cases) {
    // A leftover of 5 matches neither row, so the 2 and the 0 must be set by the call. The second
    // row also shows that the bar code switched on by the first does not carry over.
    thePrintJob.definitionIndex = 5;
    PrepareDirectPrintJob(c.which);
    EXPECT_EQ(thePrintJob.printKind, c.kind) << c.which;
    EXPECT_EQ(thePrintJob.addressRange, c.range) << c.which;
    EXPECT_EQ(thePrintJob.definitionIndex, c.definition) << c.which;
    EXPECT_EQ(thePrintJob.barCode, c.barCode) << c.which;
  }
}

// A number that is none of the three direct prints above leaves the print kind as it was, but the
// definition chosen earlier is not kept: 4 goes back to 0.
TEST_F(PrintJobSettingsTest, AnotherDirectPrintKeepsThePrintKindWithDefinitionZero) {
  thePrintJob.printKind = kPrintKindLabel;
  thePrintJob.definitionIndex = 4;
  PrepareDirectPrintJob(3);
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLabel);
  EXPECT_EQ(thePrintJob.definitionIndex, 0);
}

}  // namespace
