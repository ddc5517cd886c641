/*
 * Collects what to mark, on which records and for which years. The controls and the member fields
 * are separate: SetChoices and SetYears change only the controls, and OnOK alone copies the
 * controls into the fields that the getters read. A caller therefore sees its own settings in the
 * getters only after OK.
 */
#include "entry/cardlists/DlgMarkSentReceived.h"

#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "core/record/CardMark.h"
#include "core/services/HelpIds.h"
#include "core/record/CommandIds.h"
#include "entry/cardlists/CardListDialog.h"

namespace {

struct Radio {
  int id;
  const char* label;
};

// A titled box of radio buttons, one group.
wxSizer* RadioBox(wxWindow* parent, const char* title, std::initializer_list<Radio> radios) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, parent, title);
  bool first = true;
  for (const Radio& radio : radios) {
    // The radio buttons are children of the static box, not of the dialog itself. FindWindow still
    // reaches them from the dialog because it searches all descendants.
    box->Add(new wxRadioButton(box->GetStaticBox(), radio.id, radio.label, wxDefaultPosition, wxDefaultSize,
                               first ? wxRB_GROUP : 0),
             0, wxALL, 3);
    first = false;
  }
  return box;
}

}  // namespace

CDlgMarkSentReceived::CDlgMarkSentReceived(wxWindow* parent)
    : wxDialog(parent, kId, "Mark/Unmark Sent or Received") {
  // Years has no initial values of its own, so this makes GetYears an empty list until OK.
  years_.fill(-1);
  auto* choices = new wxBoxSizer(wxVERTICAL);
  choices->Add(RadioBox(this, "Action", {{kIdMark, "Mark"}, {kIdUnmark, "Unmark"}}), 0, wxEXPAND | wxBOTTOM, 6);
  choices->Add(RadioBox(this, "Card", {{kIdSent, "Sent"}, {kIdReceived, "Received"}, {kIdBoth, "Both"}}), 0,
               wxEXPAND | wxBOTTOM, 6);
  choices->Add(RadioBox(this, "Records", {{kIdSelectedRecords, "Se&lected Record(s)"}, {kIdAllRecords, "&All Records"}}),
               0, wxEXPAND);
  auto* years = new wxStaticBoxSizer(wxVERTICAL, this, "Years");
  yearList_ = new wxListBox(years->GetStaticBox(), kIdYears, wxDefaultPosition, wxSize(90, -1), 0, nullptr,
                            wxLB_EXTENDED);
  for (int year = 0; year < kYearCount; ++year) yearList_->Append(wxString::Format("%d", kFirstYear + year));
  years->Add(yearList_, 1, wxEXPAND | wxALL, 3);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(choices, 0, wxEXPAND | wxRIGHT, 12);
  body->Add(years, 0, wxEXPAND);
  CardListDialog::Finish(*this, body, {}, WxCommandId(kCmdDialogHelp), kHelpMarkSentReceived);
  // The fields' initial values check Mark, Sent and Selected Records.
  SetChoices(action_, card_, records_);
  Bind(wxEVT_BUTTON, &CDlgMarkSentReceived::OnOK, this, wxID_OK);
}

void CDlgMarkSentReceived::SetChoices(Action action, Card card, Records records) {
  Check(action == kUnmark ? kIdUnmark : kIdMark);
  // Anything but kReceived and kBoth checks Sent, so the group always ends up with a button
  // checked.
  Check(card == kReceived ? kIdReceived : card == kBoth ? kIdBoth : kIdSent);
  Check(records == kAllRecords ? kIdAllRecords : kIdSelectedRecords);
}

void CDlgMarkSentReceived::SetYears(const Years& years) {
  // Clearing first makes the given years replace the earlier selection, which an extended list box
  // would otherwise keep.
  yearList_->DeselectAll();
  for (int position : years)
    if (position >= 0 && position < kYearCount) yearList_->SetSelection(position);
}

char CDlgMarkSentReceived::GetMarkChar() const {
  switch (card_) {
    case kSent:
      return CardMark::kSent;
    case kReceived:
      return CardMark::kReceived;
    case kBoth:
      return CardMark::kBoth;
  }
  // Reached only by a value outside the enumeration, as each of its members has a case above.
  return CardMark::kNone;
}

void CDlgMarkSentReceived::OnOK(wxCommandEvent& event) {
  // Refilling removes positions left from an earlier OK. Choosing 1995 and 2003 gives 1, 9 and
  // then -1 throughout, with a count of 2. Ten years in eleven slots leave at least one -1 at the
  // end.
  years_.fill(-1);
  yearCount_ = 0;
  for (int position = 0; position < kYearCount && static_cast<size_t>(yearCount_) < kMaxYears; ++position)
    if (yearList_->IsSelected(position)) years_[static_cast<size_t>(yearCount_++)] = position;
  action_ = IsChecked(kIdUnmark) ? kUnmark : kMark;
  card_ = IsChecked(kIdBoth) ? kBoth : IsChecked(kIdReceived) ? kReceived : kSent;
  records_ = IsChecked(kIdAllRecords) ? kAllRecords : kSelectedRecords;
  event.Skip();
}

bool CDlgMarkSentReceived::IsChecked(int id) const {
  return static_cast<wxRadioButton*>(FindWindow(id))->GetValue();
}

void CDlgMarkSentReceived::Check(int id) { static_cast<wxRadioButton*>(FindWindow(id))->SetValue(true); }
