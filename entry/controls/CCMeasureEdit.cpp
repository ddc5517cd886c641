/*
 * Keeps a number beside the text that shows it, and brings the two together when the edit loses
 * focus, is stepped or is asked for its value. Attach must come first, as it sets the format, the
 * limits and the spinner. Keys and spinner events both end in Step, and the format object does the
 * parsing, rounding and clamping.
 */
#include "entry/controls/CCMeasureEdit.h"

#include <wx/utils.h>

#include <algorithm>

CCMeasureEdit::~CCMeasureEdit() {
  // The spinner is a child of the edit's parent, so it wouldn't go with the edit. The weak
  // reference is null if the parent has already destroyed it.
  if (spinner_) spinner_->Destroy();
}

bool CCMeasureEdit::Attach(wxWindowID id, wxWindow* parent, double value, double minimum, double maximum,
                           double step, bool integer, const wxPoint& pos, const wxSize& size) {
  if (GetHandle() || !Create(parent, id, wxEmptyString, pos, size)) return false;
  SetMaxLength(MeasureFormat::kMaxText);
  using Unit = MeasureFormat::Unit;
  // A count ignores the metric option. The unit is fixed here, so a later change of the option
  // leaves this edit as it is.
  format_ = MeasureFormat(integer ? Unit::kCount : metric_ ? Unit::kMillimetres : Unit::kInches, minimum, maximum, step);
  inchMinimum_ = minimum;
  inchMaximum_ = maximum;
  value_ = format_.FromInches(value);
  ShowValue();
  spinner_ = new CCSpinner;
  spinner_->Create(wxRect(), parent, this);
  PlaceSpinner();
  Bind(wxEVT_KILL_FOCUS, &CCMeasureEdit::OnKillFocus, this);
  Bind(wxEVT_KEY_DOWN, &CCMeasureEdit::OnKeyDown, this);
  Bind(EVT_AB_SPIN_UP, [this](wxCommandEvent&) { Step(true); });
  Bind(EVT_AB_SPIN_DOWN, [this](wxCommandEvent&) { Step(false); });
  // The spinner follows the edit when a sizer moves it.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { PlaceSpinner(); e.Skip(); });
  Bind(wxEVT_MOVE, [this](wxMoveEvent& e) { PlaceSpinner(); e.Skip(); });
  return true;
}

// Just right of the edit, one pixel inside its top and bottom (no height
// while a sizer squeezes the edit to less than two pixels).
void CCMeasureEdit::PlaceSpinner() {
  if (!spinner_) return;
  const wxRect edit = GetRect();
  spinner_->SetSize(edit.GetRight() + 2, edit.y + 1, CCSpinner::kWidth, std::max(edit.height - 2, 0));
}

void CCMeasureEdit::ShowValue() {
  ChangeValue(format_.Format(value_));
}

void CCMeasureEdit::ReadValue() {
  // Starts from the kept value, which stands when the text holds no number. Text that parses to
  // the kept value within the limits stays as typed.
  double read = value_;
  bool corrected = !format_.Parse(GetValue().utf8_string(), read);
  bool clamped = false;
  read = format_.Clamp(read, clamped);
  if (read == value_ && !corrected && !clamped) return;
  value_ = read;
  ShowValue();
}

double CCMeasureEdit::GetValueInUnits(int code) {
  ReadValue();
  return code == kToInches ? format_.ToInches(value_) : value_;
}

void CCMeasureEdit::SetValueInUnits(double value, int code) {
  if (code == kAsShown) {
    bool clamped = false;
    format_.Clamp(value, clamped);
    if (clamped) return;
    value_ = format_.Round(value);
  } else if (code == kFromInches || code == kToInches) {
    // Tested in the caller's inches, before any rounding. Converting can move a value across a
    // limit, as 8.5 inches is 215.9 mm and not a whole number, hence the clamp after it.
    if (value < inchMinimum_ || value > inchMaximum_) return;
    bool clamped = false;
    value_ = format_.Clamp(format_.FromInches(value), clamped);
  } else {
    return;
  }
  ShowValue();
}

void CCMeasureEdit::Step(bool up) {
  double read = value_;
  // Steps from the typed text, not the kept value: with 10 kept, 12 typed and a step of 1, up
  // gives 13.
  format_.Parse(GetValue().utf8_string(), read);
  bool clamped = false;
  read = format_.Clamp(read + (up ? format_.GetStep() : -format_.GetStep()), clamped);
  if (clamped) wxBell();
  value_ = read;
  ShowValue();
  SelectAll();
  ShowPosition(GetLastPosition());
}

bool CCMeasureEdit::Enable(bool enable) {
  const bool changed = wxTextCtrl::Enable(enable);
  // The spinner is a sibling window, so it doesn't follow the edit's state by itself.
  if (spinner_) spinner_->Enable(enable);
  return changed;
}

void CCMeasureEdit::OnKillFocus(wxFocusEvent& event) {
  ReadValue();
  event.Skip();
}

void CCMeasureEdit::OnKeyDown(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    // Not skipped, so the arrow key doesn't also move the caret.
    case WXK_UP: Step(true); return;
    case WXK_DOWN: Step(false); return;
    default: event.Skip();
  }
}
