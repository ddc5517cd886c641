/*
 * Draws figures, text and images through a wxGraphicsContext, after small helpers turn numeric
 * colours, pen styles, hatches and fonts into wx objects. The constructor borrows the device
 * context's own graphics context or creates one, and saves its state; the destructor restores that
 * state. The drawing methods use the context without testing it, so a caller must see IsOk return
 * true first. Figures, text and images with coordinates that are not finite are left out.
 */
#include "printengine/picture/draw/GraphicsMetaCanvas.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The largest character height drawn; larger fonts are damaged records.
constexpr double kLargestFontHeight = 4000;
// Pens narrower than this, zero width included, are stroked one unit wide.
constexpr double kThinnestLine = 1;
// Enlarged bitmaps of more pixels than this are left to the drawing's own
// smoothing.
constexpr double kLargestEnlargedImage = 4096.0 * 4096.0;
// Text alignment flags.
constexpr uint32_t kAlignRight = 2, kAlignCentre = 6, kAlignBottom = 8, kAlignBaseline = 24;

// Red sits in the lowest byte: 0xFF8040 gives red 0x40, green 0x80 and blue 0xFF.
wxColour Colour(uint32_t reference) { return wxColour(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF); }

bool Finite(const MetaPoint& point) { return std::isfinite(point.x) && std::isfinite(point.y); }

// The style is an index into the table: 3 and 4 both come out as dot-dash, and 5 or more falls
// back to a solid line.
wxPenStyle PenStyle(uint32_t style) {
  static constexpr wxPenStyle kStyles[] = {wxPENSTYLE_SOLID, wxPENSTYLE_LONG_DASH, wxPENSTYLE_DOT, wxPENSTYLE_DOT_DASH,
                                           wxPENSTYLE_DOT_DASH};
  return style < std::size(kStyles) ? kStyles[style] : wxPENSTYLE_SOLID;
}

// A hatch outside 0 to 5, such as -1, gives a solid fill.
wxBrush Brush(const MetaBrush& brush) {
  static constexpr wxBrushStyle kHatches[] = {wxBRUSHSTYLE_HORIZONTAL_HATCH, wxBRUSHSTYLE_VERTICAL_HATCH,
                                              wxBRUSHSTYLE_FDIAGONAL_HATCH,  wxBRUSHSTYLE_BDIAGONAL_HATCH,
                                              wxBRUSHSTYLE_CROSS_HATCH,      wxBRUSHSTYLE_CROSSDIAG_HATCH};
  const bool hatched = brush.hatch >= 0 && static_cast<size_t>(brush.hatch) < std::size(kHatches);
  return wxBrush(Colour(brush.colour), hatched ? kHatches[brush.hatch] : wxBRUSHSTYLE_SOLID);
}

wxFont Font(const MetaFont& font) {
  // Clamping comes before the conversion to int, so a huge height cannot overflow it; a height of
  // 0.3 rounds to 0 and is raised to 1. The clamp does not catch NaN, which DrawText turns away
  // beforehand. Width 0 leaves the character width to the font.
  wxFontInfo info(wxSize(0, static_cast<int>(std::clamp(std::round(font.height), 1.0, kLargestFontHeight))));
  if (!font.face.empty()) info.FaceName(wxString::FromUTF8(font.face));
  info.Italic(font.italic).Underlined(font.underline).Strikethrough(font.strikeout);
  info.Weight(std::clamp(font.weight, 1, 1000));
  return wxFont(info);
}

}  // namespace

CGraphicsMetaCanvas::CGraphicsMetaCanvas(wxDC& dc) : gc_(dc.GetGraphicsContext()) {
  if (!gc_) {
    owned_.reset(wxGraphicsContext::CreateFromUnknownDC(dc));
    gc_ = owned_.get();
  }
  if (gc_) gc_->PushState();
}

CGraphicsMetaCanvas::~CGraphicsMetaCanvas() {
  // This runs before the members are destroyed, so a context held by owned_ is still alive here.
  if (gc_) gc_->PopState();
}

