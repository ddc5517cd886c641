/*
 * Draws a push button by hand, with a caption that wraps, a focus rectangle and a bevel, and gives
 * it a dialog button's keyboard behaviour. Render asks CaptionRect for the text and its place,
 * then DrawBevel for the edges, which depend on the pressed and default states. The default state
 * is not stored in the button: it is read from the dialog's default item, which OnFocusChanged
 * moves along with the focus. Keys the button has no use for go on to its parent.
 */
#include "core/ui/draw/3DPicBtn.h"

#include <wx/button.h>
#include <wx/dc.h>
#include <wx/arrstr.h>
#include <wx/settings.h>
#include <wx/textwrapper.h>
#include <wx/toplevel.h>

#include <algorithm>

#include "core/ui/draw/WinUtil.h"
#include "core/ui/draw/ButtonEdges.h"
#include "core/ui/draw/DialogGroup.h"
#include "core/ui/draw/FontA.h"

namespace {

wxColour Sys(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

// Word-wraps a text for a window's font into lines joined by '\n'.
class LineJoiner : public wxTextWrapper {
 public:
  // joined_ is never cleared, so each text needs a LineJoiner of its own.
  wxString Wrap(wxWindow* window, const wxString& text, int width) {
    wxTextWrapper::Wrap(window, text, width);
    return joined_;
  }

 protected:
  void OnOutputLine(const wxString& line) override { joined_ += line; }
  void OnNewLine() override { joined_ += '\n'; }

 private:
  wxString joined_;
};

// The size of a text of several lines in the window's font, measured line by
// line as wxDC::DrawLabel lays them out.
wxSize MultiLineExtent(const wxWindow* window, const wxString& text) {
  wxSize total;
  for (const wxString& line : wxSplit(text, '\n', '\0')) {
    // An empty line is measured as "W" to get its height, but adds nothing to the width.
    const wxSize extent = window->GetTextExtent(line.empty() ? wxString("W") : line);
    total.x = std::max(total.x, line.empty() ? 0 : extent.x);
    total.y += extent.y;
  }
  return total;
}

wxTopLevelWindow* DialogOf(wxWindow* window) { return dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(window)); }

}  // namespace

C3DPicBtn::C3DPicBtn(wxWindow* parent, wxWindowID id, const wxString& caption, bool isDefault, const wxPoint& pos,
                     const wxSize& size)
    : captionColour_(Sys(wxSYS_COLOUR_BTNTEXT)), createdDefault_(isDefault) {
  // wxWANTS_CHARS lets Tab and Enter reach HandleKeyDown instead of being taken for dialog
  // navigation.
  Create(parent, id, caption, pos, size, wxWANTS_CHARS, "C3DPicBtn");
  if (const wxFont* font = CFontA::Get().GetFont(0)) SetFont(*font);
  // Comes after SetFont, as the best size is measured in the button's font.
  SetInitialSize(size);
  if (isDefault)
    if (wxTopLevelWindow* dialog = DialogOf(this)) dialog->SetDefaultItem(this);
}

bool C3DPicBtn::IsDefaultNow() const {
  const wxTopLevelWindow* dialog = DialogOf(const_cast<C3DPicBtn*>(this));
  return dialog && dialog->GetDefaultItem() == this && IsEnabled();
}

void C3DPicBtn::SetLabel(const wxString& label) {
  COwnerDrawButton::SetLabel(label);
  // Refresh only marks the button for painting; Update paints it at once, even if the caller keeps
  // the event loop waiting.
  Refresh();
  Update();
}

// Centres the caption, which moves down and right while pressed. In a 75 by 23 button a 40 by 13
// text starts at (17, 5); pressed, the area is 73 by 21 from (2, 2) and the text starts at (18,
// 6).
wxRect C3DPicBtn::CaptionRect(wxString* wrapped) const {
  wxRect area(GetClientSize());
  if (IsPressed()) {
    area.x += 2;
    area.y += 2;
    area.width -= 2;
    area.height -= 2;
  }
  wxString text = wxControl::RemoveMnemonics(GetLabel());
  wxSize extent = GetTextExtent(text);
  // Tested against the full client width, so pressing the button does not change whether its
  // caption wraps.
  if (extent.x > GetClientSize().x - 2) {
    text = LineJoiner().Wrap(const_cast<C3DPicBtn*>(this), text, area.width);
    extent = MultiLineExtent(this, text);
  }
  if (wrapped) *wrapped = text;
  return wxRect(area.x + (area.width - extent.x) / 2, area.y + (area.height - extent.y) / 2, extent.x, extent.y);
}

