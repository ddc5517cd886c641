#pragma once

#include <wx/testing.h>

#include <functional>
#include <utility>

// Works a modal dialog of the given class as it comes up: the function sets
// its controls and presses its buttons, and the dialog's own return code (or
// wxID_CANCEL when it did not close) is what its ShowModal gives.
template <class Dialog>
class DriveDialog : public wxExpectModalBase<Dialog, DriveDialog<Dialog>> {
 public:
  explicit DriveDialog(std::function<void(Dialog&)> drive) : drive_(std::move(drive)) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    dialog->SetReturnCode(0);
    drive_(*dialog);
    return dialog->GetReturnCode() != 0 ? dialog->GetReturnCode() : wxID_CANCEL;
  }

 private:
  std::function<void(Dialog&)> drive_;
};

// Presses a button of a dialog.
inline void Press(wxWindow& dialog, int id) {
  wxCommandEvent event(wxEVT_BUTTON, id);
  event.SetEventObject(dialog.FindWindow(id));
  dialog.GetEventHandler()->ProcessEvent(event);
}

// Gives a control the focus as the windowing system tells it.
inline void Focus(wxWindow& control) {
  wxFocusEvent event(wxEVT_SET_FOCUS, control.GetId());
  event.SetEventObject(&control);
  control.GetEventHandler()->ProcessEvent(event);
}
