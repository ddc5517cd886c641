#pragma once

#include <string>

// Opens web pages in the user's browser and lets the user choose that
// browser. The outside-links subsystem installs its implementation at
// start-up (Install(this)); while none is installed no page is opened and
// the commands that open pages are off.
class BrowserLauncher {
 public:
  virtual ~BrowserLauncher() = default;

  virtual void OpenUrl(const std::string& address) = 0;
  // The browser selection dialog.
  virtual void SelectBrowser() = 0;

  static void Install(BrowserLauncher* launcher) { Slot() = launcher; }
  static BrowserLauncher* Installed() { return Slot(); }

 private:
  static BrowserLauncher*& Slot() {
    static BrowserLauncher* installed = nullptr;
    return installed;
  }
};
