#pragma once

// What every window of the verification library shares: its dialogs' look
// (caption "Morlux - " and the template's caption, the library's icon,
// centred), its message boxes, draining the window messages, and the postal
// database named in the profile.

#include <string>

class wxDialog;

namespace LibraryWindows {

void Decorate(wxDialog& dialog, const char* caption);
// A message box captioned "Morlux"; the button chosen (wxOK, wxYES, wxNO).
int ShowMessage(const std::string& text, long style);
// Dispatches the pending window messages until none is left.
void PumpMessages();
// Names the database of the profile's CASS/Database to the postal library.
void UseConfiguredDatabase();

}  // namespace LibraryWindows
