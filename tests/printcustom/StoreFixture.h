#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/ABTemplateCatalog.h"
#include "tests/support/TempHome.h"

// A fresh print store in a temporary folder.
class StoreFixture : public testing::Test {
 protected:
  void SetUp() override { setenv("KELVOR_RESOURCE_DIR", home_.Root().c_str(), 1); }
  void TearDown() override {
    unsetenv("KELVOR_RESOURCE_DIR");
    EXPECT_FALSE(thePrintStore.IsOpen());
  }

  // Adds a stock template of that name; its position.
  static int AddTemplate(const std::string& name) {
    CABAddrRecTemp stored;
    stored.SetName(name);
    stored.SetStockFlag(1);
    const int position = stored.AddNew();
    EXPECT_GE(position, 0);
    return position;
  }

  // Copies a stored template under a new name, as the Layout page does for
  // a page never shown.
  static int CopyTemplate(const std::string& currentName, const std::string& newName) {
    CABAddrRecTemp copy;
    const int from = CABTemplateCatalog::FindTemplate(currentName);
    if (from >= 0) copy.LoadAt(from);
    copy.SetName(newName);
    const int added = copy.AddNew();
    if (added >= 0) copy.MakeDefaultCopy(added);
    return added;
  }

 private:
  TempHome home_;
};
