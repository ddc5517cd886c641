/*
 * Builds the controls the card event dialogs share and carries an event between them, values_ and
 * the reminder program's current event. ShowValues puts values_ into the controls, TakeValues
 * reads the controls back, and FillEvent writes values_ to the driver, so TakeValues has to run
 * before FillEvent for the user's input to count. The recipients and their count go another way:
 * OnAddresses puts them straight into values_ when the picker ends with OK.
 */
#include "comms/reminderui/DlgCardEvent.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

#include "comms/reminderui/CardOccasions.h"
#include "comms/reminderui/DlgCardRecipients.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "comms/reminders/CardEventDate.h"
#include "comms/reminders/RecipientText.h"
#include "core/record/AddrRec.h"
#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpLayer.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "resources/StringIds.h"

namespace {

// Indexed by Choice, so the order has to follow the enum.
constexpr const char* kChoiceLabels[] = {"&All in database", "&These selected", "This &Group",
                                         "&No one, just remind me"};
constexpr const char* kEverybody = "All";
// One blank rather than an empty text, because FillEvent leaves out an empty reminder for a new
// event.
constexpr const char* kNobodyText = " ";

// Compares only as many characters as start has; an empty start matches every text.
bool BeginsWith(const std::string& text, const std::string& start) {
  return text.size() >= start.size() && CompareNoCase1252(text.substr(0, start.size()).c_str(), start.c_str()) == 0;
}

// The item named exactly (letter case ignored), else the first that begins
// with the name; -1 when none.
int FindItem(const wxComboBox& combo, const std::string& name) {
  // The first partial match is only remembered, because an exact one may still follow: with
  // "Family Friends" before "Family" in the list, the name "Family" finds the second.
  int begins = -1;
  for (unsigned item = 0; item < combo.GetCount(); ++item) {
    const std::string text = BookText(combo.GetString(item));
    if (CompareNoCase1252(text.c_str(), name.c_str()) == 0) return static_cast<int>(item);
    if (begins < 0 && BeginsWith(text, name)) begins = static_cast<int>(item);
  }
  return begins;
}

}  // namespace

// The layout is kept by reference and read again by later handlers, so it has to outlive the
// dialog.
CDlgCardEvent::CDlgCardEvent(CDlgEventReminder& reminder, const Layout& layout)
    : wxDialog(&reminder, wxID_ANY, layout.caption), reminder_(reminder), layout_(layout) {
  CreateControls();
}

void CDlgCardEvent::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* sendTo = new wxStaticBoxSizer(wxVERTICAL, this, "Send Card To");
  for (int choice = kAll; choice <= kNobody; ++choice) {
    // wxRB_GROUP on the first button only makes the four one group, in which choosing one clears
    // the others.
    radio_[choice] = new wxRadioButton(sendTo->GetStaticBox(), layout_.radio[choice], kChoiceLabels[choice],
                                       wxDefaultPosition, wxDefaultSize, choice == kAll ? wxRB_GROUP : 0);
    sendTo->Add(radio_[choice], 0, wxALL, 2);
    radio_[choice]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnChoice(); });
  }
  sendTo->Add(new wxButton(sendTo->GetStaticBox(), layout_.addresses, "A&ddresses"), 0, wxALL, 2);
  // Read-only, so a group can only be picked, while the occasion box below also takes typed text.
  group_ = new wxComboBox(sendTo->GetStaticBox(), layout_.group, wxString(), wxDefaultPosition, wxDefaultSize, 0,
                          nullptr, wxCB_READONLY | wxCB_SORT);
  sendTo->Add(group_, 0, wxEXPAND | wxALL, 2);
  top->Add(sendTo, 0, wxEXPAND | wxALL, 6);

  auto* when = new wxStaticBoxSizer(wxVERTICAL, this, "Date of the Event");
  auto* dateRow = new wxBoxSizer(wxHORIZONTAL);
  dateRow->Add(new wxStaticText(when->GetStaticBox(), wxID_ANY, "Dat&e:"), 0, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
  date_ = new wxTextCtrl(when->GetStaticBox(), layout_.date);
  date_->SetMaxLength(40);
  dateRow->Add(date_, 1, wxALL, 2);
  when->Add(dateRow, 0, wxEXPAND);
  yearly_ = new wxCheckBox(when->GetStaticBox(), layout_.yearly, "&Reoccurs Yearly");
  when->Add(yearly_, 0, wxALL, 2);
  top->Add(when, 0, wxEXPAND | wxALL, 6);

  auto* what = new wxStaticBoxSizer(wxVERTICAL, this, "Event and Note");
  what->Add(new wxStaticText(what->GetStaticBox(), wxID_ANY, "O&ccasion:"), 0, wxALL, 2);
  wxArrayString occasions;
  for (const char* occasion : kCardOccasions) occasions.Add(occasion);
  occasion_ = new wxComboBox(what->GetStaticBox(), layout_.occasion, wxString(), wxDefaultPosition, wxDefaultSize,
                             occasions);
  what->Add(occasion_, 0, wxEXPAND | wxALL, 2);
  tracker_ = new wxCheckBox(what->GetStaticBox(), layout_.tracker, "&When sent, update this Card Tracker list");
  what->Add(tracker_, 0, wxALL, 2);
  what->Add(new wxStaticText(what->GetStaticBox(), wxID_ANY, "N&ote:"), 0, wxALL, 2);
  note_ = new wxTextCtrl(what->GetStaticBox(), layout_.note);
  note_->SetMaxLength(kMaxNote);
  what->Add(note_, 0, wxEXPAND | wxALL, 2);
  top->Add(what, 0, wxEXPAND | wxALL, 6);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, layout_.okLabel), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, layout_.help, "Help"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  SetSizerAndFit(top);
  Centre();
  // Needs the combo box made above; it also sets lastGroup_, which OnChoice falls back on.
  FillGroupCombo();
  Bind(wxEVT_BUTTON, &CDlgCardEvent::OnAddresses, this, layout_.addresses);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(layout_.helpId);
  }, layout_.help);
}

