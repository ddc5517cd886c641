#pragma once

#include <memory>
#include <string>

#include "printcustom/CustomKinds.h"
#include "printcustom/ui/PrCusSht.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "tests/printcustom/ui/CustomFixture.h"
#include "tests/printcustom/ui/ExpectSaveName.h"
#include "tests/support/EventPump.h"
#include "tests/support/gui/LaidOutByToolkit.h"

inline constexpr char kStockTemplate[] = "Stock Layout";

// A print store with one stock template and, per test, stock definitions;
// the customise sheet built over one of them and shown without its modal
// loop.
class CustomSheetFixture : public CustomFixture {
 protected:
  void TearDown() override {
    delete sheet_;
    sheet_ = nullptr;
    CustomFixture::TearDown();
  }

  static void AddTemplate() { StoreFixture::AddTemplate(kStockTemplate); }
  static int AddStock(CustomPrintKind kind, const std::string& name) {
    return StoreFixture::AddStock(kind, name, kStockTemplate);
  }

  // The sheet over the stored definition at the position, shown.
  CPrCusSht& Open(CustomPrintKind kind, int position, const std::string& band = {}) {
    sheet_ = new CPrCusSht(nullptr, "Customize Printout");
    const auto stored = Load(kind, position);
    sheet_->SetWizardChoice({kind, position, stored->GetName(), stored->GetDescription()});
    sheet_->SetBandText(band);
    sheet_->Build();
    sheet_->Show();
    EXPECT_TRUE(PumpUntilLaidOut(*sheet_));
    return *sheet_;
  }
  // Shows the sheet's tab of the page (loading it).
  wxWindow* ShowTab(CustomPage page) {
    wxWindow* window = sheet_->PageOf(page);
    EXPECT_NE(window, nullptr);
    sheet_->GetBookCtrl()->SetSelection(sheet_->GetBookCtrl()->FindPage(window));
    return window;
  }

  CPrCusSht* sheet_ = nullptr;
};
