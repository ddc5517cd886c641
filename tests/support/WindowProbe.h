#pragma once

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/window.h>

#include <functional>
#include <ostream>

// Colours in test messages as #RRGGBB.
inline void PrintTo(const wxColour& colour, std::ostream* os) { *os << colour.GetAsString(wxC2S_HTML_SYNTAX); }

// What a drawing routine put on a fresh bitmap: draws onto a memory device
// context over a plain background and keeps the pixels for reading back.
class Rendered {
 public:
  Rendered(const wxSize& size, const std::function<void(wxDC&)>& draw,
           const wxColour& background = wxColour(0x40, 0x80, 0x40)) {
    wxBitmap bitmap(size, 24);
    {
      wxMemoryDC dc(bitmap);
      dc.SetBackground(wxBrush(background));
      dc.Clear();
      draw(dc);
    }
    image_ = bitmap.ConvertToImage();
  }

  wxColour At(int x, int y) const { return wxColour(image_.GetRed(x, y), image_.GetGreen(x, y), image_.GetBlue(x, y)); }

  // How many pixels of the rectangle have that colour.
  int Count(const wxRect& area, const wxColour& colour) const {
    int n = 0;
    for (int y = area.y; y <= area.GetBottom(); ++y)
      for (int x = area.x; x <= area.GetRight(); ++x) n += At(x, y) == colour;
    return n;
  }

  const wxImage& Image() const { return image_; }

 private:
  wxImage image_;
};
