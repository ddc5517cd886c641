#pragma once

#include <wx/modalhook.h>

class wxDialog;
class wxTopLevelWindow;

// Gives the user the window the user was in back, in front with the focus,
// when a modal dialog of the program has closed: the innermost modal dialog
// still up, else the window the dialog belongs to (DialogPlacement::Owner).
// A window manager does so itself as a rule, but when the window it picks
// goes away at once (a message whose dialog ends after it, as the print
// wizard after the message of a letters run), the focus it asked for that
// window is lost with it and no window has the keyboard. Installed by the
// program while the object lives.
class ModalFocusReturn : public wxModalDialogHook {
 public:
  ModalFocusReturn();
  ~ModalFocusReturn() override;
  ModalFocusReturn(const ModalFocusReturn&) = delete;
  ModalFocusReturn& operator=(const ModalFocusReturn&) = delete;

  // The window the user is back in once the dialog has closed; null when
  // none of the program's windows is shown.
  static wxTopLevelWindow* BackTo(const wxDialog& dialog);

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;
};
