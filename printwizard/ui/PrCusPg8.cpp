/*
 * Shows the stored card years and card list of the card-tracker report and writes the user's
 * changes back to the same settings. The constructor fills the controls from the loaded options,
 * Options() rebuilds such a record from the controls, and TakeValues() stores it. The rows of the
 * list box follow the order of lists_, which is how a selected row leads back to a card list's
 * index.
 */
#include "printwizard/ui/PrCusPg8.h"

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "core/services/WindowText.h"
#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/ui/SidePicture.h"
#include "printwizard/CustomPageIds.h"
#include "printwizard/PrintWizardState.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr int kYearWidth = 64, kSpinnerRoom = 18;
// What the year edits show for a year outside 1994 to 2003.
constexpr int32_t kInitialYear = 1998, kInitialLastYear = 0;

// Gives null when there is no book or the book has no database, so the page can be built without
// either.
const CardListTable* CardListsOf(const CKelvorDocData* book) {
  const CABDatabase* db = book ? book->GetDatabase() : nullptr;
  return db ? db->GetCardListTable() : nullptr;
}

// A year edit, 1994 to 2003 in whole years, showing year.
CCMeasureEdit* YearEdit(wxWindow* parent, int id, int32_t initial, int32_t year) {
  auto* edit = new CCMeasureEdit;
  edit->Attach(id, parent, initial, kFirstCardYear, kLastCardYear, 1, true, wxDefaultPosition,
               wxSize(kYearWidth, -1));
  // Set after Attach(), which gives the edit its range and its initial value.
  edit->SetValueInUnits(year, CCMeasureEdit::kAsShown);
  return edit;
}

}  // namespace

CPrCusPg8::CPrCusPg8(CPrWizSht* sheet)
    : CPrWizOptionPage(sheet, kIdCardYearsPage), lists_(CardListsOf(sheet->State().Book())) {
  const CardYearsOptions options = LoadCardYears(sheet->State().CardTracker().Settings());
  // Kept so that Options() can return the stored list unchanged when no row is selected.
  storedList_ = options.cardList;
  single_ = new wxRadioButton(this, kIdSingleYear, "&Single year", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  singleYear_ = YearEdit(this, kIdSingleYearEdit, kInitialYear, options.single);
  range_ = new wxRadioButton(this, kIdRangeOfYears, "&Range of years");
  from_ = YearEdit(this, kIdFirstYear, kInitialYear, options.from);
  to_ = YearEdit(this, kIdLastYear, kInitialLastYear, options.to);
  (options.choice == kRangeOfYears ? range_ : single_)->SetValue(true);
  cardTypes_ = new wxListBox(this, kIdCardTypes, wxDefaultPosition, wxSize(180, 150));
  // The list box is created without sorting, so its row n stays row n of lists_; Options() depends
  // on this.
  for (const WizardCardLists::Row& row : lists_.Rows()) cardTypes_->Append(WindowText(row.name));
  const int row = lists_.RowOf(options.cardList);
  // A stored list that has no row leaves the box without a selection instead of picking another
  // list for the user.
  if (row != -1) cardTypes_->SetSelection(row);

  auto* years = new wxBoxSizer(wxVERTICAL);
  years->Add(single_);
  AddIndented(this, years, "", singleYear_, kSpinnerRoom);
  years->Add(range_, 0, wxTOP, 12);
  AddIndented(this, years, "From:", from_, kSpinnerRoom);
  AddIndented(this, years, "To:", to_, kSpinnerRoom);
  auto* lists = new wxBoxSizer(wxVERTICAL);
  lists->Add(new wxStaticText(this, wxID_ANY, "&Card Types:"));
  lists->Add(cardTypes_, 1, wxEXPAND | wxTOP, 4);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(AddSidePicture(kCardYearsPicture, true), 0, wxALL, 5);
  columns->Add(years, 0, wxALL, 10);
  columns->Add(lists, 1, wxEXPAND | wxALL, 10);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND);
  SetSizer(top);
}

CardYearsOptions CPrCusPg8::Options() const {
  // With no selection the stored index goes back as it came: if list 7 was stored but has no row,
  // 7 is returned. Otherwise the row number is looked up in lists_, since a row's position need
  // not equal its index.
  const int row = cardTypes_->GetSelection();
  return {range_->GetValue() ? kRangeOfYears : kSingleYear, CountOf(*singleYear_), CountOf(*from_), CountOf(*to_),
          row == wxNOT_FOUND ? storedList_ : lists_.Rows()[static_cast<size_t>(row)].index};
}

// Nothing here can be refused, because the edits hold numbers rather than free text, so the page
// always lets the user go on.
bool CPrCusPg8::TakeValues() {
  StoreCardYears(Options(), Sheet().State().CardTracker().Settings());
  return true;
}