// Every named group of the book; the last one added is selected.
void CDlgCardEvent::FillGroupCombo() {
  const CABDatabase* db = reminder_.Book().db;
  const GroupNameTable* table = db ? db->GetGroupTable() : nullptr;
  if (!table) return;
  for (int group = 0; group < kGroupCount; ++group) {
    // A name may fill its whole array without a closing zero, so its length is bounded by the
    // array's size.
    const std::string name(table->names[group], strnlen(table->names[group], sizeof table->names[group]));
    if (name.empty()) continue;
    lastGroup_ = WindowText(name);
    // The list is sorted, so Append returns the place where the name landed, not the end. The
    // group's index goes along as client data because that place does not tell it. What stays
    // selected is the last named group in table order, not the last one in the alphabet.
    group_->SetSelection(group_->Append(lastGroup_, reinterpret_cast<void*>(static_cast<std::intptr_t>(group))));
  }
}

void CDlgCardEvent::ShowNoGroup() {
  group_->SetSelection(wxNOT_FOUND);
  group_->ChangeValue(wxString());
}

void CDlgCardEvent::ShowValues() {
  // A choice outside 0 to 3 shows as "All in database" and keeps the index inside radio_.
  radio_[values_.choice >= kAll && values_.choice <= kNobody ? values_.choice : kAll]->SetValue(true);
  // Setting a radio button from code sends no event, so the enabling of the picker button and the
  // group list is brought up to date by hand.
  OnChoice();
  if (values_.choice == kGroup) {
    // A group the book no longer has leaves the list's selection as it was.
    const int item = FindItem(*group_, values_.group);
    if (item >= 0) group_->SetSelection(item);
  }
  date_->SetValue(WindowText(values_.date));
  yearly_->SetValue(values_.yearly);
  const int occasion = FindItem(*occasion_, values_.occasion);
  // An occasion that matches no list item is shown as typed text, so an event with the user's own
  // occasion keeps it.
  if (occasion >= 0)
    occasion_->SetSelection(occasion);
  else
    occasion_->SetValue(WindowText(values_.occasion));
  tracker_->SetValue(values_.tracker);
  note_->SetValue(WindowText(values_.note));
}

// Leaves values_.recipients and values_.count alone, since no control holds them.
void CDlgCardEvent::TakeValues() {
  for (int choice = kAll; choice <= kNobody; ++choice)
    if (radio_[choice]->GetValue()) values_.choice = choice;
  values_.group = BookText(group_->GetValue());
  values_.date = BookText(date_->GetValue());
  values_.yearly = yearly_->GetValue();
  values_.occasion = BookText(occasion_->GetValue());
  values_.tracker = tracker_->GetValue();
  values_.note = BookText(note_->GetValue());
}

