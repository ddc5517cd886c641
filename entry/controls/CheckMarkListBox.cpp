/*
 * Draws a multiple-selection list as tick boxes and replaces the stock click and space handling
 * with a toggle. texts_ holds the items, while the ticks live in the base class as its selection.
 * The item count must follow every change to texts_, because drawing indexes it by item number
 * unchecked. A click or space goes through Toggle, which changes the selection and reports it;
 * painting then runs from OnDrawItem through DrawItemWithBox to the box and the text.
 */
#include "entry/controls/CheckMarkListBox.h"

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {
constexpr int kDefaultItemHeight = 16;
}  // namespace

// wxLB_MULTIPLE is forced on because wxVListBox accepts Select calls only in a multiple-selection
// list.
CCheckMarkListBox::CCheckMarkListBox(wxWindow* parent, wxWindowID id, long style)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, style | wxLB_MULTIPLE) {
  Bind(wxEVT_LEFT_DOWN, &CCheckMarkListBox::OnLeftDown, this);
  Bind(wxEVT_KEY_DOWN, &CCheckMarkListBox::OnKeyDown, this);
}

int CCheckMarkListBox::Append(const wxString& text) {
  texts_.push_back(text);
  SetItemCount(texts_.size());
  return static_cast<int>(texts_.size()) - 1;
}

void CCheckMarkListBox::Clear() {
  texts_.clear();
  wxVListBox::Clear();
}

wxString CCheckMarkListBox::GetString(int item) const {
  return item >= 0 && item < static_cast<int>(texts_.size()) ? texts_[static_cast<size_t>(item)] : wxString();
}

int CCheckMarkListBox::FindString(const wxString& text) const {
  const auto found = std::find(texts_.begin(), texts_.end(), text);
  return found == texts_.end() ? wxNOT_FOUND : static_cast<int>(found - texts_.begin());
}

// The pointer is read again at each measuring and painting, so the font must live as long as it is
// set here. Null or an invalid font falls back to the list's own.
void CCheckMarkListBox::SetItemFont(const wxFont* font) {
  itemFont_ = font;
  RefreshAll();
  SetItemCount(texts_.size());  // measures the items again
}

int CCheckMarkListBox::GetItemHeight() const {
  // A text extent needs a window to measure on, so a fixed height serves until there is one.
  if (!GetHandle()) return kDefaultItemHeight;
  wxClientDC dc(const_cast<CCheckMarkListBox*>(this));
  dc.SetFont(itemFont_ && itemFont_->IsOk() ? *itemFont_ : GetFont());
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  return height + leading + 1;
}

wxCoord CCheckMarkListBox::OnMeasureItem(size_t) const { return GetItemHeight(); }

// Selection shows as the crossed box, not as a highlight; the focus
// rectangle spares the box.
void CCheckMarkListBox::OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.DrawRectangle(rect);
  if (HasFocus() && IsCurrent(n)) {
    wxRect focus = rect;
    // For an item at x 0 and 100 wide, the rectangle starts at 19 and is 81 wide, keeping the
    // item's right edge.
    focus.x += kFocusLeft;
    focus.width -= kFocusLeft;
    wxRendererNative::Get().DrawFocusRect(const_cast<CCheckMarkListBox*>(this), dc, focus);
  }
}

void CCheckMarkListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  if (IsSelected(n))
    DrawChecked(dc, rect, n);
  else
    DrawUnchecked(dc, rect, n);
}

void CCheckMarkListBox::DrawUnchecked(wxDC& dc, const wxRect& rect, size_t n) const { DrawItemWithBox(dc, rect, n, false); }

void CCheckMarkListBox::DrawChecked(wxDC& dc, const wxRect& rect, size_t n) const { DrawItemWithBox(dc, rect, n, true); }

