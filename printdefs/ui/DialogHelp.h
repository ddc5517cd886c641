#pragma once

class wxDialog;
class wxSizer;

// Gives a dialog its help: the Help button with that id and F1 while the
// focus is in the dialog open the help context. Without an installed help
// layer the button is disabled and F1 does nothing.
void AttachDialogHelp(wxDialog& dialog, int buttonId, int context);

// The row of OK, Cancel and the Help button (with that id and label) at the
// foot of a dialog, its help attached as above.
wxSizer* MakeDialogButtons(wxDialog& dialog, int helpId, const char* helpLabel, int context);
