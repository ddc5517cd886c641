#pragma once

class wxDC;
class wxRect;

// The edges of a raised push button around the rectangle: a highlight line
// along the top and left, black along the outer bottom and right and a shadow
// line just inside them.
void DrawRaisedButtonEdges(wxDC& dc, const wxRect& rect);
