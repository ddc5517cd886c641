#include "core/ui/DialogPrompts.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "core/record/Cp1252.h"
#include "core/ui/DialogPlacement.h"

DialogPrompts::DialogPrompts() : previous_(Install(this)) {}

DialogPrompts::~DialogPrompts() { Install(previous_); }

int DialogPrompts::ShowMessage(const std::string& text, long style) {
  const wxString caption = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString();
  // Given the window it belongs to, the box stands in its middle as the
  // window manager centres a window over its parent.
  return wxMessageBox(wxString::FromUTF8(Cp1252::ToUtf8(text)), caption, style, DialogPlacement::Owner(nullptr));
}

void DialogPrompts::BeginBusy() { wxBeginBusyCursor(); }

void DialogPrompts::EndBusy() { wxEndBusyCursor(); }
