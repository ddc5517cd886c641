/*
 * Moves the choice of report days between the call-log settings and the page's controls. The
 * constructor loads the stored texts into two radio buttons and three date edits, Texts() reads
 * them back, and TakeValues() turns that reading into days and stores them. Dates stay plain text
 * until TakeValues() runs, so a half-typed date has no effect before then.
 */
#include "printwizard/ui/PrCusPg7.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "printcustom/ui/SidePicture.h"
#include "printwizard/CustomPageIds.h"
#include "printwizard/PrintWizardState.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr int kSingleDayLength = 20;
constexpr int kDateWidth = 110;

wxTextCtrl* DateEdit(wxWindow* parent, int id, const std::string& text) {
  auto* edit = new wxTextCtrl(parent, id, WindowText(text), wxDefaultPosition, wxSize(kDateWidth, -1));
  // Limits what the user can type, not the text the edit was created with.
  edit->SetMaxLength(kSingleDayLength);
  return edit;
}

}  // namespace

CPrCusPg7::CPrCusPg7(CPrWizSht* sheet) : CPrWizOptionPage(sheet, kIdDateRangePage) {
  const DateRangeTexts texts = LoadDateRange(sheet->State().CallLog().Settings());
  // wxRB_GROUP starts the group that range_ joins by being created later without the flag, so
  // turning one on turns the other off.
  single_ = new wxRadioButton(this, kIdSingleDay, "&Single day", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  singleDay_ = DateEdit(this, kIdSingleDayDate, texts.single);
  range_ = new wxRadioButton(this, kIdRangeOfDays, "&Range of days");
  from_ = DateEdit(this, kIdFirstDay, texts.from);
  to_ = DateEdit(this, kIdLastDay, texts.to);
  (texts.choice == kSingleDay ? single_ : range_)->SetValue(true);

  auto* choices = new wxBoxSizer(wxVERTICAL);
  choices->Add(new wxStaticText(this, wxID_ANY, "Print the calls of:"), 0, wxBOTTOM, 8);
  choices->Add(single_);
  choices->Add(singleDay_, 0, wxLEFT | wxTOP, 20);
  choices->Add(range_, 0, wxTOP, 12);
  AddIndented(this, choices, "From:", from_);
  AddIndented(this, choices, "To:", to_);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(AddSidePicture(kDateRangePicture, true), 0, wxALL, 5);
  columns->Add(choices, 1, wxALL, 10);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND);
  SetSizer(top);
}

// Reads all three dates whichever button is on, so the dates of the way not chosen are handed on
// too.
DateRangeTexts CPrCusPg7::Texts() const {
  return {single_->GetValue() ? kSingleDay : kRangeOfDays, BookText(singleDay_->GetValue()),
          BookText(from_->GetValue()), BookText(to_->GetValue())};
}

// Relies on StoreDateRange() returning false for days that did not read; days then says which
// message to show and which field to return to.
bool CPrCusPg7::TakeValues() {
  const DateRangeDays days = ReadDateRange(Texts());
  if (StoreDateRange(days, Sheet().State().CallLog().Settings())) return true;
  theUtility.MessageBoxId(days.messageId, wxOK | wxICON_EXCLAMATION, kHelpCustomizeDateRange);
  // Any field other than Single or From leads to the last-day edit.
  wxTextCtrl* unreadable = days.unreadable == DateRangeField::Single ? singleDay_
                           : days.unreadable == DateRangeField::From ? from_
                                                                      : to_;
  unreadable->SetFocus();
  unreadable->SelectAll();
  return false;
}
