#pragma once

#include <wx/msgdlg.h>
#include <wx/testing.h>

#include "core/services/ABUtility.h"
#include "tests/support/ShownMessage.h"

// Answers the next message box with `answer` and notes what it showed.
// Use within wxTEST_DIALOG.
class ExpectMessageBox : public wxExpectModalBase<wxMessageDialog, ExpectMessageBox> {
 public:
  explicit ExpectMessageBox(ShownMessage& shown, int answer = wxID_OK) : shown_(&shown), answer_(answer) {}

 protected:
  int OnInvoked(wxMessageDialog* dialog) const override {
    shown_->message = dialog->GetMessage();
    shown_->helpId = theUtility.GetHelpId();
    return answer_;
  }

 private:
  ShownMessage* shown_;
  int answer_;
};
