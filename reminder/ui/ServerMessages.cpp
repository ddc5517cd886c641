/*
 * Shows messages in a box or on the error output, choosing once, at the first message, and keeping
 * the choice in toolkit_.
 */
#include "reminder/ui/ServerMessages.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>

#include "reminder/ReminderStrings.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

CServerMessages::CServerMessages(int& argc, char** argv) : argc_(argc), argv_(argv) {}

CServerMessages::~CServerMessages() {
  // Only a toolkit started here is ended; one that was already running is left alone.
  if (toolkit_ == Toolkit::kStarted) wxEntryCleanup();
}

bool CServerMessages::ToolkitStarted() {
  // A failed start is remembered as kNone and not tried again. With neither display variable set,
  // wxEntryStart is not called.
  if (toolkit_ == Toolkit::kNotTried) {
    if (wxTheApp)
      toolkit_ = Toolkit::kRunning;
    else
      toolkit_ = HasDisplay() && wxEntryStart(argc_, argv_) ? Toolkit::kStarted : Toolkit::kNone;
  }
  return toolkit_ == Toolkit::kStarted || toolkit_ == Toolkit::kRunning;
}

void CServerMessages::Show(const std::string& message) {
  if (ToolkitStarted()) {
    wxMessageBox(wxString::FromUTF8(message), ReminderStrings::Text(ReminderStrings::kProgramName),
                 wxOK | wxICON_INFORMATION);
  } else {
    std::fprintf(stderr, "%s\n", message.c_str());
  }
}
