#pragma once

#include <wx/vlbox.h>

#include <vector>

// A list of the six line styles, each drawn as a sample: 0 the text
// "<NONE>", 1-3 solid lines 1-3 pixels wide, 4 a double line, 5 a dotted
// line. The items are kept in the order CompareItem gives.
class CColorListBox : public wxVListBox {
 public:
  enum LineStyle : int {
    kNone = 0,
    kSolid1 = 1,
    kSolid2 = 2,
    kSolid3 = 3,
    kDouble = 4,
    kDotted = 5,
  };

  CColorListBox(wxWindow* parent, wxWindowID id, long style = 0);

  // Adds an item of that code at its sorted place; its index.
  int AddColor(int code);
  int GetCode(int item) const;
  // Below 0 when first sorts before second, 0 when equal, above 0 after.
  static int CompareItem(unsigned first, unsigned second);

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

 private:
  std::vector<unsigned> codes_;
};
