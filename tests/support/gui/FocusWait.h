#pragma once

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/window.h>

#include "tests/support/EventPump.h"

// Whether the window holds the keyboard focus as the toolkit gave it. Right
// after SetFocus the window is named as focused at once, while the toolkit
// gives it the focus (and the window its focus event) only when the display
// has answered, which a busy machine does late.
inline bool HoldsFocus(wxWindow* window) {
  return wxWindow::FindFocus() == window && gtk_widget_has_focus(window->GetConnectWidget());
}

// Waits until the window holds the keyboard focus; whether it does.
inline bool PumpUntilFocusOn(wxWindow* window) {
  return PumpUntil([window] { return HoldsFocus(window); });
}

// Checks that the keyboard focus comes to the window (each windowed test has
// a display of its own, where no other program takes the focus).
#define EXPECT_FOCUS_ON(window) EXPECT_EQ((PumpUntilFocusOn(window), wxWindow::FindFocus()), (window))
