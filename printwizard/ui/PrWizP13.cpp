/*
 * Lets the user choose addresses for form letters and runs the mail merge when the wizard
 * finishes. The picker offers the listed or the selected addresses; OnWizardFinish() takes the
 * matching record ids from the browser's view and hands them to the merge. Nothing is loaded from
 * or stored in the wizard's state except the book.
 */
#include "printwizard/ui/PrWizP13.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/ABUtility.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/LibreOfficeDriver.h"
#include "exchange/io/WordMailMerge.h"
#include "printengine/PrintJobSettings.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/LettersProgress.h"
#include "printwizard/ui/PrWizAddressPicker.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr CPrWizAddressPicker::Ids kLetterPickerIds{kIdRangeAllLetters, kIdGroupLetters, kIdSortCheck, kIdSortListPage,
                                                    false, false, false};

}  // namespace

CPrWizP13::CPrWizP13(CPrWizSht* sheet) : CPrWizPage(sheet, kIdLettersPage) {
  // Starts from a default choice; several records selected in the browser still turn on "Selected
  // Addresses".
  picker_ = new CPrWizAddressPicker(this, kLetterPickerIds, AddressChoice{});
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "Which addresses do you want to create letters for?"), 0, wxALL, 4);
  top->Add(picker_, 1, wxEXPAND | wxALL, 4);
  top->Add(new wxStaticText(this, wxID_ANY,
                            "Click Finish to open LibreOffice Writer and complete your form letter."),
           0, wxALL, 4);
  SetSizer(top);
}

void CPrWizP13::OnSetActive() { Sheet().SetWizardButtons(true, false, true); }

bool CPrWizP13::OnWizardFinish() {
  const bool all = picker_->Choice().range != kRangeSelected;
  CKelvorDocData* book = Sheet().State().Book();
  DocViewLink* view = book ? book->GetView() : nullptr;
  // Covers both a missing book and a book without a view, so book can be dereferenced below.
  if (!view) {
    theUtility.MessageBoxFailed();
    return true;
  }
  // The selection comes from the view and not from the picker's list, which passes its changes on
  // to the view as they happen.
  const std::vector<int32_t> rows = all ? view->GetListedRecordIds() : view->GetSelectedRecordIds();
  MailMergeDriver* installed = MailMergeDriver::Installed();
  // Used when no driver is installed. It and progress are locals, so they last until the merge has
  // returned.
  CLibreOfficeDriver office;
  CLettersProgress progress(&Sheet());
  // Each way the merge can stop has shown the user its message (or the user
  // cancelled it); whatever its result, the wizard ends without printing.
  static_cast<void>(RunWordMailMerge(*book, rows, all, installed ? *installed : office, &progress));
  Sheet().EndMerged();
  return true;
}
