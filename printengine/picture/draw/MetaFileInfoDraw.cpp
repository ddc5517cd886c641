// CMetaFileInfo's drawing: the metafile played over a rectangle of a device
// context. Colours are drawn as they are, so the palette is not needed.

#include <wx/dc.h>

#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/draw/GraphicsMetaCanvas.h"

namespace {
constexpr double kMillimetresPerInch = 25.4;
}

bool CMetaFileInfo::Draw(wxDC& dc, const wxRect& rect, bool /*usePalette*/) const {
  if (IsEmpty()) return false;
  CGraphicsMetaCanvas canvas(dc);
  return canvas.IsOk() &&
         Play(canvas, rect.x, rect.y, rect.width, rect.height, dc.GetPPI().x / kMillimetresPerInch);
}
