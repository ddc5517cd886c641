/*
 * Shows and collects the return-label options: check boxes, the number to print by kind of feed,
 * and the first free label on a partly used sheet. The constructor fills the controls from the
 * wizard's state, and Options() reads them for Store(). The sheet drawing depends on the label
 * stock, so it is brought up to date when the page becomes active.
 */
#include "printwizard/ui/PrWizP12.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizPartialPage.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr CheckRow<ReturnLabelOptions> kReturnLabelChecks[] = {
    {kIdCapitalizeReturnLabel, "&Capitalize entire address", &ReturnLabelOptions::capitalize},
    {kIdRemovePunctuation, "&Remove Punctuation", &ReturnLabelOptions::removePunctuation},
};

}  // namespace

CPrWizP12::CPrWizP12(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdReturnLabelOptionsPage) {
  const ReturnLabelOptions options = LoadReturnLabelOptions(sheet->State());
  auto* left = new wxBoxSizer(wxVERTICAL);
  AddChecks<ReturnLabelOptions>(this, left, kReturnLabelChecks);
  ShowChecks<ReturnLabelOptions>(this, kReturnLabelChecks, options);

  auto* number = new wxStaticBoxSizer(wxVERTICAL, this, "Number to print");
  // The radio buttons and count edits are children of the box, not of the page, as wxWidgets
  // advises for controls inside a static box.
  wxWindow* box = number->GetStaticBox();
  // Not kept as a member: with two buttons in the group, pinFeed_ being off tells that this one is
  // on.
  auto* laser = new wxRadioButton(box, kIdFeedLaser, "&Laser Printer Labels", wxDefaultPosition, wxDefaultSize,
                                  wxRB_GROUP);
  number->Add(laser, 0, wxALL, 3);
  pages_ = AddCountEdit(box, number, kIdNumberPages, "Print:", "pages", options.pages);
  pinFeed_ = new wxRadioButton(box, kIdFeedPinFeed, "&Pin Feed Labels");
  number->Add(pinFeed_, 0, wxALL, 3);
  labels_ = AddCountEdit(box, number, kIdNumberLabels, "Print:", "labels", options.labels);
  (options.feed == 1 ? pinFeed_ : laser)->SetValue(true);
  left->Add(number, 0, wxEXPAND | wxALL, 3);

  partialPage_ =
      new CPrWizPartialPage(this, kIdPartialPageReturnLabel, "R&ow:", options.startRow, options.startColumn);
  PlaceColumns(left, partialPage_);
}

ReturnLabelOptions CPrWizP12::Options() const {
  ReturnLabelOptions options;
  ReadChecks<ReturnLabelOptions>(this, kReturnLabelChecks, options);
  // The feed is reduced to 0 or 1. A stored value other than 1 shows as laser, so a stored 5 comes
  // back as 0.
  options.feed = pinFeed_->GetValue() ? 1 : 0;
  // Both counts are read whichever feed is chosen, so the number for the other feed is not lost.
  options.pages = CountOf(*pages_);
  options.labels = CountOf(*labels_);
  options.startRow = partialPage_->Row();
  options.startColumn = partialPage_->Column();
  return options;
}

void CPrWizP12::OnSetActive() {
  CPrWizOptionPage::OnSetActive();
  // Done on every activation and not in the constructor, so a different stock chosen after going
  // back is shown.
  partialPage_->ShowStock(Sheet().State());
}

void CPrWizP12::Store() { StoreReturnLabelOptions(Options(), Sheet().State()); }
