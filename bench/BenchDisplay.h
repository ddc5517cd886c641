#pragma once

#include <wx/app.h>
#include <wx/init.h>

// The window system for a benchmark that draws, started on first use;
// false without a display.
inline bool HaveDisplay() {
  class BenchApp : public wxApp {
   public:
    bool OnInit() override { return true; }
  };
  static const bool started = [] {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    wxApp::SetInstance(new BenchApp);
    return wxEntryStart(argc, argv) && wxTheApp->CallOnInit();
  }();
  return started;
}
