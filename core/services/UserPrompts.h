#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

// How the layers below the windows reach the user: message boxes and the
// busy cursor. The window layer installs its implementation at start-up.
// While none is installed, a message goes to the standard error stream and
// is answered with its default button (DefaultAnswer), and the busy cursor
// does nothing.
class UserPrompts : public ServiceSlot<UserPrompts> {
 public:
  virtual ~UserPrompts() = default;

  // Shows text (Windows-1252) in a message box of style (wx style flags:
  // wxOK, wxYES_NO, wxICON_..., wxNO_DEFAULT) and returns the button chosen
  // (wxOK, wxYES, wxNO or wxCANCEL).
  virtual int ShowMessage(const std::string& text, long style) = 0;

  // Shows the busy cursor until the matching EndBusy.
  virtual void BeginBusy() = 0;
  virtual void EndBusy() = 0;

  // The button a box of style answers when nobody chooses: No or Cancel
  // when made the default, else Yes for a question, else OK.
  static int DefaultAnswer(long style);
};

// Shows the busy cursor for its lifetime.
class BusyScope {
 public:
  BusyScope();
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  UserPrompts* prompts_;
};
