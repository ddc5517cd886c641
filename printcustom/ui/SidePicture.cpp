/*
 * Shows a bitmap resource inside a fixed margin, either stretched to the window or cut to it.
 * FollowPage holds the bitmap only while its page is shown, and painting without one draws
 * nothing.
 */
#include "printcustom/ui/SidePicture.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <string>

#include "core/ui/draw/BitmapResource.h"
#include "printcustom/CustomSheetIds.h"

CSidePicture::CSidePicture(wxWindow* parent, bool stretch) : CSidePicture(parent, stretch, wxSize(kWidth, kHeight)) {}

CSidePicture::CSidePicture(wxWindow* parent, bool stretch, const wxSize& size)
    : wxWindow(parent, kIdSidePicture, wxDefaultPosition, size), stretch_(stretch) {
  // Sizers go by the minimum size, so the window keeps its room even without a picture.
  SetMinSize(size);
  Bind(wxEVT_PAINT, &CSidePicture::OnPaint, this);
}

bool CSidePicture::Load(int bitmapId) {
  Release();
  // The resource name is built from the number, so 12 loads "BMP12". An id of 0 or below loads
  // nothing and returns false.
  const bool loaded = bitmapId > 0 && LoadBitmapResource("BMP" + std::to_string(bitmapId), picture_);
  Refresh();
  return loaded;
}

void CSidePicture::Release() {
  picture_ = wxBitmap();
  Refresh();
}

void CSidePicture::FollowPage(bool pageShown, int bitmapId) {
  if (pageShown)
    Load(bitmapId);
  else
    Release();
}

void CSidePicture::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  if (!picture_.IsOk()) return;
  // The inset is taken off on both sides: a width of 100 with an inset of 3 leaves 94.
  const wxSize inside = GetClientSize() - wxSize(2 * kInset, 2 * kInset);
  wxMemoryDC source(picture_);
  if (stretch_)
    dc.StretchBlit(kInset, kInset, inside.x, inside.y, &source, 0, 0, picture_.GetWidth(), picture_.GetHeight());
  else
    dc.Blit(kInset, kInset, std::min(inside.x, picture_.GetWidth()), std::min(inside.y, picture_.GetHeight()),
            &source, 0, 0);
}
