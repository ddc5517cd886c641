/*
 * Finds the reminder program's path next to the running executable and has the autostart entry
 * written or removed.
 */
#include "entry/settings/ReminderStartupShortcut.h"

#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/stdpaths.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "reminder/AutostartEntry.h"

namespace {

constexpr const char* kReminderProgram = "tesselt";

// The reminder program lies beside the running program.
std::string ReminderProgramPath() {
  wxFileName path(wxStandardPaths::Get().GetExecutablePath());
  // Replaces the name and extension but keeps the directory: /opt/book/main becomes
  // /opt/book/tesselt.
  path.SetFullName(kReminderProgram);
  return path.GetFullPath().utf8_string();
}

}  // namespace

bool SetReminderStartupShortcut(bool on) {
  // The result of a removal is returned without a message; only a failed write shows one.
  if (!on) return AutostartEntry::Remove();
  if (AutostartEntry::Write(ReminderProgramPath())) return true;
  theUtility.MessageBoxText("Save failed!", wxOK | wxICON_EXCLAMATION, kHelpNoContext);
  return false;
}