void CCheckMarkListBox::DrawItemWithBox(wxDC& dc, const wxRect& rect, size_t n, bool crossed) const {
  // The changer objects put the font, text colour, pen and brush back when the method ends.
  wxDCFontChanger font(dc, itemFont_ && itemFont_->IsOk() ? *itemFont_ : GetFont());
  const wxColour text = wxSystemSettings::GetColour(IsEnabled() ? wxSYS_COLOUR_WINDOWTEXT : wxSYS_COLOUR_GRAYTEXT);
  wxDCTextColourChanger colour(dc, text);
  wxDCPenChanger pen(dc, wxPen(text));
  // With no brush DrawRectangle gives just an outline, and the background painted earlier shows
  // inside the box.
  wxDCBrushChanger brush(dc, *wxTRANSPARENT_BRUSH);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  const wxRect box = BoxOf(rect);
  if (crossed)
    DrawCrossedBox(dc, box);
  else
    DrawEmptyBox(dc, box);
  DrawItemText(dc, rect, n);
}

wxRect CCheckMarkListBox::BoxOf(const wxRect& item) {
  wxRect box(item.x, item.y, std::min(kBoxWidth, item.width), item.height);
  // A 200 by 16 item at (0, 0) gives 20 by 16, then 18 by 14 at (1, 1), and finally 14 by 14 at
  // (2, 1). An item 24 high gives 18 by 22 and ends as 18 by 18 at (1, 2). The shift is one pixel
  // whatever the difference, so the square is not centred.
  box.Deflate(1);
  if (box.width > box.height) {
    box.x += 1;
    box.width = box.height;
  } else if (box.height > box.width) {
    box.y += 1;
    box.height = box.width;
  }
  return box;
}

void CCheckMarkListBox::DrawEmptyBox(wxDC& dc, const wxRect& box) const { dc.DrawRectangle(box); }

void CCheckMarkListBox::DrawCrossedBox(wxDC& dc, const wxRect& box) const {
  DrawEmptyBox(dc, box);
  // DrawLine leaves out its end point; here that pixel is a corner the outline has already drawn.
  dc.DrawLine(box.GetTopLeft(), box.GetBottomRight());
  dc.DrawLine(box.GetBottomLeft(), box.GetTopRight());
}

void CCheckMarkListBox::DrawItemText(wxDC& dc, const wxRect& rect, size_t n) const {
  const wxString text = texts_[n].Left(kLongestText);
  const wxCoord height = dc.GetCharHeight();
  // Sets the text on the item's bottom edge: with top 0, height 16 and a character height of 13,
  // it starts at 3.
  dc.DrawText(text, rect.x + kTextLeft, rect.GetBottom() + 1 - height);  // ampersands drawn as they are
}

void CCheckMarkListBox::Toggle(int item) {
  // Also takes the wxNOT_FOUND of a click below the last item or of a list with no current item.
  if (item < 0 || item >= static_cast<int>(texts_.size())) return;
  Select(static_cast<size_t>(item), !IsSelected(static_cast<size_t>(item)));
  DoSetCurrent(item);
  // Select sends no event itself, so one is sent here, after the selection and current item have
  // changed, and handlers see the new state.
  wxCommandEvent changed(wxEVT_LISTBOX, GetId());
  changed.SetEventObject(this);
  changed.SetInt(item);
  ProcessWindowEvent(changed);
}

int CCheckMarkListBox::CurrentItem() const {
  // GetSelection is meant for single-selection lists, so the current item has to be searched for.
  for (size_t n = 0; n < texts_.size(); ++n)
    if (IsCurrent(n)) return static_cast<int>(n);
  return wxNOT_FOUND;
}

void CCheckMarkListBox::OnLeftDown(wxMouseEvent& event) {
  // The event is not skipped: the base class would otherwise handle the click too and change the
  // selection again.
  SetFocus();
  Toggle(VirtualHitTest(event.GetY()));
}

void CCheckMarkListBox::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers())
    Toggle(CurrentItem());
  else
    event.Skip();
}
