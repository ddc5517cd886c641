#pragma once

#include "core/ui/frame/3WaySplitterFrame.h"
#include "core/ui/frame/ABSplitWnd.h"
#include "tests/support/gui/LaidOutByToolkit.h"

// Whether the book window and the main window's tabs it lies in are laid out
// at the sizes the program gave them, and the book window's panes fill it.
inline bool LaidOutInItsTab(const C3WaySplitterFrame& window) {
  return LaidOutByToolkit(*window.GetParent()) && LaidOutByToolkit(window) &&
         window.GetOuterSplitter()->GetSize() == window.GetClientSize();
}