// The picker serves "These selected" only, the group list "This Group" only:
// an event for other people offers neither.
void CDlgCardEvent::OnChoice() {
  // The button is not kept as a member, so it is looked up by its control id.
  FindWindow(layout_.addresses)->Enable(radio_[kSelected]->GetValue());
  const bool group = radio_[kGroup]->GetValue();
  group_->Enable(group);
  // Restores a selection only when there is none, as after ShowNoGroup; a group already picked
  // stays.
  if (group && group_->GetSelection() == wxNOT_FOUND && !lastGroup_.empty()) group_->SetStringSelection(lastGroup_);
}

void CDlgCardEvent::OnAddresses(wxCommandEvent&) {
  CDlgCardRecipients picker(this, reminder_.Book(), values_.recipients);
  // On Cancel the earlier recipients stay. On OK the list and its count change together, because
  // FillEvent stores both.
  if (picker.ShowModal() != wxID_OK) return;
  values_.recipients = picker.GetRecipients();
  values_.count = CRecipientText::Count(values_.recipients);
}

// Works on values_.date, not on the control. The results are written only on success.
bool CDlgCardEvent::ReadDate(int& day, int& month, int& year) const {
  if (values_.date.empty()) {
    theUtility.MessageBoxId(kMsgDateMonthFirst, wxOK | wxICON_EXCLAMATION, layout_.helpId);
    return false;
  }
  std::uint8_t d = 0, m = 0;
  std::int16_t y = 0;
  // ParseDate fills narrower types than the callers use, hence the locals.
  if (!theUtility.ParseDate(values_.date.c_str(), d, m, y, true)) return false;
  day = d, month = m, year = y;
  return true;
}

bool CDlgCardEvent::FillEvent(bool isNew) {
  int day = 0, month = 0, year = 0;
  if (!ReadDate(day, month, year)) return false;
  ReminderDate::LocalTime date;
  if (!CCardEventDate::Resolve(day, month, year, values_.yearly, date)) {
    theUtility.MessageBoxId(kMsgDateMonthFirst, wxOK | wxICON_EXCLAMATION, layout_.helpId);
    return false;
  }
  // The card list is made sure of before the event is touched, so that a
  // refusal leaves the current event as it was.
  if (values_.tracker && !values_.occasion.empty() && !reminder_.Book().EnsureCardList(values_.occasion)) {
    theUtility.MessageBoxId(kMsgCardListsFull, wxOK | wxICON_EXCLAMATION, layout_.helpId);
    return false;
  }
  // Runs after the date is settled and before SetDate, so that a derived dialog's time of day is
  // part of what is stored.
  StampTime(date);
  CReminderDriver& driver = reminder_.Driver();
  // A new event starts cleared, so unset marks and empty texts need not be written below. An
  // edited event still holds its old values, so they are written even when off or empty: clearing
  // the note of an edited event stores an empty note, while a new event skips the call.
  if (isNew) driver.ClearEvent();
  driver.SetDate(date);
  driver.SetChoice(static_cast<std::int16_t>(values_.choice));
  if (!isNew || values_.tracker) driver.SetCardTracker(values_.tracker ? 1 : 0);
  if (!isNew || values_.yearly) driver.SetReoccurs(values_.yearly ? 1 : 0);
  driver.SetDatabaseName(reminder_.Book().path);
  if (!values_.occasion.empty()) driver.SetOccasion(values_.occasion);
  std::string reminder;
  switch (values_.choice) {
    case kGroup:
      // The name is ended like a recipient line: the group "Family" is stored as "Family" and a
      // carriage return.
      reminder = values_.group + "\r";
      break;
    case kNobody:
      reminder = kNobodyText;
      break;
    case kSelected:
      reminder = values_.recipients;
      // The number of people is stored for named recipients only; the other choices do not set it.
      driver.StoreNumberofPeople(values_.count);
      break;
    default:
      reminder = kEverybody;
      break;
  }
  if (!isNew || !reminder.empty()) driver.SetReminder(reminder);
  if (!isNew || !values_.note.empty()) driver.SetNote(values_.note);
  return true;
}

void CDlgCardEvent::Close() {
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
