/*
 * Gives the library's dialogs a common title, icon and position, and wraps the message box, event
 * pumping and database setup they share.
 */
#include "verify/ui/LibraryWindows.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>

#include "platform/Profile.h"
#include "verify/ams/Ams.h"
#include "verify/engine/CassSettings.h"

namespace {

constexpr const char* kTitle = "Morlux";

}  // namespace

void LibraryWindows::Decorate(wxDialog& dialog, const char* caption) {
  dialog.SetTitle(wxString(kTitle) + " - " + caption);
  dialog.SetIcon(wxArtProvider::GetIcon(wxART_FIND, wxART_FRAME_ICON));
  dialog.Centre();
}

int LibraryWindows::ShowMessage(const std::string& text, long style) {
  return wxMessageBox(wxString::FromUTF8(text), kTitle, style);
}

void LibraryWindows::PumpMessages() {
  // Passing true makes a nested call return quietly when a yield is already running, which happens
  // when the status window's timer fires during a pump.
  if (wxTheApp) wxTheApp->Yield(true);
}

// The profile is read afresh, as the program may have changed it since.
void LibraryWindows::UseConfiguredDatabase() {
  // The reset must come before Get, or the path could come from settings read earlier.
  Profile::Reset();
  const std::string path = Profile::Get().GetString(CassSettings::kSection, CassSettings::kDatabase, "");
  AmsSetDatabasePath(path.c_str());
}
