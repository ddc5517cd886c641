#pragma once

#include <wx/defs.h>
#include <wx/testing.h>

// Answers a modal dialog of that class with Cancel as it comes up. Use
// within wxTEST_DIALOG.
template <class Dialog>
class CancelDialog : public wxExpectModalBase<Dialog, CancelDialog<Dialog>> {
 protected:
  int OnInvoked(Dialog*) const override { return wxID_CANCEL; }
};
