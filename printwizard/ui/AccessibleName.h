#pragma once

#include <wx/string.h>

class wxWindow;

// The name a screen reader says for a window, kept in the toolkit's
// accessibility object: a control that draws a picture instead of a caption
// is named by what the picture stands for.
namespace AccessibleName {

void Set(wxWindow& window, const wxString& name);
// Empty when the window has no accessibility object or no name.
wxString Get(wxWindow& window);

}  // namespace AccessibleName