void C3DPicBtn::Render(wxDC& dc) {
  const wxSize size = GetClientSize();
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(Sys(wxSYS_COLOUR_BTNFACE)));
  dc.DrawRectangle(wxPoint(0, 0), size);
  dc.SetFont(GetFont());

  wxString text;
  const wxRect caption = CaptionRect(&text);
  {
    // The clipping ends with this block, before the focus rectangle and the bevel are drawn.
    wxDCClipper clip(dc, wxRect(size));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(IsEnabled() ? captionColour_ : wxColour(0x80, 0x80, 0x80));
    dc.DrawLabel(text, caption, wxALIGN_CENTER);
  }
  if (HasFocus()) {
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(caption.Inflate(1, 1));
  }
  DrawBevel(dc, wxRect(size));
}

void C3DPicBtn::DrawBevel(wxDC& dc, wxRect rect) const {
  const bool isDefault = IsDefaultNow();
  if (isDefault) {
    // GetRight and GetBottom name the last pixel inside, so 1 is added to pass the edge beyond it:
    // 75, not 74, for a width of 75. The black frame takes one pixel on each side, and the bevel
    // then goes inside it.
    DrawBevelLines(dc, rect.x, rect.y, rect.GetRight() + 1, rect.GetBottom() + 1, 1, *wxBLACK, *wxBLACK);
    rect.Deflate(1);
  }
  if (!IsPressed()) {
    DrawRaisedButtonEdges(dc, rect);
    return;
  }
  const int l = rect.x, t = rect.y, r = rect.GetRight() + 1, b = rect.GetBottom() + 1;
  const wxColour face = Sys(wxSYS_COLOUR_BTNFACE);
  DrawBevelLines(dc, l, t, r, b, 1, *wxBLACK, isDefault ? face : Sys(wxSYS_COLOUR_BTNHIGHLIGHT));
  DrawBevelLines(dc, l + 1, t + 1, r - 1, b - 1, 1, Sys(wxSYS_COLOUR_BTNSHADOW), face);
}

void C3DPicBtn::HandleKeyDown(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_TAB:
      Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward : wxNavigationKeyEvent::IsForward);
      break;
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_SPACE:
      Click();
      break;
    case WXK_LEFT:
    case WXK_UP:
      FocusInGroup(false);
      break;
    case WXK_RIGHT:
    case WXK_DOWN:
      FocusInGroup(true);
      break;
    default:
      ForwardKey(event);
  }
}

void C3DPicBtn::FocusInGroup(bool forward) {
  if (wxWindow* next = DialogGroup::Neighbour(*this, forward)) next->SetFocus();
}

// Stops the release of the keys handled on press, so the parent does not see half a keystroke.
// Escape differs: its press is forwarded, its release is not.
void C3DPicBtn::HandleKeyUp(wxKeyEvent& event) {
  switch (event.GetKeyCode()) {
    case WXK_TAB:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_ESCAPE:
    case WXK_SPACE:
    case WXK_LEFT:
    case WXK_UP:
    case WXK_RIGHT:
    case WXK_DOWN:
      break;
    default:
      ForwardKey(event);
  }
}

void C3DPicBtn::ForwardKey(wxKeyEvent& event) {
  wxKeyEvent copy(event);
  // Names this button as the sender, so the parent can tell where the key came from.
  copy.SetEventObject(this);
  GetParent()->GetEventHandler()->ProcessEvent(copy);
}

// Keeps the dialog's default item in step with the focus. Gaining it makes this button the
// default; losing it to a wxButton passes the default there, and losing it to another control
// gives it back to the button created as default.
void C3DPicBtn::OnFocusChanged(bool gained, wxWindow* other) {
  wxTopLevelWindow* dialog = DialogOf(this);
  if (!dialog) return;
  if (gained) {
    wxWindow* previous = dialog->GetDefaultItem();
    dialog->SetDefaultItem(this);
    if (previous && previous != this) previous->Refresh(false);
    return;
  }
  // When the focus leaves the dialog, the default stays as it is for the user's return.
  if (!other || DialogOf(other) != dialog) return;
  if (auto* button = dynamic_cast<wxButton*>(other)) {
    dialog->SetDefaultItem(button);  // a push button that takes the focus is the default
    return;
  }
  // This button became the default when it took the focus, so nothing needs restoring.
  if (createdDefault_) return;
  for (wxWindow* child : dialog->GetChildren()) {
    auto* candidate = dynamic_cast<C3DPicBtn*>(child);
    if (candidate && candidate != this && candidate->IsCreatedDefault()) {
      dialog->SetDefaultItem(candidate);
      candidate->Refresh(false);
      return;
    }
  }
}

// Adds room around the unwrapped caption, but never goes below 75 by 23. A 40 by 13 text gives 75
// by 23, an 80 by 15 text 96 by 25.
wxSize C3DPicBtn::DoGetBestClientSize() const {
  const wxSize text = GetTextExtent(wxControl::RemoveMnemonics(GetLabel()));
  return wxSize(std::max(text.x + 16, 75), std::max(text.y + 10, 23));
}
