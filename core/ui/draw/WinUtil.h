#pragma once

// Small window and drawing routines that many windows share: bevel lines,
// rectangle centring and picture fitting, and showing or enabling the
// controls of a dialog.

class wxColour;
class wxDC;
class wxRect;
class wxWindow;

// Draws count nested L-shaped lines one pixel apart inside the rectangle from
// (left, top) up to, not including, (right, bottom): first the dark colour
// along the bottom and right edges, then the light colour along the top and
// left edges. A light top-left gives a raised look, a dark one a sunken look.
void DrawBevelLines(wxDC& dc, int left, int top, int right, int bottom, int count, const wxColour& light,
                    const wxColour& dark);

// Moves the rectangle so that it is centred in the box (left, top, right,
// bottom, the right and bottom edges exclusive) along the chosen axes; each
// half is an integer half, rounded toward zero.
void CenterRectIn(wxRect& rect, int left, int top, int right, int bottom, bool horizontally, bool vertically);

// With fit set, the largest rectangle with the picture's proportions that fits
// into the target and is centred in it; the proportions are kept in physical
// inches, so a device whose horizontal and vertical resolutions differ still
// shows the picture undistorted. Widths and heights below 1 count as 1.
// Without fit, the target itself.
wxRect FitPictureRect(int pixelsPerInchX, int pixelsPerInchY, const wxRect& target, int pictureWidth,
                      int pictureHeight, bool fit);
// The same with the device context's own resolution.
wxRect FitPictureRect(const wxDC& dc, const wxRect& target, int pictureWidth, int pictureHeight, bool fit);

// Enables or disables and shows or hides the dialog's control with that id.
// When the control is to be disabled while it has the focus, the focus first
// moves to the next (with searchBackwards, the previous) tab stop. False when
// the dialog has no such control.
bool ShowDlgControl(wxWindow* dialog, int controlId, bool enable, bool show, bool searchBackwards);

// The number of lines that one notch of the mouse wheel scrolls.
constexpr int GetWheelScrollLines() { return 3; }
