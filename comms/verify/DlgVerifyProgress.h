#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdint>

#include "comms/verify/BitmapFrameWnd.h"

class wxStaticText;
class CDlgVerifyProgress;

// What the progress dialog asks of its owner (the messages WM_VERIFY_START
// and WM_VERIFY_CANCEL): run the verification (its result decides how the
// dialog ends), and pass a cancel to the library.
class VerifyProgressOwner {
 public:
  virtual ~VerifyProgressOwner() = default;
  virtual int OnVerifyStart(CDlgVerifyProgress& progress) = 0;
  virtual int OnVerifyCancel() = 0;
};

// The progress dialog of a verification run (template 1769): once it is
// painted it has its owner run the library, counting "Address %i" as the
// library reports each finished address; it ends with OK when the run
// reached its end and with Cancel when it did not. Cancel (or closing it)
// ends it with Cancel at once and has the owner stop the library after the
// address in hand.
class CDlgVerifyProgress : public wxDialog {
 public:
  static constexpr int kId = 1769;
  static constexpr int kAnimation = 1007;
  static constexpr int kCounter = 1008;
  static constexpr int kTimer = 9;

  CDlgVerifyProgress(wxWindow* parent, VerifyProgressOwner& owner);

  // The library's progress messages (WM_VERIFY_STEP, WM_VERIFY_PUMP); 1.
  int OnLibraryMessage(int32_t message);
  int GetAddressNumber() const { return address_; }
  bool IsCancelled() const { return cancelled_; }
  const wxStaticText* GetCounter() const { return counter_; }

 private:
  void OnFirstPaint();
  void OnTimer(wxTimerEvent& event);
  void Cancel();
  void ShowCount();

  VerifyProgressOwner& owner_;
  wxStaticText* counter_ = nullptr;
  bool painted_ = false;
  wxTimer timer_;
  int ticks_ = 0;
  int address_ = 1;
  bool cancelled_ = false;
  CBitmapFrameWnd animation_;
};
