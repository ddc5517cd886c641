#include "printengine/dc/DcPrintCanvas.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/record/Cp1252.h"
#include "printengine/dc/ReferenceTextMeasure.h"
#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"

namespace {

// The face the font scale is measured with.
const char kReferenceFace[] = "Sans";
// One inch of character height.
constexpr double kInchPoints = 72.0;
// The text whose width gives a context's font scale.
const char kScaleSample[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789";
// How many measured texts a font keeps before it starts again: enough for
// the texts that come again in every record, bounded for a large book.
constexpr size_t kKeptExtents = 4096;

wxString ToWx(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

wxColour ToWx(PrintColour c) { return wxColour(c.red, c.green, c.blue); }

// The line height of the reference face per pixel of character height, from
// a memory context, which draws a point size at its own resolution.
double ReferenceLinePerPixel() {
  static const double ratio = [] {
    wxBitmap bitmap(8, 8);
    wxMemoryDC memory(bitmap);
    memory.SetFont(wxFontInfo(kInchPoints).FaceName(kReferenceFace));
    wxCoord w = 0, h = 0;
    memory.GetTextExtent("Hg", &w, &h);
    const int ppi = memory.GetPPI().y;
    return h > 0 && ppi > 0 ? static_cast<double>(h) / ppi : 1.0;
  }();
  return ratio;
}

}  // namespace

CDcPrintCanvas::CDcPrintCanvas(wxDC& dc, const PrintDeviceCaps& caps) : CPrintCanvas(caps), dc_(dc) {
  dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  dc_.SetTextForeground(*wxBLACK);
  fontScale_ = MeasureFontScale();
  SetFont(font_);
  ApplyPenAndBrush();
}

CDcPrintCanvas::~CDcPrintCanvas() = default;

wxFont CDcPrintCanvas::MakeFont(const PrintFont& font, double fontScale) {
  // A height of 0 asks for the device's ordinary text size, 10 points.
  constexpr double kDefaultPoints = 10.0;
  // A positive height is the cell height: the reference face's line height
  // per character height gives the character height.
  const double charHeight = font.height > 0 ? font.height / ReferenceLinePerPixel() : -font.height;
  const double points = font.points > 0 ? font.points : font.height == 0 ? kDefaultPoints : charHeight * 72.0 / 100.0;
  wxFontInfo info(std::max(1.0, points * fontScale));
  info.FaceName(ToWx(font.face)).Bold(font.IsBold()).Italic(font.italic);
  return wxFont(info);
}

double CDcPrintCanvas::MeasureFontScale() {
  // The sample's width on this context against its true width: a long text
  // in a large type, so that the context's own whole units hardly count.
  const wxFont reference(wxFontInfo(kInchPoints).FaceName(kReferenceFace));
  dc_.SetFont(reference);
  wxCoord w = 0, h = 0;
  dc_.GetTextExtent(kScaleSample, &w, &h);
  const double trueWidth = CReferenceTextMeasure::Measure(reference, kScaleSample).width * GetCaps().ppiX / kInchPoints;
  return w > 0 && trueWidth > 0 ? trueWidth / w : 1.0;
}

void CDcPrintCanvas::SetFont(const PrintFont& font) {
  font_ = font;
  auto made = std::find_if(fonts_.begin(), fonts_.end(), [&](const MadeFont& f) { return f.font == font; });
  if (made == fonts_.end())
    made = fonts_.insert(fonts_.end(), MadeFont{font, MakeFont(font, fontScale_), MakeFont(font, 1.0), false, {}, {}});
  current_ = static_cast<size_t>(made - fonts_.begin());
}

void CDcPrintCanvas::Select() {
  if (selected_ == static_cast<int>(current_)) return;
  dc_.SetFont(fonts_[current_].wx);
  selected_ = static_cast<int>(current_);
}

PrintFontMetrics CDcPrintCanvas::GetFontMetrics() {
  if (current_ < fonts_.size() && fonts_[current_].hasMetrics) return fonts_[current_].metrics;
  // The constructor made the first font: there is always a current one.
  const wxFont& measuring = fonts_[current_].measuring;
  const CReferenceTextMeasure::Extent line = CReferenceTextMeasure::Measure(measuring, "Hg");
  PrintFontMetrics m;
  m.height = PointsToHundredths(line.height);
  m.descent = PointsToHundredths(line.descent);
  m.ascent = m.height - m.descent;
  m.externalLeading = 0;
  // The width of "g" from the text's own extent, as the preview's and a PDF
  // file's contexts give their character width; a printer context's own is
  // the print system's estimate over many characters, wider, and the
  // report's column gap (ten of them) moved the columns on paper away from
  // where the preview shows them, cutting their lines.
  m.averageCharWidth = std::max(1, PointsToHundredths(CReferenceTextMeasure::Measure(measuring, "g").width));
  fonts_[current_].metrics = m;
  fonts_[current_].hasMetrics = true;
  return m;
}

PrintSize CDcPrintCanvas::GetTextExtent(const std::string& text) {
  auto& kept = fonts_[current_].extents;
  if (const auto found = kept.find(text); found != kept.end()) return found->second;
  if (kept.size() >= kKeptExtents) kept.clear();
  return kept[text] = MeasureText(text);
}

PrintSize CDcPrintCanvas::MeasureText(const std::string& text) {
  const CReferenceTextMeasure::Extent extent = CReferenceTextMeasure::Measure(fonts_[current_].measuring, ToWx(text));
  return {PointsToHundredths(extent.width), PointsToHundredths(extent.height)};
}

int CDcPrintCanvas::PointsToHundredths(double points) {
  // Whole points, rounded up: never narrower than the text comes out.
  constexpr double kSlack = 1e-3;
  return static_cast<int>(std::lround(std::ceil(points - kSlack) * 100.0 / kInchPoints));
}

void CDcPrintCanvas::DrawText(const std::string& text, int x, int y) {
  const PrintPoint at = LogicalToDevice({x, y});
  dc_.SetTextForeground(*wxBLACK);
  dc_.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  Select();
  dc_.DrawText(ToWx(text), at.x, at.y);
}

void CDcPrintCanvas::SetPen(PrintColour colour, int width) {
  penColour_ = colour;
  penWidth_ = width;
  penDotted_ = false;
  ApplyPenAndBrush();
}

void CDcPrintCanvas::SetPenDotted() {
  penDotted_ = true;
  ApplyPenAndBrush();
}

void CDcPrintCanvas::SetBrush(PrintColour colour) {
  brushColour_ = colour;
  hasBrush_ = true;
  ApplyPenAndBrush();
}

void CDcPrintCanvas::SetNoBrush() {
  hasBrush_ = false;
  ApplyPenAndBrush();
}

void CDcPrintCanvas::ApplyPenAndBrush() {
  if (penWidth_ > 0)
    dc_.SetPen(wxPen(ToWx(penColour_), std::max(1, HundredthsToDeviceX(penWidth_)),
                     penDotted_ ? wxPENSTYLE_DOT : wxPENSTYLE_SOLID));
  else
    dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(hasBrush_ ? wxBrush(ToWx(brushColour_)) : *wxTRANSPARENT_BRUSH);
}

void CDcPrintCanvas::DrawRectangle(const PrintRect& rect) {
  if (penDotted_ && penWidth_ > 0) {
    if (hasBrush_) FillRect(rect, brushColour_);
    const PrintPoint corners[] = {{rect.left, rect.top}, {rect.right, rect.top}, {rect.right, rect.bottom},
                                  {rect.left, rect.bottom}};
    for (size_t i = 0; i < std::size(corners); ++i) DrawDots(corners[i], corners[(i + 1) % std::size(corners)]);
    return;
  }
  ApplyPenAndBrush();
  const PrintPoint a = LogicalToDevice({rect.left, rect.top});
  const PrintPoint b = LogicalToDevice({rect.right, rect.bottom});
  dc_.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
}

void CDcPrintCanvas::DrawLine(PrintPoint from, PrintPoint to) {
  if (penDotted_ && penWidth_ > 0 && DrawDots(from, to)) return;
  ApplyPenAndBrush();
  const PrintPoint a = LogicalToDevice(from);
  const PrintPoint b = LogicalToDevice(to);
  dc_.DrawLine(a.x, a.y, b.x, b.y);
}

bool CDcPrintCanvas::DrawDots(PrintPoint from, PrintPoint to) {
  constexpr int kDotPitch = 3;
  if (from.x != to.x && from.y != to.y) return false;
  const bool across = from.y == to.y;
  const int first = std::min(across ? from.x : from.y, across ? to.x : to.y);
  const int last = std::max(across ? from.x : from.y, across ? to.x : to.y);
  const int side = std::max(1, HundredthsToDeviceX(penWidth_));
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToWx(penColour_)));
  // The first multiple of the pitch at or after the line's start.
  const int start = first + ((kDotPitch - first % kDotPitch) % kDotPitch);
  for (int at = start; at <= last; at += kDotPitch) {
    const PrintPoint dot = LogicalToDevice(across ? PrintPoint{at, from.y} : PrintPoint{from.x, at});
    dc_.DrawRectangle(dot.x - side / 2, dot.y - side / 2, side, side);
  }
  ApplyPenAndBrush();
  return true;
}

