#pragma once

#include <wx/app.h>

// The reminder program started by the user (or at log-on): registers itself
// as the bus's automation server (when it is not installed with its service
// file), shows the "Event Reminder" dialog and ends when it closes.
class CTesseltApp : public wxApp {
 public:
  CTesseltApp();
  bool OnInit() override;
  // Shows the dialog; the program's exit code.
  int OnRun() override;
};
