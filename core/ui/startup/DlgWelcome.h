#pragma once

#include <wx/dialog.h>

#include "core/ui/ScreenPlacedDialog.h"

// The Welcome window of the start-up loop: "NEW" and "OPEN" close it with OK
// and the choice; "HELP" opens its help page. Enter decides by the focused
// button; closing the window or Escape counts as Cancel but keeps the state of
// "Show Welcome Screen at Start Up". It stands a little below the middle of
// the screen.
class CDlgWelcome : public wxDialog, public ScreenPlacedDialog {
 public:
  static constexpr int kId = 1562;
  static constexpr int kNewButton = 1000;
  static constexpr int kHelpButton = 1001;
  static constexpr int kOpenButton = 1003;
  static constexpr int kShowCheck = 1334;

  static constexpr int kNoChoice = -1;
  static constexpr int kChoiceNew = 1;
  static constexpr int kChoiceOpen = 2;

  CDlgWelcome(wxWindow* parent, bool showAtStartup);

  // The choice of the last run: kChoiceNew, kChoiceOpen or kNoChoice.
  int GetChoice() const { return choice_; }
  // The check box's state when the dialog closed.
  bool GetShowAtStartup() const { return showAtStartup_; }

  int ShowModal() override;
  wxPoint StepFromScreenMiddle() const override;

 private:
  void Choose(int choice);
  void TakeData();
  void OnEnter();

  int choice_ = kNoChoice;
  bool showAtStartup_;
};
