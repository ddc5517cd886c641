#pragma once

#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "entry/controls/CCSpinner.h"
#include "entry/controls/MeasureFormat.h"

// A one-line edit for a length or a count, with a spinner at its right. It
// keeps a value within limits and shows it in millimetres or inches, by the
// program's "Metric Display" option, or as a whole count. Up and Down keys
// and the spinner step it; leaving the edit reads the typed text back.
//
// Callers give limits, steps and values in inches (SetValueInUnits with
// kFromInches) and read inches back (GetValueInUnits with kToInches); in
// metric mode the kept value is whole millimetres (MeasureFormat).
class CCMeasureEdit : public wxTextCtrl {
 public:
  // Unit codes of SetValueInUnits and GetValueInUnits.
  enum UnitCode : int { kFromInches = 0, kToInches = 1, kAsShown = 2 };

  // The program's "Metric Display" option, as edits attached from now on
  // show it.
  static void SetMetricDisplay(bool metric) { metric_ = metric; }
  static bool IsMetricDisplay() { return metric_; }

  CCMeasureEdit() = default;
  ~CCMeasureEdit() override;

  // Makes the edit as the parent's item of that id, with the spinner at its
  // right; false when it already has a window or cannot be made.
  bool Attach(wxWindowID id, wxWindow* parent, double value, double minimum, double maximum, double step,
              bool integer, const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  // Writes the kept value as text.
  void ShowValue();
  // Reads the text back: a text that holds no number gives the kept value,
  // one outside the limits the nearer limit; the text is rewritten when
  // anything changed.
  void ReadValue();
  // Reads the text back and returns the value in the code's unit.
  double GetValueInUnits(int code);
  // Takes a value in the code's unit (ignored outside the limits).
  void SetValueInUnits(double value, int code);
  // One step up or down, stopping at a limit with a beep.
  void Step(bool up);

  double GetKeptValue() const { return value_; }
  const MeasureFormat& GetFormat() const { return format_; }
  CCSpinner* GetSpinner() { return spinner_.get(); }

  bool Enable(bool enable = true) override;

 private:
  void PlaceSpinner();
  void OnKillFocus(wxFocusEvent& event);
  void OnKeyDown(wxKeyEvent& event);

  static inline bool metric_ = false;

  double value_ = 0;
  double inchMinimum_ = 0;
  double inchMaximum_ = 0;
  MeasureFormat format_;
  wxWeakRef<CCSpinner> spinner_;
};
