#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

// Opens web pages in the user's browser and lets the user choose that
// browser. The outside-links subsystem installs its implementation at
// start-up (Install(this)); while none is installed no page is opened and
// the commands that open pages are off.
class BrowserLauncher : public ServiceSlot<BrowserLauncher> {
 public:
  virtual ~BrowserLauncher() = default;

  virtual void OpenUrl(const std::string& address) = 0;
  // The browser selection dialog.
  virtual void SelectBrowser() = 0;
};
