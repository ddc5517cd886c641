/*
 * Edits one call's texts and counts its duration. ShowModal copies texts_ into the controls,
 * starts the clock and runs the dialog; OnOk copies the controls back, checks them and passes them
 * to keep_. StartClock sets the clock's starting values, ToggleClock adds up the pauses, and a
 * tick computes the duration anew from these, so late or lost ticks cost no time. The texts, start
 * state, edit mode and offset must be set before ShowModal, which reads them as it opens.
 */
#include "comms/phoneui/DlgEnterCall.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cctype>
#include <chrono>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "core/ui/TextLimit.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/IntlTimeFormat.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/MaskedBitmapButton.h"
#include "entry/controls/CCEdit1.h"

namespace {

constexpr const char* kNoTimer = "Unable to get system timer. Call duration will not automatically increment.";
constexpr const char* kBadTime = "Invalid time in field. Please enter the time in the format HH:MM.";
constexpr const char* kStopwatchPictures = "INCRTIMER";
constexpr int kLabelGap = 6;

// A steady clock, so that setting the computer's time does not change a call's duration. The cast
// keeps the low 32 bits, which wrap after about 49.7 days; the unsigned subtractions in the clock
// still give the right difference across one wrap.
uint32_t SteadyMilliseconds() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool IsDigitAt(const std::string& text, size_t at, char highest) {
  return std::isdigit(static_cast<unsigned char>(text[at])) && text[at] <= highest;
}

int TwoDigits(const std::string& text, size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); }

// The seconds of a duration written "hh:mm:ss" (hours below 24, minutes
// and seconds below 60); -1 for any other text.
long DurationSeconds(const std::string& text) {
  // The length is tested first because the tests after it index fixed positions. "01:02:03" passes
  // them all and gives 3600 + 120 + 3 = 3723.
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return -1;
  if (!IsDigitAt(text, 0, '2') || !IsDigitAt(text, 3, '5') || !IsDigitAt(text, 6, '5')) return -1;
  for (size_t at : {1, 4, 7})
    if (!IsDigitAt(text, at, '9')) return -1;
  const int hours = TwoDigits(text, 0);
  // The digit tests limit only the first digit of the hours to 2, so 24 to 29 get this far.
  if (hours >= 24) return -1;
  return hours * 3600L + TwoDigits(text, 3) * 60L + TwoDigits(text, 6);
}

std::string TextOf(wxWindow& dialog, int id) { return BookText(static_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue()); }

// ChangeValue, unlike SetValue, sends no text event, so filling a field does not look like typing.
// The cast is unchecked: id must name a text control of the dialog.
void SetTextOf(wxWindow& dialog, int id, const std::string& text) {
  static_cast<wxTextCtrl*>(dialog.FindWindow(id))->ChangeValue(WindowText(text));
}

}  // namespace

CDlgEnterCall::CDlgEnterCall(wxWindow* parent)
    : wxDialog(parent, kId, "Enter Call"), timer_(this, kTimerId), ticks_(SteadyMilliseconds) {
  Build();
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnClockTick(); }, kTimerId);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ToggleClock(); }, kIdStopwatch);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClear(); }, kIdClear);
}

// The timer is stopped only here; a pause leaves it ticking, and OnClockTick ignores those ticks.
CDlgEnterCall::~CDlgEnterCall() { timer_.Stop(); }

