/*
 * Asks which card events to print and keeps the answer for the caller to read after OK. The
 * constructor works out the suggested dates first, because the controls are created with them. The
 * choice between list and calendar exists only when a calendar program was given, and choosing the
 * calendar disables the range controls. OK copies all the controls into the members, opens the
 * calendar if it was chosen, and leaves printing the list to the caller. The dates are passed on
 * as the text typed.
 */
#include "comms/reminderui/DlgPrintCardEvents.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <ctime>

#include "comms/reminderui/CardOccasions.h"
#include "comms/reminderui/CardProgramLaunch.h"
#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/services/WindowText.h"

namespace {

// struct tm counts years from 1900 and months from 0: March 2024 arrives as 124 and 2.
constexpr int kTmYearBase = 1900;
constexpr int kDecember = 12;

std::string DateText(int day, int month, int year) {
  std::string text;
  theUtility.FormatDate(text, day, month, year);
  return text;
}

}  // namespace

CDlgPrintCardEvents::CDlgPrintCardEvents(wxWindow* parent, std::string calendarProgram, int range)
    : wxDialog(parent, wxID_ANY, "Print Card Events"), program_(std::move(calendarProgram)), range_(range) {
  FillDates();
  CreateControls();
}

void CDlgPrintCardEvents::FillDates() {
  struct tm now {};
  // If the time cannot be read, both dates stay empty and so do their text boxes.
  if (!Clock::LocalNow(now)) return;
  const int year = now.tm_year + kTmYearBase, month = now.tm_mon + 1;
  from_ = DateText(1, month, year);
  // On 1 March both dates are 1 March. On 15 March the range ends on 1 April, and on 15 December
  // 2024 on 1 January 2025, since month 13 does not exist.
  if (now.tm_mday == 1)
    to_ = DateText(1, month, year);
  else
    to_ = month == kDecember ? DateText(1, 1, year + 1) : DateText(1, month + 1, year);
}

void CDlgPrintCardEvents::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  if (!program_.empty()) {
    auto* which = new wxStaticBoxSizer(wxVERTICAL, this, "Print List or Calendar");
    auto* list = new wxRadioButton(which->GetStaticBox(), kList, "Print &Card Event List in Address Book",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    calendarChoice_ = new wxRadioButton(which->GetStaticBox(), kCalendar, "Print Card &Event Calendar in Festoria");
    which->Add(list, 0, wxALL, 3);
    which->Add(calendarChoice_, 0, wxALL, 3);
    // Only the button that becomes selected sends the event, so both are bound to catch a change
    // in either direction.
    for (wxRadioButton* choice : {list, calendarChoice_})
      choice->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnListOrCalendar(); });
    top->Add(which, 0, wxEXPAND | wxALL, 6);
  }
  auto* range = new wxStaticBoxSizer(wxVERTICAL, this, "Select Print Range");
  wxWindow* box = range->GetStaticBox();
  // wxRB_GROUP starts a group that the other two range buttons join as children of the same box,
  // so choosing one clears the others.
  ranges_[kRangeAll] = new wxRadioButton(box, kAll, "&All", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  range->Add(ranges_[kRangeAll], 0, wxALL, 3);
  auto* dates = new wxBoxSizer(wxHORIZONTAL);
  ranges_[kRangeDates] = new wxRadioButton(box, kRange, "&Range:");
  fromText_ = new wxTextCtrl(box, kFrom, WindowText(from_));
  toText_ = new wxTextCtrl(box, kTo, WindowText(to_));
  dates->Add(ranges_[kRangeDates], 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
  dates->Add(fromText_, 1, wxALL, 3);
  dates->Add(new wxStaticText(box, wxID_ANY, "through"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
  dates->Add(toText_, 1, wxALL, 3);
  range->Add(dates, 0, wxEXPAND);
  auto* occasion = new wxBoxSizer(wxHORIZONTAL);
  ranges_[kRangeOccasion] = new wxRadioButton(box, kOccasion, "&This occasion:");
  wxArrayString items;
  for (const char* item : kCardOccasions) items.Add(item);
  occasions_ = new wxComboBox(box, kOccasionCombo, kFirstOccasion, wxDefaultPosition, wxDefaultSize, items,
                              wxCB_READONLY);
  occasion->Add(ranges_[kRangeOccasion], 0, wxALIGN_CENTRE_VERTICAL | wxALL, 3);
  occasion->Add(occasions_, 1, wxALL, 3);
  range->Add(occasion, 0, wxEXPAND);
  top->Add(range, 0, wxEXPAND | wxALL, 6);
  // A range outside 0 to 2 falls back to All, which also keeps the index inside ranges_.
  ranges_[range_ >= kRangeAll && range_ <= kRangeOccasion ? range_ : kRangeAll]->SetValue(true);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, kHelpButton, "Help"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgPrintCardEvents::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpPrintCardEvents);
  }, kHelpButton);
}

void CDlgPrintCardEvents::OnListOrCalendar() {
  const bool list = !calendarChoice_->GetValue();
  // FindWindow searches nested children too, so it reaches the controls inside the static box.
  // Each id listed here must belong to a control that CreateControls makes, as the result is used
  // without a null test.
  for (int id : {kAll, kRange, kFrom, kTo, kOccasionCombo, kOccasion}) FindWindow(id)->Enable(list);
}

void CDlgPrintCardEvents::OnOK(wxCommandEvent&) {
  // calendarChoice_ is null when no program was given, and then the list is what gets printed.
  calendar_ = calendarChoice_ && calendarChoice_->GetValue();
  // The array index is the Range value itself, so the order of ranges_ and of the enum must agree.
  for (int range = kRangeAll; range <= kRangeOccasion; ++range)
    if (ranges_[range]->GetValue()) range_ = range;
  occasion_ = BookText(occasions_->GetValue());
  from_ = BookText(fromText_->GetValue());
  to_ = BookText(toText_->GetValue());
  if (calendar_) CCardProgramLaunch::ShowCalendar(program_);
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
