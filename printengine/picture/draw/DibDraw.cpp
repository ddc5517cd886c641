// CDib's drawing: the whole bitmap stretched into a rectangle.

#include <wx/dc.h>

#include "printengine/picture/Dib.h"
#include "printengine/picture/DibDecoder.h"
#include "printengine/picture/draw/GraphicsMetaCanvas.h"

// Decodes the packed bitmap and passes the pixels to a graphics canvas over the context, which
// fits them to the rectangle; false means nothing was drawn, for want of an image, a decodable
// bitmap or a graphics context.
bool CDib::Draw(wxDC& dc, int x, int y, int width, int height) const {
  MetaImage image;
  if (!HasImage() || !DibDecoder::Decode(GetPackedDib(), GetPackedDibSize(), GetBitsOffsetInPackedDib(), image))
    return false;
  CGraphicsMetaCanvas canvas(dc);
  if (!canvas.IsOk()) return false;
  canvas.DrawImage(image, {static_cast<double>(x), static_cast<double>(y)},
                   {static_cast<double>(width), static_cast<double>(height)});
  return true;
}