void CDlgEnterCall::Build() {
  auto* grid = new wxFlexGridSizer(2, kLabelGap, 8);
  grid->AddGrowableCol(1);
  AddEdit(grid, kIdName, "&Name:", kLongestName);
  grid->Add(new wxStaticText(this, wxID_ANY, "&Phone Number:"), 0, wxALIGN_CENTER_VERTICAL);
  // Made in two steps: Attach gives the control its id and parent before the limit is set and the
  // sizer takes it.
  number_ = new CCCEdit1;
  number_->Attach(kIdNumber, this);
  number_->SetMaxLength(kLongestNumber);
  grid->Add(number_, 1, wxEXPAND);
  AddEdit(grid, kIdTopic, "&Topic:", kLongestTopic);
  AddEdit(grid, kIdNote, "N&ote:", kLongestNote, wxTE_MULTILINE)->SetMinSize(wxSize(260, 70));
  AddEdit(grid, kIdDate, "&Date:", kLongestStamp);
  AddEdit(grid, kIdTime, "Ti&me:", kLongestStamp);
  grid->Add(new wxStaticText(this, wxID_ANY, "Dur&ation:"), 0, wxALIGN_CENTER_VERTICAL);
  auto* durationRow = new wxBoxSizer(wxHORIZONTAL);
  auto* duration = new wxTextCtrl(this, kIdDuration, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  duration->SetMaxLength(kLongestStamp);
  durationRow->Add(duration, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  durationRow->Add(new CMaskedBitmapButton(this, kIdStopwatch, kStopwatchPictures));
  grid->Add(durationRow, 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  buttons->Add(ok, 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(DialogHelpButton::Make(this, kIdHelp, kHelpEnterCall), 0, wxEXPAND | wxBOTTOM, 6);
  buttons->Add(new wxButton(this, kIdClear, "&Clear"), 0, wxEXPAND);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(grid, 1, wxEXPAND | wxALL, 12);
  row->Add(buttons, 0, wxTOP | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(row);
}

wxTextCtrl* CDlgEnterCall::AddEdit(wxSizer* grid, int id, const char* label, int longest, long style) {
  grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxDefaultSize, style);
  // wxTextCtrl's own SetMaxLength is meant for single-line controls, so the note gets its limit
  // another way.
  if (style & wxTE_MULTILINE)
    LimitMultiLineText(*edit, longest);
  else
    edit->SetMaxLength(static_cast<unsigned long>(longest));
  grid->Add(edit, 1, wxEXPAND);
  return edit;
}

// Only remembered here; ShowModal applies it after centring, which would otherwise undo the move.
void CDlgEnterCall::SetMoveOffset(int dx, int dy) {
  moveX_ = dx;
  moveY_ = dy;
}

// A new call gets today's date and the time of day; the clock starts as
// asked, from the duration shown.
int CDlgEnterCall::ShowModal() {
  // Copied before the date and time are filled in, so a new call that gets them here already
  // differs from opening_, and OK does not treat it as unchanged.
  opening_ = texts_;
  char stamp[kStampTextSize] = "";
  if (texts_.date.empty()) {
    theIntlTimeFormat.FormatToday(stamp, sizeof stamp);
    texts_.date = stamp;
  }
  if (texts_.time.empty()) {
    theIntlTimeFormat.FormatTimeOfDay(stamp, sizeof stamp, false);
    texts_.time = stamp;
  }
  // Must come before StartClock, which reads the starting duration from its control.
  PutTexts();
  StartClock();
  number_->SetPhoneMode();
  Centre();
  if (moveX_ != 0 || moveY_ != 0) Move(GetPosition() + wxPoint(moveX_, moveY_));
  FindWindow(texts_.name.empty() ? kIdName : kIdTopic)->SetFocus();
  if (editMode_) SetTitle("Edit Call");
  return wxDialog::ShowModal();
}

void CDlgEnterCall::PutTexts() {
  SetTextOf(*this, kIdName, texts_.name);
  SetTextOf(*this, kIdNumber, texts_.number);
  SetTextOf(*this, kIdTopic, texts_.topic);
  SetTextOf(*this, kIdNote, texts_.notes);
  SetTextOf(*this, kIdDate, texts_.date);
  SetTextOf(*this, kIdTime, texts_.time);
  SetTextOf(*this, kIdDuration, texts_.duration);
}

void CDlgEnterCall::TakeTexts() {
  texts_ = CallLogRow{TextOf(*this, kIdName), TextOf(*this, kIdNumber), TextOf(*this, kIdNote),
                     TextOf(*this, kIdDate), TextOf(*this, kIdTime),   TextOf(*this, kIdDuration),
                     TextOf(*this, kIdTopic)};
}

void CDlgEnterCall::StartClock() {
  // Without a timer the dialog still opens, with running_ left false and the duration as PutTexts
  // showed it.
  if (!timer_.Start(kTimerPeriodMs)) {
    theUtility.MessageBoxText(kNoTimer, wxOK, kHelpEnterCall);
    return;
  }
  running_ = startRunning_;
  SetDurationEditable(!running_);
  // Both ticks start equal so that a clock that opens paused counts the wait before its first
  // resume as a pause.
  startTick_ = pauseTick_ = ticks_();
  pausedTotal_ = 0;
  ReadInitialDuration();
}

// An empty (or one-character) duration shows 00:00:00; "hh:mm:ss" is where
// the clock starts; any other text stays and the clock starts from 0.
void CDlgEnterCall::ReadInitialDuration() {
  const std::string shown = TextOf(*this, kIdDuration).substr(0, kLongestStamp);
  initialSeconds_ = 0;
  if (shown.size() <= 1)
    ShowDuration(0);
  else
    initialSeconds_ = std::max(DurationSeconds(shown), 0L);
}

void CDlgEnterCall::SetDurationEditable(bool editable) {
  auto* duration = static_cast<wxTextCtrl*>(FindWindow(kIdDuration));
  duration->SetEditable(editable);
  duration->Enable(editable);
}

void CDlgEnterCall::ShowDuration(long seconds) {
  char text[kStampTextSize] = "";
  CIntlTimeFormat::FormatDuration(text, sizeof text, seconds, true);
  SetTextOf(*this, kIdDuration, text);
}

void CDlgEnterCall::OnClockTick() {
  if (!running_) return;
  // Whole seconds since the start, less the pauses, plus the starting duration. Started at 1000,
  // paused at 5000 and resumed at 8000, pausedTotal_ is 3000; a tick at 11000 gives (11000 - 1000
  // - 3000) / 1000 = 7.
  const long seconds = static_cast<long>((ticks_() - startTick_ - pausedTotal_) / 1000) + initialSeconds_;
  // Until a full second has passed, a clock starting from 0 leaves the shown text alone.
  if (seconds != 0) ShowDuration(seconds);
}

// A duration typed during a pause is kept by OK, and overwritten by the
// first tick after the clock resumes.
void CDlgEnterCall::ToggleClock() {
  // Pausing only notes the moment; resuming adds the length of that pause, so several pauses add
  // up.
  if (running_)
    pauseTick_ = ticks_();
  else
    pausedTotal_ += ticks_() - pauseTick_;
  running_ = !running_;
  SetDurationEditable(!running_);
}

void CDlgEnterCall::RefuseField(int id) {
  auto* edit = static_cast<wxTextCtrl*>(FindWindow(id));
  edit->SetFocus();
  edit->SelectAll();
  edit->ShowPosition(edit->GetLastPosition());
}

void CDlgEnterCall::OnOk() {
  // Done before the texts are taken, so that the comparison and keep_ see the number as it stands
  // after formatting.
  FormatPhoneText(*number_);
  TakeTexts();
  // The duration is compared too, so once the clock has moved it on, OK counts as a change even if
  // nothing was typed.
  if (texts_ == opening_) {
    EndDialogWith(*this, wxID_CANCEL);
    return;
  }
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  // The parsed day, month and year are not used; the call keeps the date as text, and parsing only
  // decides whether it is accepted.
  if (!theUtility.ParseDate(texts_.date.substr(0, kStampTextSize - 1).c_str(), day, month, year, true)) {
    RefuseField(kIdDate);
    return;
  }
  if (!CIntlTimeFormat::ParseTimeText(texts_.time.substr(0, kStampTextSize - 1).c_str(), nullptr, nullptr,
                                      nullptr)) {
    theUtility.MessageBoxText(kBadTime, wxOK | wxICON_EXCLAMATION, kHelpEnterCall);
    RefuseField(kIdTime);
    return;
  }
  // Comes last, so keep_ gets only texts whose date and time could be read. When it refuses, the
  // controls keep their texts, and the next OK takes and checks them again.
  if (keep_ && !keep_(texts_)) return;
  EndDialogWith(*this, wxID_OK);
}

// Date, time and duration stay, and the clock goes on undisturbed.
void CDlgEnterCall::OnClear() {
  for (int id : {kIdName, kIdNumber, kIdTopic, kIdNote}) SetTextOf(*this, id, "");
  FindWindow(kIdName)->SetFocus();
}
