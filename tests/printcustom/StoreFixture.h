#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "printcustom/CustomKinds.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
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

  // Adds a stock definition of the kind with its default copy, naming the
  // template; its position.
  static int AddStock(CustomPrintKind kind, const std::string& name, const std::string& templateName) {
    const auto definition = MakeCustomDefinition(kind);
    definition->SetName(name);
    definition->SetDescription("About " + name);
    definition->SetTemplateName(templateName);
    definition->SetPaperName("Legal 8 1/2 x 14 in");
    definition->SetMargins(0.5f, 0.75f, 1.0f, 1.25f);
    definition->SetTitle(1, 12.0f, "Friends");
    definition->SetFooter(0, 0.25f, "Page");
    definition->SetTextFont(10, "Arial", 0, 0);
    definition->SetTitleFont(14, "Times", 1, 1);
    definition->SetColumns(2);
    definition->SetPreviewId(kSavedReportPreview - 1);
    definition->SetStockFlag(1);
    const int position = definition->AddNew();
    EXPECT_GE(position, 0);
    EXPECT_TRUE(definition->MakeDefaultCopy(position));
    return position;
  }
  static std::unique_ptr<CABBaseReportDef> Load(CustomPrintKind kind, int position) {
    auto definition = MakeCustomDefinition(kind);
    definition->LoadAt(position);
    return definition;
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

  const TempHome& Home() const { return home_; }

 private:
  TempHome home_;
};
