/*
 * Offers the list options of a printout and carries them between the sheet's state and the
 * controls. One table ties each check box to a ListOptions member and serves to make, fill and
 * read the boxes. The constructor loads the options into the controls, Options gathers them back,
 * and Store passes the result to the state.
 */
#include "printwizard/ui/PrWizPg6.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>

#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizAddressPicker.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr CheckRow<ListOptions> kReportChecks[] = {
    {kIdBreakPages, "Br&eak pages alphabetically", &ListOptions::breakPages},
    {kIdCapitalizeList, "&Capitalize entire address", &ListOptions::capitalize},
    {kIdShadeAlternate, "S&hade every other record", &ListOptions::shadeAlternate},
    {kIdBlankLine, "&Insert blank line between records", &ListOptions::blankLine},
    {kIdPrintEmptyLines, "&Print a blank line when field is empty", &ListOptions::printEmptyLines},
    {kIdDoubleSided, "Print &double-sided", &ListOptions::doubleSided},
    {kIdRemovePunctuation, "&Remove Punctuation", &ListOptions::removePunctuation},
};

constexpr CPrWizAddressPicker::Ids kReportPickerIds{kIdRangeAllListPage, kIdGroupListPage, kIdSortCheck,
                                                    kIdSortListPage, true, false};

}  // namespace

CPrWizPg6::CPrWizPg6(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdListOptionsPage) {
  PrintWizardState& state = sheet->State();
  const ListOptions options = LoadListOptions(state);
  picker_ = new CPrWizAddressPicker(this, kReportPickerIds, options.addresses);
  auto* right = new wxBoxSizer(wxVERTICAL);
  AddChecks<ListOptions>(this, right, kReportChecks);
  ShowChecks<ListOptions>(this, kReportChecks, options);
  copies_ = AddCountEdit(this, right, kIdCopiesList, "Prin&t:", "copies", options.copies);
  // A spreadsheet has no blank lines.
  if (state.Kind() == kWizardSpreadsheet)
    for (int id : {kIdBlankLine, kIdPrintEmptyLines}) FindWindow(id)->Disable();
  // Has to follow ShowChecks, which could otherwise tick the double-sided box again from the
  // loaded options.
  ApplyBooklet();

  PlaceColumns(picker_, right);
}

// A booklet prints on both sides by itself.
void CPrWizPg6::ApplyBooklet() {
  // The tick is cleared as well as the box disabled, so that Options does not report two-sided
  // printing for a booklet. Once allowed again, the box is enabled but stays unticked until the
  // user ticks it.
  auto* doubleSided = static_cast<wxCheckBox*>(FindWindow(kIdDoubleSided));
  const bool allowed = DoubleSidedAllowed(Sheet().State());
  if (!allowed) doubleSided->SetValue(false);
  doubleSided->Enable(allowed);
}

// The page is kept while the user moves back and forth, so the state is checked again at each
// showing and not just when the page is made.
void CPrWizPg6::OnSetActive() {
  ApplyBooklet();
  CPrWizOptionPage::OnSetActive();
}

// Built from the controls at each call; the page keeps no copy of the options that could fall out
// of step.
ListOptions CPrWizPg6::Options() const {
  ListOptions options;
  ReadChecks<ListOptions>(this, kReportChecks, options);
  options.addresses = picker_->Choice();
  options.copies = CountOf(*copies_);
  return options;
}

void CPrWizPg6::Store() { StoreListOptions(Options(), Sheet().State()); }
