/*
 * Draws a preview of the current record and reacts to clicks on it. BuildTexts fetches the record
 * through a hook and keeps its texts and icon flags; painting works from these copies alone, so a
 * changed record shows only after Reload or ReloadText. Painting also sets the icon rectangles,
 * which clicks and tool tips then test through HitIcon. Hooks may be unset and are tested before
 * each use.
 */
#include "browser/panes/ABDetailView.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/tooltip.h>

#include "browser/panes/ABPreviewText.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/ABUtilityDraw.h"
#include "core/ui/draw/BitmapResource.h"
#include "resources/StringIds.h"

namespace {

// Each icon: its picture, its tool tip and the gap below the icon above it.
struct IconInfo {
  const char* picture;
  int tip;
};
// Indexed by the Icon enum, so the entries must keep its order: phone, home page, mail.
constexpr IconInfo kIcons[] = {{"BMP186", kStrCallLogTip}, {"BMP26571", kStrHomePageTip}, {"BMP26570", kStrMailTip}};
constexpr int kIconGap = 6;
const wxColour kIconTransparent(192, 192, 192);

}  // namespace

CABDetailView::CABDetailView(wxWindow* parent) : wxPanel(parent, wxID_ANY) {
  // wxAutoBufferedPaintDC needs this style, which says that the paint handler draws the whole
  // background.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  for (int icon = 0; icon < kIconCount; ++icon) {
    wxBitmap& bitmap = bitmaps_[static_cast<size_t>(icon)];
    if (LoadBitmapResource(kIcons[icon].picture, bitmap) && bitmap.IsOk())
      bitmap.SetMask(new wxMask(bitmap, kIconTransparent));
  }
  Bind(wxEVT_PAINT, &CABDetailView::OnPaint, this);
  Bind(wxEVT_ERASE_BACKGROUND, &CABDetailView::OnEraseBackground, this);
  Bind(wxEVT_LEFT_DOWN, &CABDetailView::OnLeftDown, this);
  // The second press of two quick clicks arrives as a double click; without this binding it would
  // be lost.
  Bind(wxEVT_LEFT_DCLICK, &CABDetailView::OnLeftDown, this);
  Bind(wxEVT_MOTION, &CABDetailView::OnMotion, this);
  Bind(wxEVT_CONTEXT_MENU, &CABDetailView::OnContextMenu, this);
}

void CABDetailView::BuildTexts() {
  const AddrRec* rec = hooks_.current ? hooks_.current() : nullptr;
  hasRecord_ = rec != nullptr;
  shownName_.clear();
  shownBody_.clear();
  // Everything is cleared before the record is tested, so nothing of the former address stays when
  // there is no current one.
  iconShown_.fill(false);
  if (!rec) return;
  CABPreviewText text(*rec);
  shownName_ = text.NameLine(0, CABPreviewText::kNameLength);
  shownBody_ = text.Body(0, CABPreviewText::kPaneLineLimit, CABPreviewText::kBodyLength);
  iconShown_[kPhoneIcon] = hooks_.hasCall && hooks_.hasCall(*rec);
  iconShown_[kHomePageIcon] = !GetFieldText(rec, kFieldHomePage).empty();
  iconShown_[kMailIcon] = !GetFieldText(rec, kFieldEmail).empty();
}

void CABDetailView::Reload() {
  BuildTexts();
  Refresh();
}

void CABDetailView::ReloadText() {
  BuildTexts();
  const wxSize size = GetClientSize();
  // The frame's two lines lie 10 and 11 pixels from each edge, so an inset of 12 repaints all that
  // is inside them and leaves the frame itself alone.
  RefreshRect(wxRect(kModeRepaintInset, kModeRepaintInset, size.x - 2 * kModeRepaintInset,
                     size.y - 2 * kModeRepaintInset));
}

// Left empty because OnPaint clears the whole area itself; erasing here as well would make the
// pane flicker.
void CABDetailView::OnEraseBackground(wxEraseEvent&) {}

void CABDetailView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  dc.Clear();
  const wxSize size = GetClientSize();
  const wxRect frame(kFrameInset, kFrameInset, size.x - 2 * kFrameInset, size.y - 2 * kFrameInset);
  DrawFrame(dc, frame);
  if (!hasRecord_) {
    // Without a record no icon may be hit, so a click anywhere counts as one outside the icons.
    // The point (-1, -1) lies in no icon and so removes the tool tip.
    for (wxRect& icon : icons_) icon = wxRect();
    ShowToolTipAt(wxPoint(-1, -1));
    return;
  }
  DrawRecord(dc, frame.Deflate(kTextInsetX, kTextInsetY));
}

// An etched frame: shadow lines along the top and left, white inside them
// and along the bottom and right.
void CABDetailView::DrawFrame(wxDC& dc, const wxRect& frame) const {
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.DrawRectangle(frame.x, frame.y, frame.width - 1, frame.height - 1);
  dc.SetPen(*wxWHITE_PEN);
  dc.DrawLine(frame.x + 1, frame.y + 1, frame.GetRight() - 1, frame.y + 1);
  dc.DrawLine(frame.x + 1, frame.y + 1, frame.x + 1, frame.GetBottom() - 1);
  // A line leaves out its end point, hence the + 1 to reach the corner pixel.
  dc.DrawLine(frame.x, frame.GetBottom(), frame.GetRight() + 1, frame.GetBottom());
  dc.DrawLine(frame.GetRight(), frame.y, frame.GetRight(), frame.GetBottom());
}

