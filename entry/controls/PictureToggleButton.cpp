/*
 * Draws a picture button and keeps one button on within its dialog group. A press reaches
 * OnPressBegin, which calls CheckExclusive to switch the other members off and this one on through
 * SetCheck. Arrow keys go to HandleKeyDown, which only moves the focus. Render derives the look
 * from check_ together with the pressed, focused and enabled states.
 */
#include "entry/controls/PictureToggleButton.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "core/ui/draw/BitmapResource.h"
#include "core/ui/draw/WinUtil.h"
#include "core/ui/draw/ButtonEdges.h"
#include "core/ui/draw/DialogGroup.h"
#include "entry/controls/DrawTransparentBitmap.h"

const wxColour CPictureToggleButton::kKeyColour(0, 255, 0);

namespace {

wxColour Sys(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

// Sunken: the "on" face, black along the top and left with a shadow line just
// inside, highlight and face lines along the bottom and right.
void DrawSunken(wxDC& dc, const wxSize& size) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNHIGHLIGHT)));
  dc.DrawRectangle(wxPoint(0, 0), size);
  DrawBevelLines(dc, 0, 0, size.x, size.y, 1, *wxBLACK, Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  DrawBevelLines(dc, 1, 1, size.x - 1, size.y - 1, 1, Sys(wxSYS_COLOUR_BTNSHADOW), Sys(wxSYS_COLOUR_BTNFACE));
}

void DrawRaised(wxDC& dc, const wxSize& size) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(wxPoint(0, 0), size);
  DrawRaisedButtonEdges(dc, wxRect(size));
}

// The dotted focus frame, 2 pixels in at the top and left, 3 at the bottom
// and right.
void DrawFocusFrame(wxDC& dc, const wxSize& size) {
  dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // At a width of 40 the frame spans pixels 2 to 36, leaving 37 to 39 free.
  dc.DrawRectangle(2, 2, size.x - 5, size.y - 5);
}

}  // namespace

CPictureToggleButton::CPictureToggleButton(wxWindow* parent, wxWindowID id, const wxString& caption, int check,
                                           const wxPoint& pos, const wxSize& size, long style)
    : check_(check == 1 ? 1 : 0) {
  // The picture is loaded before SetInitialSize, because the best size is computed from it.
  LoadBitmapResource(caption.utf8_string(), picture_);
  Create(parent, id, caption, pos, size, style & wxRB_GROUP, "CPictureToggleButton");
  SetInitialSize(size);
}

// Switching on only records the state, so a caller outside a press has to bring about the painting
// itself. Switching off clears check_ before Update, since that paints at once and must already
// see the new state.
void CPictureToggleButton::SetCheck(int check) {
  if (check == 1) {
    check_ = 1;
    return;
  }
  const bool wasOn = check_ == 1;
  check_ = 0;
  if (wasOn) {
    Refresh(false);
    Update();
  }
}

// Group members of other window types are passed over by the cast.
std::vector<CPictureToggleButton*> CPictureToggleButton::GroupMembers() {
  std::vector<CPictureToggleButton*> buttons;
  for (wxWindow* member : DialogGroup::Members(*this))
    if (auto* button = dynamic_cast<CPictureToggleButton*>(member)) buttons.push_back(button);
  return buttons;
}

// Members that are already off are not repainted, as SetCheck(0) refreshes only a button that was
// on.
void CPictureToggleButton::CheckExclusive() {
  for (CPictureToggleButton* member : GroupMembers())
    if (member != this) member->SetCheck(0);
  SetCheck(1);
}

void CPictureToggleButton::OnPressBegin() {
  // Pressing the button that is on changes nothing, so a press cannot leave the group with none
  // on.
  if (check_ != 1) CheckExclusive();
}

void CPictureToggleButton::HandleKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool back = key == WXK_LEFT || key == WXK_UP;
  if (!back && key != WXK_RIGHT && key != WXK_DOWN) {
    COwnerDrawButton::HandleKeyDown(event);
    return;
  }
  // An arrow key without a neighbour is still consumed, and check_ is untouched here.
  if (wxWindow* next = DialogGroup::Neighbour(*this, !back)) next->SetFocus();
}

void CPictureToggleButton::Render(wxDC& dc) {
  const wxSize size = GetClientSize();
  const bool on = check_ == 1;
  // The order of the tests matters: pressed wins over focused, and focused over disabled. A
  // disabled button that is on is therefore drawn raised only when it is neither pressed nor
  // focused.
  bool sunken = on, focusFrame = false;
  int offset = 0;
  if (IsPressed()) {
    sunken = focusFrame = true;
    offset = 2;
  } else if (HasFocus()) {
    focusFrame = true;
  } else if (!IsEnabled()) {
    sunken = false;
  }
  if (sunken)
    DrawSunken(dc, size);
  else
    DrawRaised(dc, size);
  if (picture_.IsOk()) {
    const wxSize p = picture_.GetSize();
    // A 32-pixel picture on a 60-pixel button starts at 30 - 16 = 14, or at 16 while pressed, so
    // it moves with the sunken face.
    DrawTransparentBitmap(dc, picture_, size.x / 2 - p.x / 2 + offset, size.y / 2 - p.y / 2 + offset, kKeyColour);
  } else {
    dc.SetFont(GetFont());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(Sys(wxSYS_COLOUR_BTNTEXT));
    dc.DrawLabel(GetLabel(), wxRect(offset, offset, size.x, size.y), wxALIGN_CENTER);
  }
  if (focusFrame) DrawFocusFrame(dc, size);
}

wxSize CPictureToggleButton::DoGetBestClientSize() const {
  const wxSize inner = picture_.IsOk() ? picture_.GetSize() : GetTextExtent(GetLabel());
  // Six pixels on each side leave room for the edges, the focus frame and the shift while pressed.
  return inner + wxSize(12, 12);
}
