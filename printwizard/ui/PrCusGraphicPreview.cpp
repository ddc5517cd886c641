/*
 * Shows one picture at a time, held either as a bitmap or as a metafile. Loading empties both
 * holders, fills the one chosen by the file's name and asks for a repaint; the paint handler then
 * draws whichever is filled.
 */
#include "printwizard/ui/PrCusGraphicPreview.h"

#include <wx/dcclient.h>
#include <wx/filefn.h>

#include <cstdlib>

#include "core/ui/draw/DCStateSaver.h"
#include "core/ui/draw/WinUtil.h"
#include "printengine/picture/FileException.h"

namespace {

constexpr int kPreviewWidth = 200, kPreviewHeight = 120;
constexpr int kFrameInset = 2;
constexpr int kCaptionDrop = 8;
constexpr int kAreaInsetX = 5;
constexpr int kAreaInsetY = 8;

bool IsBitmapName(const std::string& path) { return wxString::FromUTF8(path).Right(3).IsSameAs("bmp", false); }

}  // namespace

CPrCusGraphicPreview::CPrCusGraphicPreview(wxWindow* parent, int id)
    : wxPanel(parent, id, wxDefaultPosition, wxSize(kPreviewWidth, kPreviewHeight), wxBORDER_SUNKEN) {
  SetMinSize(wxSize(kPreviewWidth, kPreviewHeight));
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
  });
}

void CPrCusGraphicPreview::ShowPicture(const std::string& path) {
  bitmap_ = CDib();
  metafile_.Free();
  if (wxFileExists(wxString::FromUTF8(path))) {
    if (IsBitmapName(path)) {
      bitmap_.Load(path);
    } else {
      try {
        metafile_.LoadPlaceable(path);
      } catch (const CFileException&) {
        // Leaves the holder empty after a failed load, so HasPicture is false and nothing is
        // drawn.
        metafile_.Free();
      }
    }
  }
  Refresh();
}

void CPrCusGraphicPreview::Draw(wxDC& dc) {
  const wxRect frame(GetClientSize());
  if (bitmap_.HasImage()) {
    // For a client area of 196 by 116, the steps give 192 by 112 at (2, 2), then 192 by 104 at (2,
    // 10), then 182 by 88 at (7, 18).
    wxRect area = frame;
    area.Deflate(kFrameInset);
    area.y += kCaptionDrop;
    area.height -= kCaptionDrop;
    area.Deflate(kAreaInsetX, kAreaInsetY);
    const CDib::Size size = bitmap_.GetSize();
    // A bitmap stored top-down has a negative height, so only its size counts for the proportions.
    const wxRect fitted = FitPictureRect(dc, area, size.width, std::abs(size.height), true);
    bitmap_.Draw(dc, fitted.x, fitted.y, fitted.width, fitted.height);
  } else if (!metafile_.IsEmpty()) {
    CDCStateSaver saved(dc);
    metafile_.Draw(dc, frame, true);
    saved.Restore();
  }
}
