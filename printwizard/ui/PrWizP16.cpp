/*
 * Builds the options page for mailing labels and moves its values between the controls and the
 * wizard's state. The constructor spreads the loaded options over the address picker, the check
 * boxes and the partial page box; Options collects them from the same three, and Store saves what
 * it returns.
 */
#include "printwizard/ui/PrWizP16.h"

#include <wx/sizer.h>

#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizAddressPicker.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizPartialPage.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr CheckRow<LabelOptions> kLabelChecks[] = {
    {kIdCapitalizeLabel, "&Capitalize entire address", &LabelOptions::capitalize},
    {kIdBarCodeLabel, "Prin&t bar code", &LabelOptions::barCode},
    {kIdRemovePunctuation, "R&emove Punctuation", &LabelOptions::removePunctuation},
};

constexpr CPrWizAddressPicker::Ids kLabelPickerIds{kIdRangeAll, kIdGroupLabel, kIdSortCheckLabel, kIdSortLabel, true,
                                                   true};

}  // namespace

CPrWizP16::CPrWizP16(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdLabelOptionsPage) {
  PrintWizardState& state = sheet->State();
  const LabelOptions options = LoadLabelOptions(state);
  picker_ = new CPrWizAddressPicker(this, kLabelPickerIds, options.addresses);
  auto* right = new wxBoxSizer(wxVERTICAL);
  AddChecks<LabelOptions>(this, right, kLabelChecks);
  ShowChecks<LabelOptions>(this, kLabelChecks, options);
  partialPage_ = new CPrWizPartialPage(this, kIdPartialPageLabel, "&Row:", options.startRow, options.startColumn);
  right->Add(partialPage_, 0, wxALL, 3);

  PlaceColumns(picker_, right);
}

LabelOptions CPrWizP16::Options() const {
  LabelOptions options;
  ReadChecks<LabelOptions>(this, kLabelChecks, options);
  options.addresses = picker_->Choice();
  // Row and Column come back already limited to the stock, whatever the edits show at that moment.
  options.startRow = partialPage_->Row();
  options.startColumn = partialPage_->Column();
  return options;
}

void CPrWizP16::OnSetActive() {
  CPrWizOptionPage::OnSetActive();
  // The stock may have changed since the page was built, so its size is applied at each showing. A
  // start row of 12 on a stock of 10 rows is brought back to 10 here.
  partialPage_->ShowStock(Sheet().State());
}

void CPrWizP16::Store() { StoreLabelOptions(Options(), Sheet().State()); }