void CDcPrintCanvas::FillRect(const PrintRect& rect, PrintColour colour) {
  const PrintPoint a = LogicalToDevice({rect.left, rect.top});
  const PrintPoint b = LogicalToDevice({rect.right, rect.bottom});
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(ToWx(colour)));
  dc_.DrawRectangle(a.x, a.y, b.x - a.x, b.y - a.y);
  ApplyPenAndBrush();
}

void CDcPrintCanvas::FillBar(const PrintRectF& bar) {
  // Each edge on its own nearest device unit, so that bars a fraction of a
  // hundredth apart keep their pitch.
  const PrintDeviceCaps& caps = GetCaps();
  auto x = [&](double v) { return static_cast<wxCoord>(std::lround(v * caps.ppiX / 100.0)); };
  auto y = [&](double v) { return static_cast<wxCoord>(std::lround(-v * caps.ppiY / 100.0)); };
  const wxCoord left = x(bar.left), top = y(bar.top);
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(*wxBLACK_BRUSH);
  dc_.DrawRectangle(left, top, std::max<wxCoord>(1, x(bar.right) - left), std::max<wxCoord>(1, y(bar.bottom) - top));
  ApplyPenAndBrush();
}

wxRect CDcPrintCanvas::DeviceRect(const PrintRect& box) const {
  const PrintPoint a = LogicalToDevice({box.left, box.top});
  const PrintPoint b = LogicalToDevice({box.right, box.bottom});
  return wxRect(a.x, a.y, b.x - a.x, b.y - a.y);
}

void CDcPrintCanvas::DrawBitmap(const CDib& picture, const PrintRect& box) {
  const wxRect rect = DeviceRect(box);
  picture.Draw(dc_, rect.x, rect.y, rect.width, rect.height);
}

void CDcPrintCanvas::DrawMetafile(const CMetaFileInfo& picture, const PrintRect& box) {
  picture.Draw(dc_, DeviceRect(box), true);
  // A metafile's text leaves its font in the context's graphics context.
  selected_ = kNoneSelected;
}
