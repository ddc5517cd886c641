#pragma once

#include <wx/window.h>
#include <wx/weakref.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/BrowserLauncher.h"

// Opens web addresses in the user's browser. The ways are tried in turn
// until one starts something:
//   1. the desktop's default handler of web pages;
//   2. the browser the user chose ("BROWSER"/"BrowserPath" of the profile);
//   3. the usual browsers of this system (kKnownBrowsers);
//   4. the Select Internet Browser dialog, which starts the browser the user
//      picks there.
// A browser is always started with an argument vector whose one argument is
// the address as it is; no shell and no command line ever see it. What was
// started last is kept as "LastBrowserRun" ("DefaultBrowser" for the
// desktop's handler).
class CBrowserLaunch : public BrowserLauncher {
 public:
  static constexpr const char* kSection = "BROWSER";
  static constexpr const char* kBrowserPathKey = "BrowserPath";
  static constexpr const char* kLastRunKey = "LastBrowserRun";
  static constexpr const char* kDefaultBrowser = "DefaultBrowser";
  static constexpr const char* kKnownBrowsers[] = {"/usr/bin/x-www-browser", "/usr/bin/firefox-esr",
                                                  "/usr/bin/firefox", "/usr/bin/chromium"};

  // How programs and addresses are started (tests replace them).
  struct Starters {
    // Lets the desktop open the address; false when nothing handles it.
    std::function<bool(const std::string& address)> openDefault;
    // Starts the program argv[0] with the arguments; false when it could
    // not be started.
    std::function<bool(const std::vector<std::string>& argv)> start;
    // The usual browsers, tried in this order.
    std::vector<std::string> knownBrowsers;
  };
  static Starters SystemStarters();

  explicit CBrowserLaunch(Starters starters = SystemStarters());

  // The window the dialog belongs to (none: no parent).
  void SetParent(wxWindow* parent) { parent_ = parent; }

  // BrowserLauncher
  void OpenUrl(const std::string& address) override { OpenUrlInBrowser(address); }
  // The Select Internet Browser dialog in setup mode.
  void SelectBrowser() override;

  void OpenUrlInBrowser(const std::string& address);
  // Starts the program with the address as its one argument; false when the
  // program path is empty, names no executable file or cannot be started.
  bool RunBrowserExe(const std::string& program, const std::string& address);
  bool ShellOpenUrl(const std::string& address);

 private:
  Starters starters_;
  wxWeakRef<wxWindow> parent_;
};