void CABDetailView::DrawRecord(wxDC& dc, const wxRect& area) {
  const wxFont bold = hooks_.boldFont ? *hooks_.boldFont : GetFont().Bold();
  const wxFont body = hooks_.font ? *hooks_.font : GetFont();
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT));
  dc.SetTextBackground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
  dc.SetFont(bold);
  wxCoord width = 0, height = 0, descent = 0, leading = 0;
  const wxString name = WindowText(shownName_);
  // An empty name is measured as "M", so the line keeps its height and the icons, sized by it, do
  // not shrink to nothing.
  dc.GetTextExtent(name.empty() ? wxString("M") : name, &width, &height, &descent, &leading);
  const int lineHeight = height + leading;
  const int size = height;
  // The icons are placed before the name is drawn, because the name's right limit depends on
  // whether the phone icon is shown.
  for (int icon = 0; icon < kIconCount; ++icon) PlaceIcon(dc, static_cast<Icon>(icon), iconShown_[icon], area, size);
  int nameRight = area.GetRight();
  // Only the phone icon stands in the name's row. The name is cut one character width before it.
  if (!icons_[kPhoneIcon].IsEmpty()) nameRight -= size + dc.GetCharWidth();
  dc.SetClippingRegion(wxRect(area.x, area.y, nameRight - area.x, lineHeight));
  dc.DrawText(name, area.x, area.y);
  dc.DestroyClippingRegion();
  dc.SetFont(body);
  dc.SetClippingRegion(area);
  DrawLines(dc, WindowText(shownBody_), wxPoint(area.x, area.y + lineHeight));
  dc.DestroyClippingRegion();
}

// Draws the text's lines one under another, as the device context's DrawText
// does with a text of several lines, but measures one line height for all of
// them and no line itself.
void CABDetailView::DrawLines(wxDC& dc, const wxString& text, wxPoint at) {
  const int lineHeight = dc.GetCharHeight();
  size_t start = 0;
  // The test is <= so that the last line, which has no '\n', is handled too. For "a\nb" the rounds
  // start at 0 and 2; then start is 4, past the length of 3, and the loop ends.
  while (start <= text.length()) {
    size_t end = text.find('\n', start);
    if (end == wxString::npos) end = text.length();
    // A blank line draws nothing but still moves down one line height.
    if (end > start) CABUtilityDraw::DrawTextUnmeasured(dc, text.Mid(start, end - start), at.x, at.y);
    at.y += lineHeight;
    start = end + 1;
  }
}

void CABDetailView::PlaceIcon(wxDC& dc, Icon icon, bool shown, const wxRect& area, int size) {
  wxRect& place = icons_[icon];
  if (!shown) {
    place = wxRect();
    return;
  }
  // The row follows from the icon's number, not from how many are shown: with a size of 16 the
  // rows begin 0, 22 and 44 pixels down, and a hidden icon leaves its row empty.
  place = wxRect(area.GetRight() + 1 - size, area.y + icon * (size + kIconGap), size, size);
  // With no picture loaded the place is still set, so the icon's click and tool tip work.
  if (!bitmaps_[icon].IsOk()) return;
  dc.DrawBitmap(ScaledIcon(icon, size), place.GetTopLeft(), true);
}

const wxBitmap& CABDetailView::ScaledIcon(Icon icon, int size) {
  wxBitmap& scaled = scaled_[icon];
  // The name line's height sets the size, so a new picture is made only when that height changes,
  // not on every paint.
  if (scaled.IsOk() && scaled.GetHeight() == size) return scaled;
  wxImage image = bitmaps_[icon].ConvertToImage();
  if (image.GetWidth() != size) image.Rescale(size, size);
  image.SetMaskColour(kIconTransparent.Red(), kIconTransparent.Green(), kIconTransparent.Blue());
  scaled = wxBitmap(image);
  return scaled;
}

CABDetailView::Icon CABDetailView::HitIcon(const wxPoint& point) const {
  for (int icon = 0; icon < kIconCount; ++icon)
    if (!icons_[icon].IsEmpty() && icons_[icon].Contains(point)) return static_cast<Icon>(icon);
  return kIconCount;
}

// The tool tip of the icon under the mouse; none elsewhere.
void CABDetailView::ShowToolTipAt(const wxPoint& point) {
  const Icon icon = HitIcon(point);
  // Mouse moves call this constantly; the tip is touched only when the icon under the mouse
  // changes.
  if (icon == tipIcon_) return;
  tipIcon_ = icon;
  if (icon == kIconCount) {
    UnsetToolTip();
    return;
  }
  std::string tip;
  theUtility.LoadText(kIcons[icon].tip, tip);
  SetToolTip(WindowText(tip));
}

void CABDetailView::Click(const wxPoint& point) {
  switch (HitIcon(point)) {
    case kPhoneIcon:
      if (hooks_.command) hooks_.command(kCmdPhoneLog);
      break;
    case kHomePageIcon:
      if (hooks_.command) hooks_.command(kCmdHomePage);
      break;
    case kMailIcon:
      if (hooks_.command) hooks_.command(kCmdAddressEmail);
      break;
    case kIconCount:
      if (hooks_.edit) hooks_.edit();
      break;
  }
  // Runs last, after the command or the edit has returned.
  if (hooks_.clicked) hooks_.clicked();
}

void CABDetailView::OnLeftDown(wxMouseEvent& event) {
  Click(event.GetPosition());
  event.Skip();
}

void CABDetailView::OnMotion(wxMouseEvent& event) {
  ShowToolTipAt(event.GetPosition());
  event.Skip();
}

void CABDetailView::OnContextMenu(wxContextMenuEvent& event) {
  // A context menu event carries screen coordinates, or wxDefaultPosition when it came from the
  // keyboard.
  if (hooks_.contextMenu) hooks_.contextMenu(event.GetPosition());
}
