#pragma once

#include <gtk/gtk.h>
#include <wx/window.h>

#include "core/ui/frame/3WaySplitterFrame.h"
#include "core/ui/frame/ABSplitWnd.h"

// Whether the toolkit has given the window the size the program gave it.
// The program's size is the window's at once; the toolkit lays it out when
// the display has answered, which a busy machine does late: a test that
// reads sizes waits for this first.
inline bool LaidOutByToolkit(const wxWindow& window) {
  GtkAllocation given;
  gtk_widget_get_allocation(window.GetHandle(), &given);
  return wxSize(given.width, given.height) == window.GetSize();
}

// Whether the book window and the main window's tabs it lies in are laid out
// at the sizes the program gave them, and the book window's panes fill it.
inline bool LaidOutInItsTab(const C3WaySplitterFrame& window) {
  return LaidOutByToolkit(*window.GetParent()) && LaidOutByToolkit(window) &&
         window.GetOuterSplitter()->GetSize() == window.GetClientSize();
}
