/*
 * Keeps a check state beside each text and draws both, leaving selection to the base class. texts_
 * and states_ run in parallel and match the item count, as drawing indexes both by item number.
 * Mouse presses set pressed_, and the release decides whether to toggle; keys toggle directly.
 * Both routes pass through ToggleCheck and SetCheck, which repaints on a real change.
 */
#include "entry/controls/CheckStateListBox.h"

#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

CCheckStateListBox::CCheckStateListBox(wxWindow* parent, wxWindowID id, long style)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, style) {
  Bind(wxEVT_LEFT_DOWN, &CCheckStateListBox::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CCheckStateListBox::OnLeftUp, this);
  Bind(wxEVT_CHAR, &CCheckStateListBox::OnChar, this);
}

wxSize CCheckStateListBox::ImageSize() const {
  static const wxSize size = wxRendererNative::Get().GetCheckBoxSize(const_cast<CCheckStateListBox*>(this));
  return size;
}

int CCheckStateListBox::AddString(const wxString& text, int state) {
  texts_.push_back(text);
  // Any nonzero state is stored as 1, so SetCheck can compare values directly.
  states_.push_back(static_cast<int16_t>(state ? 1 : 0));
  SetItemCount(texts_.size());
  return static_cast<int>(texts_.size()) - 1;
}

int CCheckStateListBox::GetCheck(int index) const {
  return index >= 0 && index < static_cast<int>(states_.size()) ? states_[static_cast<size_t>(index)] : -1;
}

int CCheckStateListBox::SetCheck(int index, int state) {
  if (GetCheck(index) < 0) return -1;
  const int16_t value = static_cast<int16_t>(state ? 1 : 0);
  if (states_[static_cast<size_t>(index)] != value) {
    states_[static_cast<size_t>(index)] = value;
    RefreshRow(static_cast<size_t>(index));
  }
  return index;
}

void CCheckStateListBox::ToggleCheck(int index) {
  // An index outside the items gives -1 from GetCheck and is ignored, so callers may pass "no
  // item".
  if (const int state = GetCheck(index); state >= 0) SetCheck(index, !state);
}

wxCoord CCheckStateListBox::OnMeasureItem(size_t) const {
  // The taller of text and box decides: 15 and 13 give a row of 17.
  return std::max(GetCharHeight(), ImageSize().y) + 2;
}

void CCheckStateListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const wxSize image = ImageSize();
  int flags = states_[n] ? int(wxCONTROL_CHECKED) : 0;
  if (pressed_ == static_cast<int>(n)) flags |= wxCONTROL_PRESSED;
  // With a box 13 wide, it covers x 6 to 18 and the text starts at 19, since 13 * 3 / 2 is 19.
  const wxRect box(rect.x + image.x / 2, rect.y + (rect.height - image.y) / 2, image.x, image.y);
  wxRendererNative::Get().DrawCheckBox(const_cast<CCheckStateListBox*>(this), dc, box, flags);
  wxRect text = rect;
  text.x += image.x * 3 / 2;
  text.width -= image.x * 3 / 2;
  dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  DrawItemText(dc, text, n);
}

void CCheckStateListBox::DrawItemText(wxDC& dc, const wxRect& area, size_t n) const {
  dc.DrawLabel(texts_[n], area, wxALIGN_LEFT | wxALIGN_BOTTOM);
}

void CCheckStateListBox::OnLeftDown(wxMouseEvent& event) {
  // Skipping lets the base class still select the row.
  event.Skip();
  pressed_ = VirtualHitTest(event.GetY());
  if (pressed_ < 0) return;
  // The capture brings the button release here even when it happens outside the list.
  CaptureMouse();
  RefreshRow(static_cast<size_t>(pressed_));
}

void CCheckStateListBox::OnLeftUp(wxMouseEvent& event) {
  event.Skip();
  if (HasCapture()) ReleaseMouse();
  if (pressed_ < 0) return;
  const int item = pressed_;
  pressed_ = -1;
  // VirtualHitTest looks at y alone, so the client rectangle test is what rejects a release to the
  // left or right of the row.
  const bool inside = GetClientRect().Contains(event.GetPosition()) && VirtualHitTest(event.GetY()) == item;
  if (inside) ToggleCheck(item);
  // Needed even without a toggle, to remove the pressed look.
  RefreshRow(static_cast<size_t>(item));
}

void CCheckStateListBox::OnChar(wxKeyEvent& event) {
  if (event.GetUnicodeKey() != WXK_NONE) {
    // In a multiple-selection list an item is toggled only when exactly one is selected; otherwise
    // current stays -1 and ToggleCheck does nothing.
    int current = HasMultipleSelection() ? -1 : GetSelection();
    if (HasMultipleSelection() && GetSelectedCount() == 1) {
      unsigned long cookie = 0;
      current = GetFirstSelected(cookie);
    }
    ToggleCheck(current);
  }
  event.Skip();
}
