#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include "verify/engine/CertificationRun.h"
#include "verify/ui/AnimationWnd.h"

class wxStaticText;

// "Status" (template 103): shown modeless over its owner while an inquiry or
// a certification run works. A 1 ms timer animates the envelope, shows
// "Record %i" and lets the windows run; Cancel only sets the cancel flag,
// which the owner reads.
class CDlgProcessStatus : public wxDialog, public CCertificationRun::Status {
 public:
  static constexpr int kId = 103;
  static constexpr int kAnimation = 1007;
  static constexpr int kCounter = 1008;
  static constexpr int kTimer = 9;

  explicit CDlgProcessStatus(wxWindow* owner);

  // CCertificationRun::Status
  void Pump() override;
  bool IsCancelled() override { return cancel_ != 0; }
  // The record number goes up by one; the windows run.
  void Advance() override;

  int GetRecordNumber() const { return record_; }
  const CAnimationWnd& GetAnimation() const { return animation_; }

 private:
  void OnTimer(wxTimerEvent& event);
  void OnCancel(wxCommandEvent& event);

  wxStaticText* counter_ = nullptr;
  wxTimer timer_;
  int ticks_ = 0;
  int record_ = 1;
  int cancel_ = 0;
  CAnimationWnd animation_;
};
