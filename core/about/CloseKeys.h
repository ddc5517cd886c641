#pragma once

class wxDialog;

// The keys of a dialog whose one button (a picture button, which the toolkit
// does not take as the default or cancel button) closes it: Enter and Escape
// close the dialog with OK, as the button does.
void CloseOnEnterOrEscape(wxDialog& dialog);
