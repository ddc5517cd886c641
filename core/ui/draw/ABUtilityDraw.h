#pragma once

// The shared utilities that need windows: the list-box item under a point,
// the 3-D frames drawn round panes and edits, one line of text drawn without
// a bounding-box measure (within a clip or not), and a row's upright lines
// in one stroke. They live in the window layer, beside the windows that use
// them, so that the shared utilities below stay GUI-free.

#include <string>
#include <vector>

class wxDC;
class wxListBox;
class wxRect;
class wxString;

class CABUtilityDraw {
 public:
  // The index of the list item under the point, -1 when x or y is not
  // positive or no item lies there.
  static int ListIndexFromPoint(wxListBox* list, int x, int y);
  // A two-pixel 3-D frame just outside the rectangle, dark on the top and left
  // (sunken) or on the bottom and right (raised); shortenRight ends the top and
  // bottom lines one pixel earlier on the right.
  static void DrawSunkenFrame(wxDC& dc, const wxRect& rect, bool shortenRight);
  static void DrawRaisedFrame(wxDC& dc, const wxRect& rect, bool shortenRight);
  // Draws one line of text in the context's font and colour. The context's
  // own DrawText measures every text again for a bounding box that the
  // program never asks for; its graphics context draws without that.
  static void DrawTextUnmeasured(wxDC& dc, const wxString& text, int x, int y);
  // Draws it so, nothing of it outside clip. The graphics context saves and
  // restores its own clip round the text: setting and dropping the drawing
  // context's clipping region costs as much as a short text's drawing.
  static void DrawTextClipped(wxDC& dc, const wxString& text, int x, int y, const wxRect& clip);
  // Draws a text given in UTF-8 so when it is at most `width` pixels wide
  // as the context measures it (GetTextExtent); false, with nothing drawn,
  // when it is wider. On the cairo graphics context the text is laid out
  // once, as the context lays text out, for both the measure and the
  // drawing: laying it out is most of the work of each.
  static bool DrawTextIfFits(wxDC& dc, const std::string& utf8, int x, int y, int width, const wxRect& clip);
  // A line from (x, top) to (x, bottom) at each x, in the context's pen, as
  // DrawLine draws each; the graphics context strokes them all at once (the
  // lines must not overlap).
  static void DrawVerticalLines(wxDC& dc, const std::vector<int>& xs, int top, int bottom);
};
