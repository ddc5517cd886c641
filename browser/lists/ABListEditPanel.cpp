/*
 * Draws a strip of caption boxes along a row of edit controls and lets the user resize those
 * controls by dragging box edges. The controls' rectangles are the source of the layout: PlaceAt
 * derives the strip and boxes_ from them. A drag only moves a marker line until the button is
 * released; MoveEdge then shifts the controls and calls PlaceAt again. PlaceAt must have run
 * before there is a box to draw or hit.
 */
#include "browser/lists/ABListEditPanel.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

CABListEditPanel::CABListEditPanel(wxWindow* list, std::vector<wxWindow*> controls, std::vector<wxString> captions)
    : wxWindow(list, kId, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE),
      controls_(std::move(controls)),
      captions_(std::move(captions)) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  RefreshFont();
  Bind(wxEVT_PAINT, &CABListEditPanel::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &CABListEditPanel::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CABListEditPanel::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &CABListEditPanel::OnLeftUp, this);
  // Losing the capture abandons the drag, and no control is resized.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { drag_ = Hit{}; });
}

void CABListEditPanel::RefreshFont() {
  const wxFont list = GetParent()->GetFont();
  // The font is as tall as the list's characters but must fit inside the strip; the lower bound of
  // 1 covers a strip that has no height yet.
  const int height = std::max(std::min(GetParent()->GetCharHeight(), GetClientSize().y - 1), 1);
  font_ = wxFont(wxFontInfo(wxSize(0, height)).Family(wxFONTFAMILY_SWISS).FaceName("Arial").Light());
  if (!font_.IsOk()) font_ = list;
  Refresh();
}

void CABListEditPanel::PlaceAt(int height, bool above) {
  // front and back are undefined on an empty vector.
  if (controls_.empty()) return;
  const wxRect first = controls_.front()->GetRect();
  const wxRect last = controls_.back()->GetRect();
  const int top = above ? first.y - height : first.GetBottom() + 1;
  SetSize(first.x, top, last.GetRight() + 1 - first.x, height);
  boxes_.clear();
  const int clientHeight = GetClientSize().y;
  int left = 0;
  for (size_t i = 0; i < controls_.size(); ++i) {
    const wxRect control = controls_[i]->GetRect();
    // Each box runs from the end of the previous one to the end of its control, so a gap between
    // controls belongs to the right-hand box. Controls at 10 (width 50) and 62 (width 40) give a
    // first box of 0 to 49 and a second from 50. The last box ends at the client width, because
    // the border takes some of the strip.
    const int right = i + 1 == controls_.size() ? GetClientSize().x : control.GetRight() + 1 - first.x;
    boxes_.emplace_back(left, 0, std::max(right - left, 0), clientHeight);
    left = right;
  }
  Refresh();
}

void CABListEditPanel::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  dc.SetFont(font_);
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
  const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
  for (size_t i = 0; i < boxes_.size() && i < captions_.size(); ++i) {
    const wxRect& box = boxes_[i];
    dc.SetPen(light);
    dc.DrawLine(box.x, box.y, box.GetRight(), box.y);
    dc.DrawLine(box.x, box.y, box.x, box.GetBottom());
    dc.SetPen(shadow);
    dc.DrawLine(box.GetRight(), box.y, box.GetRight(), box.GetBottom() + 1);
    dc.DrawLine(box.x, box.GetBottom(), box.GetRight() + 1, box.GetBottom());
    dc.DrawLabel(captions_[i], wxRect(box).Deflate(2), wxALIGN_CENTER);
  }
  if (drag_.edge != Edge::kNone) {
    dc.SetPen(light);
    dc.DrawLine(dragX_, 0, dragX_, GetClientSize().y);
    dc.SetPen(shadow);
    dc.DrawLine(dragX_ + 1, 0, dragX_ + 1, GetClientSize().y);
  }
}

CABListEditPanel::Hit CABListEditPanel::HitAt(int x) const {
  // Boxes are tested from left to right, so near a divider the right edge of the earlier box is
  // normally found before the left edge of the next.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    if (std::abs(x - boxes_[i].x) <= kEdgeReach) return {Edge::kLeft, static_cast<int>(i)};
    if (std::abs(x - boxes_[i].GetRight()) <= kEdgeReach) return {Edge::kRight, static_cast<int>(i)};
  }
  return {};
}

void CABListEditPanel::OnLeftDown(wxMouseEvent& event) {
  drag_ = HitAt(event.GetX());
  // Only the first box's left edge and the dividers between boxes move.
  if (drag_.edge == Edge::kLeft && drag_.box > 0) drag_ = {Edge::kRight, drag_.box - 1};
  if (drag_.edge == Edge::kNone) return;
  // grabX_ keeps the starting point while dragX_ follows the mouse; their difference is the shift
  // applied on release.
  grabX_ = dragX_ = event.GetX();
  CaptureMouse();
  SetCursor(wxCursor(wxCURSOR_SIZEWE));
}

void CABListEditPanel::OnMotion(wxMouseEvent& event) {
  if (drag_.edge == Edge::kNone) {
    SetCursor(HitAt(event.GetX()).edge != Edge::kNone ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
    return;
  }
  const wxRect& box = boxes_[static_cast<size_t>(drag_.box)];
  // Either edge stops where the dragged box would become narrower than kLeastBox allows.
  dragX_ = drag_.edge == Edge::kRight ? std::max(event.GetX(), box.x + kLeastBox)
                                      : std::min(event.GetX(), box.GetRight() - kLeastBox);
  Refresh();
}

void CABListEditPanel::OnLeftUp(wxMouseEvent&) {
  if (drag_.edge == Edge::kNone) return;
  if (HasCapture()) ReleaseMouse();
  const Hit hit = drag_;
  // The drag is cleared before the move, so the repaint that follows shows no marker line.
  drag_ = Hit{};
  MoveEdge(hit, dragX_ - grabX_);
}

void CABListEditPanel::MoveEdge(const Hit& hit, int d) {
  if (d == 0) return;
  const size_t box = static_cast<size_t>(hit.box);
  wxRect strip = GetRect();
  // Moving the left edge by 5 shifts the first control right by 5 and narrows it by 5, so its
  // right edge and the other controls stay put.
  if (hit.edge == Edge::kLeft) {
    strip.x += d;
    strip.width -= d;
    wxRect first = controls_.front()->GetRect();
    controls_.front()->SetSize(first.x + d, first.y, first.width - d, first.height);
  } else {
    strip.width += d;
    wxRect grown = controls_[box]->GetRect();
    controls_[box]->SetSize(grown.x, grown.y, grown.width + d, grown.height);
    // The controls after the resized one keep their widths and move along by the same distance.
    for (size_t i = box + 1; i < controls_.size(); ++i) controls_[i]->Move(controls_[i]->GetPosition() + wxPoint(d, 0));
  }
  GetParent()->Refresh();
  // PlaceAt reads the controls' new rectangles, so it has to come after they have moved. The strip
  // stays on the side of the row where it was.
  const bool above = strip.y < controls_.front()->GetPosition().y;
  PlaceAt(strip.height, above);
}
