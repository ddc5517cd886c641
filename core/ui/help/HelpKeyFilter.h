#pragma once

#include <wx/eventfilter.h>

class CHtmlHelpLayer;

// F1 anywhere in the program opens the help of the window that has the
// focus. The key reaches the filter before any window sees it, so dialogs
// need no key handling of their own; the filter is in force while it lives.
class CHelpKeyFilter : public wxEventFilter {
 public:
  explicit CHelpKeyFilter(CHtmlHelpLayer& help);
  ~CHelpKeyFilter() override;
  CHelpKeyFilter(const CHelpKeyFilter&) = delete;
  CHelpKeyFilter& operator=(const CHelpKeyFilter&) = delete;

  int FilterEvent(wxEvent& event) override;

 private:
  CHtmlHelpLayer& help_;
};
