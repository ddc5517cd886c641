#pragma once

class wxButton;
class wxWindow;

// A "&Help" button that opens the help page of a context; disabled while
// the program has no help.
class DialogHelpButton {
 public:
  static wxButton* Make(wxWindow* parent, int id, int context);
};
