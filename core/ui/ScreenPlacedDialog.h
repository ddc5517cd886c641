#pragma once

#include <wx/gdicmn.h>

// A dialog that stands on the screen, not on the window it belongs to: a
// start-up window, shown while the main window is still being mapped and
// maximised, when the toolkit's idea of the main window's place may still
// be the one before. Where a dialog's code centred it on the screen and
// stepped it aside from there, DialogPlacement keeps it, whole on the work
// area of the screen.
class ScreenPlacedDialog {
 public:
  virtual ~ScreenPlacedDialog() = default;

  // How far the dialog's middle stands from the middle of the work area.
  virtual wxPoint StepFromScreenMiddle() const = 0;
};
