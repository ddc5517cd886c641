#pragma once

// The customise sheet's keys among its four buttons (Save, Save As, Cancel,
// Help): Tab and Shift+Tab stop at the ends of the row, the arrow keys go
// round it.

enum class CustomSheetKey {
  Tab,
  ShiftTab,
  Forward,   // Right or Down arrow
  Backward,  // Left or Up arrow
};

// The button the key moves the focus to from the button with the id; 0 when
// the key gets the standard handling there (or the id is no button of the
// row).
int CustomSheetKeyTarget(CustomSheetKey key, int focusId);
