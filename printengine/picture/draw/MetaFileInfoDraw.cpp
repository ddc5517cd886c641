// CMetaFileInfo's drawing: the metafile played over a rectangle of a device
// context, palette indexes through the picture's own palette when asked.

#include <wx/dc.h>

#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/draw/GraphicsMetaCanvas.h"

namespace {
constexpr double kMillimetresPerInch = 25.4;
}

bool CMetaFileInfo::Draw(wxDC& dc, const wxRect& rect, bool usePalette) const {
  if (IsEmpty()) return false;
  CGraphicsMetaCanvas canvas(dc);
  return canvas.IsOk() &&
         Play(canvas, rect.x, rect.y, rect.width, rect.height, dc.GetPPI().x / kMillimetresPerInch, usePalette);
}
