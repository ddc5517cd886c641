#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <functional>

#include "exchange/io/WordProcessorWait.h"

class wxButton;
class wxGauge;
class wxStaticText;

// The "Letters" window shown while LibreOffice Writer is started and given
// the form letter (a first start takes half a minute): a line of text, a
// moving meter and Cancel. The word processor's steps run on a thread of
// their own while the window thread goes on handling events, so every window
// of the program repaints; the others are disabled meanwhile. Cancel ends
// the step under way and the steps after it.
class CLettersProgress : public wxDialog, public WordProcessorWait {
 public:
  static constexpr int kIdText = 1001;
  static constexpr int kIdMeter = 1002;

  explicit CLettersProgress(wxWindow* parent);

  bool Run(const std::function<void()>& steps, const std::function<void()>& cancel) override;
  // Whether Cancel was pressed during the run under way.
  bool IsCancelling() const { return cancelled_; }

 private:
  void OnCancel(wxCommandEvent& event);

  wxStaticText* text_ = nullptr;
  wxGauge* meter_ = nullptr;
  wxButton* cancelButton_ = nullptr;
  wxTimer pulse_;
  std::function<void()> cancelSteps_;
  bool cancelled_ = false;
};
