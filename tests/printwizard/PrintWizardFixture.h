#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/services/PrintRequest.h"
#include "printdefs/ABPrintStore.h"
#include "printwizard/PrintWizardKind.h"
#include "tests/support/TempHome.h"

// A fresh print store in a temporary folder, an empty print job and no
// outside print request; the wizard's program-wide values come back as they
// were.
class PrintWizardFixture : public testing::Test {
 protected:
  void SetUp() override {
    setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1);
    thePrintJob = PrintJobSettings{};
    CallLogPrintList.clear();
    keptKind_ = LastWizardKind;
    LastWizardKind = kWizardReport;
  }
  void TearDown() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    thePrintJob = PrintJobSettings{};
    CallLogPrintList.clear();
    LastWizardKind = keptKind_;
    PrintRequest::Current() = PrintRequest{};
    EXPECT_FALSE(thePrintStore.IsOpen());
  }

  const TempHome& Home() const { return home_; }

 private:
  int keptKind_ = 0;
  TempHome home_;
};
