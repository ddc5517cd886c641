/*
 * Loads and scales a picture once, when the panel is made, so that painting merely draws the
 * finished bitmap inside the frame.
 */
#include "printwizard/ui/PrWizSidePicture.h"

#include <wx/dcclient.h>
#include <wx/image.h>

#include "core/ui/draw/BitmapResource.h"
#include "printwizard/CustomPageIds.h"

namespace {

constexpr int kFrameWidth = 129, kFrameHeight = 249;
constexpr int kInset = 5;

}  // namespace

CPrWizSidePicture::CPrWizSidePicture(wxWindow* parent, const char* picture)
    : wxPanel(parent, kIdSidePicture, wxDefaultPosition, wxSize(kFrameWidth, kFrameHeight)) {
  SetMinSize(wxSize(kFrameWidth, kFrameHeight));
  wxBitmap loaded;
  if (LoadBitmapResource(picture, loaded))
    bitmap_ = wxBitmap(loaded.ConvertToImage().Scale(kFrameWidth - 2 * kInset, kFrameHeight - 2 * kInset,
                                                     wxIMAGE_QUALITY_HIGH));
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    // Created even without a picture, since wxWidgets requires a paint handler to make its paint
    // context.
    wxPaintDC dc(this);
    if (bitmap_.IsOk()) dc.DrawBitmap(bitmap_, kInset, kInset);
  });
}
