#pragma once

#include <wx/vlbox.h>

#include <vector>

// A multiple-selection list whose selected items show a crossed square and
// the others an empty square, so that selecting reads as ticking: each click
// (or the space bar) toggles one item. Callers read and set the ticks with
// the list's selection operations.
class CCheckMarkListBox : public wxVListBox {
 public:
  // The box takes the first 20 pixels of an item; the text starts at 21 and
  // the focus rectangle at 19.
  static constexpr int kBoxWidth = 20;
  static constexpr int kTextLeft = 21;
  static constexpr int kFocusLeft = 19;
  // Texts are drawn up to this many characters.
  static constexpr size_t kLongestText = 299;

  CCheckMarkListBox(wxWindow* parent, wxWindowID id, long style = 0);

  int Append(const wxString& text);
  // Removes every item.
  void Clear();
  wxString GetString(int item) const;
  int FindString(const wxString& text) const;

  // Keeps the font (not owned) and sets the item height from it.
  virtual void SetItemFont(const wxFont* font);
  // Text height + external leading + 1 in the item font (the list's own font
  // when none was set).
  virtual int GetItemHeight() const;

 protected:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

  virtual void DrawUnchecked(wxDC& dc, const wxRect& rect, size_t n) const;
  virtual void DrawChecked(wxDC& dc, const wxRect& rect, size_t n) const;
  virtual void DrawItemText(wxDC& dc, const wxRect& rect, size_t n) const;
  virtual void DrawEmptyBox(wxDC& dc, const wxRect& box) const;
  virtual void DrawCrossedBox(wxDC& dc, const wxRect& box) const;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void Toggle(int item);
  // The item with the caret; wxNOT_FOUND when none.
  int CurrentItem() const;
  // Item font, colours and transparent text; the box, then the text.
  void DrawItemWithBox(wxDC& dc, const wxRect& rect, size_t n, bool crossed) const;
  // The item's box: its first 20 pixels less 1 on every side, squared.
  static wxRect BoxOf(const wxRect& item);

  std::vector<wxString> texts_;
  const wxFont* itemFont_ = nullptr;
};
