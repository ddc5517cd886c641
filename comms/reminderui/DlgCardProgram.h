#pragma once

#include <wx/dialog.h>

#include "comms/reminderui/CardProgramLaunch.h"

class wxCheckBox;
class wxRadioButton;

// "Card Program": makes the card in the greeting-card program or in the
// online card shop, and asks whether to mark it sent. The card counts as
// sent only when the card program was started or the shop opened.
class CDlgCardProgram : public wxDialog {
 public:
  static constexpr int kTemplateId = 456;
  enum ControlId : int { kCardProgram = 1591, kOnlineShop = 1592, kMarkSent = 1113, kHelpButton = 1595 };
  // How the dialog ends.
  enum Result : int { kDone = 1, kCancelled = 2, kProgramNotFound = 9901 };

  CDlgCardProgram(wxWindow* parent, const ReminderBook& book, CardRequest card, bool markSent);

  // True after a card was handed over (program started or shop opened)
  // with the check box on.
  bool GetMarkSent() const { return markSent_; }

 private:
  void OnOK(wxCommandEvent&);
  void Finish(int result);

  const ReminderBook& book_;
  CardRequest card_;
  wxRadioButton* program_ = nullptr;
  wxCheckBox* check_ = nullptr;
  bool markSent_;
};
