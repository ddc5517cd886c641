#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "printdefs/ABReportKinds.h"
#include "printengine/PrintJobSettings.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/browser/print/ReportBook.h"

// The 40-address book open in its view, with an address report of every
// listed address by last name, a new page at each first letter, its
// definition given the footer "Page <number>".
class ReportPrintTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    std::filesystem::remove(book_);
    ReportBook::Make(book_);
    ASSERT_TRUE(Open());
    ReportJob();
  }
  void TearDown() override {
    thePrintJob = PrintJobSettings{};
    OpenBookTest::TearDown();
  }

  // The wizard's address report, over every listed address by last name.
  static void ReportJob() {
    ASSERT_EQ(RunPrintWizard(), 1);
    thePrintJob.addressRange = kRangeListed;
    thePrintJob.sortCode = SortCodeFromName("Last Name");
    thePrintJob.letterBreaks = 1;
    CABReportClass definition;
    ASSERT_FALSE(definition.LoadAt(thePrintJob.definitionIndex).empty());
    definition.SetFooter(1, 0.3f, "Page %p");
    ASSERT_TRUE(definition.SaveAt(thePrintJob.definitionIndex));
  }
};
