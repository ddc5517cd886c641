#pragma once

#include <wx/string.h>

// What a message box showed while it was up.
struct ShownMessage {
  wxString message;
  int helpId = -1;  // the help id the program had set while the box was up
};
