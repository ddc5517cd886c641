#pragma once

#include <wx/testing.h>

#include <memory>
#include <string>

#include "printcustom/CustomKinds.h"
#include "printcustom/CustomSheetIds.h"
#include "printcustom/ui/PrCusSht.h"
#include "printcustom/ui/SaveReportDlg.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABBaseReportDef.h"
#include "tests/printcustom/ui/CustomFixture.h"
#include "tests/support/EventPump.h"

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
    Pump();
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

// What the save-name dialog offered, and the name the user types there.
struct SaveNameAnswer {
  std::string name;  // typed; empty keeps the offered one
  int answer = wxID_OK;
  wxString caption, prompt, label, offeredName, offeredDescription;
};

class ExpectSaveName : public wxExpectModalBase<CSaveReportDlg, ExpectSaveName> {
 public:
  explicit ExpectSaveName(SaveNameAnswer& answer) : answer_(&answer) {}

 protected:
  int OnInvoked(CSaveReportDlg* dialog) const override {
    answer_->caption = dialog->GetTitle();
    answer_->prompt = dialog->FindWindow(kIdSaveReportPrompt)->GetLabel();
    answer_->label = dialog->FindWindow(kIdSaveReportDescriptionLabel)->GetLabel();
    answer_->offeredName = wxString::FromUTF8(dialog->GetReportName());
    answer_->offeredDescription = wxString::FromUTF8(dialog->GetReportDescription());
    if (!answer_->name.empty()) dialog->SetReportName(answer_->name);
    return answer_->answer;
  }

 private:
  SaveNameAnswer* answer_;
};
