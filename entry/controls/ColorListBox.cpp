#include "entry/controls/ColorListBox.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// The "<NONE>" text stands at (left + 2, top + 4).
constexpr int kNoneLeft = 2;
constexpr int kNoneTop = 4;
// Items are this much taller than a line of text.
constexpr int kExtraHeight = 8;

struct LineSample {
  int width;       // pen width in pixels
  int rise;        // pixels above the item's bottom
  int secondRise;  // a second line's rise; 0 for none
  wxPenStyle style;
};

// The samples of codes 1-5.
constexpr LineSample kSamples[] = {
    {1, 12, 0, wxPENSTYLE_SOLID}, {2, 13, 0, wxPENSTYLE_SOLID}, {3, 14, 0, wxPENSTYLE_SOLID},
    {1, 13, 11, wxPENSTYLE_SOLID}, {1, 12, 0, wxPENSTYLE_DOT},
};

unsigned Byte(unsigned value, int n) { return (value >> (8 * n)) & 0xFF; }

}  // namespace

CColorListBox::CColorListBox(wxWindow* parent, wxWindowID id, long style)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, style) {}

int CColorListBox::CompareItem(unsigned first, unsigned second) {
  if (first == second) return 0;
  const unsigned sumFirst = Byte(first, 0) + Byte(first, 1) + Byte(first, 2);
  const unsigned sumSecond = Byte(second, 0) + Byte(second, 1) + Byte(second, 2);
  if (sumFirst != sumSecond) return sumFirst < sumSecond ? -1 : 1;
  const bool secondCovers = Byte(second, 1) >= Byte(first, 1) && Byte(second, 2) >= Byte(first, 2);
  return secondCovers && Byte(second, 0) >= Byte(first, 0) ? 1 : -1;
}

int CColorListBox::AddColor(int code) {
  const unsigned value = static_cast<unsigned>(code);
  const auto at = std::find_if(codes_.begin(), codes_.end(), [value](unsigned c) { return CompareItem(value, c) < 0; });
  const int index = static_cast<int>(at - codes_.begin());
  codes_.insert(at, value);
  SetItemCount(codes_.size());
  RefreshAll();
  return index;
}

int CColorListBox::GetCode(int item) const {
  return item >= 0 && item < static_cast<int>(codes_.size()) ? static_cast<int>(codes_[static_cast<size_t>(item)]) : -1;
}

wxCoord CColorListBox::OnMeasureItem(size_t) const {
  wxClientDC dc(const_cast<CColorListBox*>(this));
  dc.SetFont(GetFont());
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  return height + leading + kExtraHeight;
}

// The list draws the selected item's background in the highlight colour; the
// sample is drawn over it in the matching text colour, as an inverted item.
void CColorListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const unsigned code = codes_[n];
  const wxColour ink = IsSelected(n) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT) : *wxBLACK;
  if (code == kNone) {
    dc.SetTextForeground(ink);
    dc.DrawText("<NONE>", rect.x + kNoneLeft, rect.y + kNoneTop);
    return;
  }
  if (code > kDotted) return;
  const LineSample& sample = kSamples[code - 1];
  wxDCPenChanger pen(dc, wxPen(ink, sample.width, sample.style));
  const int bottom = rect.GetBottom() + 1;
  dc.DrawLine(rect.x, bottom - sample.rise, rect.GetRight() + 1, bottom - sample.rise);
  if (sample.secondRise) dc.DrawLine(rect.x, bottom - sample.secondRise, rect.GetRight() + 1, bottom - sample.secondRise);
}
