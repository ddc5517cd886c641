#pragma once

class wxBitmap;
class wxColour;
class wxDC;

// Draws the bitmap at its own size with its top left at (x, y); pixels of the
// key colour leave the destination as it was. The bitmap itself is left
// unchanged.
void DrawTransparentBitmap(wxDC& dc, const wxBitmap& bitmap, int x, int y, const wxColour& key);
