#pragma once

#include <wx/app.h>
#include <wx/init.h>

// Starts a bare wx application on the display once per benchmark program;
// false when there is no display.
class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

inline bool HaveDisplay() {
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new BenchApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
  }();
  return started;
}
