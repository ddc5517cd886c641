#pragma once

#include <gtk/gtk.h>
#include <wx/window.h>

#include "tests/support/EventPump.h"

// Whether the toolkit has given the window the size the program gave it.
// The program's size is the window's at once; the toolkit lays it out when
// the display has answered, which a busy machine does late: a test that
// reads sizes waits for this first.
inline bool LaidOutByToolkit(const wxWindow& window) {
  GtkAllocation given;
  gtk_widget_get_allocation(window.GetHandle(), &given);
  return wxSize(given.width, given.height) == window.GetSize();
}

// Waits until the toolkit has laid the shown window out; whether it has.
inline bool PumpUntilLaidOut(const wxWindow& window) {
  return PumpUntil([&window] { return LaidOutByToolkit(window); });
}
