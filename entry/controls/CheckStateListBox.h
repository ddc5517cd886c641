#pragma once

#include <wx/vlbox.h>

#include <cstdint>
#include <vector>

// A list that draws a check box in front of every item and keeps a check
// state per item (0 unchecked, 1 checked). Pressing on an item's row and
// releasing over the same row toggles it; any character key toggles the
// current item.
class CCheckStateListBox : public wxVListBox {
 public:
  CCheckStateListBox(wxWindow* parent, wxWindowID id, long style = 0);

  // The index of the new item, or -1.
  int AddString(const wxString& text, int state);
  // 0 or 1; -1 beyond the items.
  int GetCheck(int index) const;
  // Sets and repaints (only when the state changes); the index or -1.
  int SetCheck(int index, int state);
  void ToggleCheck(int index);
  int GetPressedItem() const { return pressed_; }

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;
  // One line of text, aligned to the bottom of its area.
  virtual void DrawItemText(wxDC& dc, const wxRect& area, size_t n) const;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnChar(wxKeyEvent& event);
  // The check box image's size, measured once for every list.
  wxSize ImageSize() const;

  std::vector<wxString> texts_;
  std::vector<int16_t> states_;
  int pressed_ = -1;
};
