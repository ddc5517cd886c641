/*
 * Builds the page that sets up a call-log report and carries its values between the controls and
 * the sheet's state. The constructor loads the stored options into the controls, Options reads
 * them back from there, and Store writes that result to the state. The chosen entries take a
 * separate path: they are not part of CallLogOptions, and OnFillJob hands them to the state when
 * the job is filled.
 */
#include "printwizard/ui/PrWizP15.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/WindowText.h"
#include "printengine/PrintJobSettings.h"
#include "printwizard/CallLogNames.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

// The same table makes the check boxes, sets them from the options and reads them back, so a new
// row takes part in all three.
constexpr CheckRow<CallLogOptions> kCallLogChecks[] = {
    {kIdBreakPages, "Brea&k pages alphabetically", &CallLogOptions::breakPages},
    {kIdCapitalizeList, "&Capitalize entire address", &CallLogOptions::capitalize},
    {kIdShadeAlternate, "Shade &every other record", &CallLogOptions::shadeAlternate},
    {kIdBlankLine, "&Insert blank line between records", &CallLogOptions::blankLine},
    {kIdPrintEmptyLines, "Print a blank &line when field is empty", &CallLogOptions::printEmptyLines},
    {kIdDoubleSided, "Print &double-sided", &CallLogOptions::doubleSided},
    {kIdRemovePunctuation, "Re&move Punctuation", &CallLogOptions::removePunctuation},
};

}  // namespace

CPrWizP15::CPrWizP15(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdCallLogOptionsPage) {
  const CallLogOptions options = LoadCallLogOptions(sheet->State());
  entries_ = new wxListBox(this, kIdCallLogEntries, wxDefaultPosition, wxSize(200, 160), 0, nullptr, wxLB_EXTENDED);
  for (const std::string& entry : CallLogNames::Entries(CallLogNames::OfInstalled())) {
    const int item = entries_->Append(WindowText(entry));
    if (CallLogNames::StartsSelected(entry, CallLogPrintList)) entries_->SetSelection(item);
  }
  sortCombo_ = new wxChoice(this, kIdSortListPage);
  for (const char* text : CallLogSortTexts()) sortCombo_->Append(text);
  // The order is matched by its text, not by its place in the list, so the stored sort text has to
  // be one that CallLogSortTexts offers.
  sortCombo_->SetStringSelection(WindowText(options.sortBy));

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, "Phone Log Entries"), 0, wxBOTTOM, 2);
  left->Add(entries_, 1, wxEXPAND);
  left->Add(new wxStaticText(this, wxID_ANY, "Sort by"), 0, wxTOP, 6);
  left->Add(sortCombo_, 0, wxEXPAND);
  auto* right = new wxBoxSizer(wxVERTICAL);
  AddChecks<CallLogOptions>(this, right, kCallLogChecks);
  ShowChecks<CallLogOptions>(this, kCallLogChecks, options);
  copies_ = AddCountEdit(this, right, kIdCopiesList, "P&rint:", "copies", options.copies);

  PlaceColumns(left, right);
}

CallLogOptions CPrWizP15::Options() const {
  CallLogOptions options;
  ReadChecks<CallLogOptions>(this, kCallLogChecks, options);
  options.sortBy = BookText(sortCombo_->GetStringSelection());
  options.copies = CountOf(*copies_);
  return options;
}

std::vector<std::string> CPrWizP15::GetSelectedEntries() const {
  // The list allows several selections, so the indexes come as an array; with nothing selected the
  // result is an empty vector.
  wxArrayInt chosen;
  entries_->GetSelections(chosen);
  std::vector<std::string> names;
  for (int item : chosen) names.push_back(BookText(entries_->GetString(static_cast<unsigned>(item))));
  return names;
}

void CPrWizP15::OnSetActive() {
  shown_ = true;
  CPrWizOptionPage::OnSetActive();
}

void CPrWizP15::Store() { StoreCallLogOptions(Options(), Sheet().State()); }

void CPrWizP15::OnFillJob() {
  // The constructor already preselects entries, so without this test a page the user never saw
  // would replace the names in the state with that preselection.
  if (shown_) Sheet().State().SetCallLogNames(GetSelectedEntries());
}
