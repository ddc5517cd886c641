/*
 * Loads four pictures at construction and paints the one that fits the button's state over a fresh
 * button face. The base class tracks presses and calls Render; CurrentPicture chooses among the
 * pictures that loaded.
 */
#include "core/ui/draw/MaskedBitmapButton.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "core/ui/draw/BitmapResource.h"

const wxColour CMaskedBitmapButton::kKeyColour(192, 192, 192);

namespace {

// The picture of that name with the key colour masked out; an empty bitmap
// when there is none.
wxBitmap LoadMasked(const std::string& name) {
  wxBitmap bitmap;
  // The bitmap takes ownership of the mask.
  if (LoadBitmapResource(name, bitmap)) bitmap.SetMask(new wxMask(bitmap, CMaskedBitmapButton::kKeyColour));
  return bitmap;
}

}  // namespace

CMaskedBitmapButton::CMaskedBitmapButton(wxWindow* parent, wxWindowID id, const std::string& name,
                                         const wxPoint& pos)
    : normal_(LoadMasked(name + "U")),
      selected_(LoadMasked(name + "D")),
      focused_(LoadMasked(name + "F")),
      disabled_(LoadMasked(name + "X")) {
  Create(parent, id, wxString::FromUTF8(name), pos, wxDefaultSize, 0, "CMaskedBitmapButton");
  // Sizes the button through DoGetBestClientSize, which needs normal_ already loaded.
  SetInitialSize();
}

const wxBitmap& CMaskedBitmapButton::CurrentPicture() const {
  // Each state needs its own picture to count: a disabled button without one, neither pressed nor
  // focused, shows the normal picture.
  if (!IsEnabled() && disabled_.IsOk()) return disabled_;
  if (IsPressed() && selected_.IsOk()) return selected_;
  if (HasFocus() && focused_.IsOk()) return focused_;
  return normal_;
}

void CMaskedBitmapButton::Render(wxDC& dc) {
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
  // The face goes first because masked pixels leave whatever lies beneath them visible.
  dc.DrawRectangle(wxPoint(0, 0), GetClientSize());
  const wxBitmap& picture = CurrentPicture();
  if (picture.IsOk()) dc.DrawBitmap(picture, 0, 0, true);
}

wxSize CMaskedBitmapButton::DoGetBestClientSize() const {
  return normal_.IsOk() ? normal_.GetSize() : wxSize(24, 24);
}
