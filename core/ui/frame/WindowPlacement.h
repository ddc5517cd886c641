#pragma once

#include <wx/gdicmn.h>

#include "core/record/WinPlacementRec.h"

class wxTopLevelWindow;

// Converts between a stored window placement and a wx window's geometry. The
// stored normal rectangle is the restored window's in screen coordinates,
// right and bottom exclusive: the top-left corner of its frame, which is
// where the window manager puts a window moved there, and its size inside
// the frame, which is the size the window asks the window manager for. The
// size with the frame would not come back the same: the toolkit learns how
// large the window manager's frame is only after it has framed the window,
// so a size given at a start is taken as the size inside the frame.
namespace WindowPlacement {

constexpr uint32_t kShowNormal = 1;
constexpr uint32_t kShowMinimized = 2;
constexpr uint32_t kShowMaximized = 3;

// A placement of the show state and the restored window's rectangle.
WinPlacementRec Make(uint32_t showCmd, const wxRect& normal);

wxRect NormalRect(const WinPlacementRec& placement);

// The window's rectangle as a placement stores it.
wxRect NormalOf(const wxTopLevelWindow& window);

// The placement of the window, whose restored rectangle is `normal`.
WinPlacementRec Of(const wxTopLevelWindow& window, const wxRect& normal);

// Gives the window the restored rectangle, then maximises it for a
// maximised placement. A placement stored while the window was minimised
// opens it restored: the program never starts as a mere taskbar entry.
void Apply(wxTopLevelWindow& window, const WinPlacementRec& placement);

}  // namespace WindowPlacement