void CGraphicsMetaCanvas::DrawFigures(const std::vector<MetaFigure>& figures, bool closed, const MetaPen& pen,
                                      const MetaBrush& brush, bool winding) {
  // All figures share one path, so the fill rule sees them together: a small square inside a large
  // one stays a hole under the odd-even rule.
  wxGraphicsPath path = gc_->CreatePath();
  for (const MetaFigure& figure : figures) {
    if (figure.empty() || !std::all_of(figure.begin(), figure.end(), Finite)) continue;
    path.MoveToPoint(figure.front().x, figure.front().y);
    for (size_t i = 1; i < figure.size(); ++i) path.AddLineToPoint(figure[i].x, figure[i].y);
    if (closed) path.CloseSubpath();
  }
  // Open figures are never filled. The fill comes before the stroke so that it does not cover the
  // inner half of the outline.
  if (brush.visible && closed) {
    gc_->SetBrush(Brush(brush));
    gc_->FillPath(path, winding ? wxWINDING_RULE : wxODDEVEN_RULE);
  }
  if (pen.visible) {
    gc_->SetPen(gc_->CreatePen(
        wxGraphicsPenInfo(Colour(pen.colour), std::max(pen.width, kThinnestLine), PenStyle(pen.style))));
    gc_->StrokePath(path);
  }
}

void CGraphicsMetaCanvas::DrawText(const MetaText& text) {
  if (!Finite(text.origin) || text.text.empty() || !std::isfinite(text.font.height)) return;
  const wxString string = wxString::FromUTF8(text.text);
  gc_->SetFont(Font(text.font), Colour(text.colour));
  double width = 0, height = 0, descent = 0;
  gc_->GetTextExtent(string, &width, &height, &descent);
  // The offset from the alignment point to the text's top left corner,
  // turned with the text.
  double dx = 0, dy = 0;
  // The centre flag (6) contains the right flag (2), so the whole mask is compared first;
  // otherwise centred text would be taken for right-aligned. Baseline (24) and bottom (8) overlap
  // in the same way.
  if ((text.align & kAlignCentre) == kAlignCentre)
    dx = -width / 2;
  else if (text.align & kAlignRight)
    dx = -width;
  if ((text.align & kAlignBaseline) == kAlignBaseline)
    dy = -(height - descent);
  else if (text.align & kAlignBottom)
    dy = -height;
  // Angles are in degrees, counterclockwise, while y grows downwards. At 90 degrees with dx = -50
  // and dy = 0, the text starts 50 units below its alignment point and runs up to it.
  const double angle = std::isfinite(text.font.angle) ? text.font.angle * std::numbers::pi / 180 : 0;
  const double x = text.origin.x + dx * std::cos(angle) + dy * std::sin(angle);
  const double y = text.origin.y - dx * std::sin(angle) + dy * std::cos(angle);
  if (angle != 0)
    gc_->DrawText(string, x, y, angle);
  else if (text.opaque)
    gc_->DrawText(string, x, y, gc_->CreateBrush(wxBrush(Colour(text.background))));
  else
    gc_->DrawText(string, x, y);
}

void CGraphicsMetaCanvas::DrawImage(const MetaImage& image, const MetaPoint& topLeft, const MetaPoint& size) {
  if (image.width <= 0 || image.height <= 0 || !Finite(topLeft) || !Finite(size)) return;
  // The last argument makes wxImage use the pixels in place without freeing them, so image.rgb
  // must stay alive and unchanged while picture refers to it.
  wxImage picture(image.width, image.height, const_cast<unsigned char*>(image.rgb.data()), true);
  // Enlarged pixels stay sharp squares, as a bitmap stretched by the
  // system's own blit; shrunk ones are smoothed by the drawing.
  const double width = std::round(std::abs(size.x)), height = std::round(std::abs(size.y));
  // A 10 x 10 image drawn at 300 x 200 is first scaled to exactly that size. The pixel limit also
  // keeps both conversions to int in range. Only this step uses the rounded, unsigned size; the
  // drawing below gets the size as it was given.
  if (width >= image.width && height >= image.height && width * height <= kLargestEnlargedImage)
    picture = picture.Scale(static_cast<int>(width), static_cast<int>(height), wxIMAGE_QUALITY_NEAREST);
  gc_->DrawBitmap(gc_->CreateBitmapFromImage(picture), topLeft.x, topLeft.y, size.x, size.y);
}
