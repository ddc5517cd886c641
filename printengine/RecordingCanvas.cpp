/*
 * Stands in for a drawing surface by adding a RecordedDraw to draws_ for each draw call, in call
 * order. Font, pen and brush calls only change the current state, which later draws copy into
 * their records. Measuring calls are answered by the device canvas in metrics_ when there is one,
 * else by MetricsOf from the current font. Texts, Bars and FindText read the record back.
 */
#include "printengine/RecordingCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

// 8.5 x 11 inches at 100 pixels per inch.
PrintDeviceCaps LetterAt100() {
  PrintDeviceCaps caps;
  caps.ppiX = caps.ppiY = 100;
  caps.pageWidth = caps.physicalWidth = 850;
  caps.pageHeight = caps.physicalHeight = 1100;
  return caps;
}

// The character height a font of height 0 gets (the device's default font).
constexpr int kDefaultCharHeight = 14;

}  // namespace

CRecordingCanvas::CRecordingCanvas() : CPrintCanvas(LetterAt100()) {}

CRecordingCanvas::CRecordingCanvas(const PrintDeviceCaps& caps) : CPrintCanvas(caps) {}

CRecordingCanvas::CRecordingCanvas(CPrintCanvas& metrics) : CPrintCanvas(metrics.GetCaps()), metrics_(&metrics) {}

void CRecordingCanvas::SetFont(const PrintFont& font) {
  font_ = font;
  // The device canvas measures with its own current font, so it has to follow. Its former font is
  // not put back here: whoever goes on using that canvas must select a font again.
  if (metrics_) metrics_->SetFont(font);
}

// Height 20 gives ascent 16, descent 4, height 20, leading 1 and width 8; height -12 gives 12, 3,
// 15, 1 and 6. The divisions drop fractions.
PrintFontMetrics CRecordingCanvas::MetricsOf(const PrintFont& font) {
  // A positive height is the cell height, ascent and descent together.
  const int em = font.height == 0 ? kDefaultCharHeight : font.height > 0 ? font.height * 4 / 5 : -font.height;
  PrintFontMetrics m;
  m.ascent = em;
  m.descent = em / 4;
  m.height = m.ascent + m.descent;
  m.externalLeading = em / 10;
  // Keeps characters at least one unit wide for tiny fonts, where half the character height would
  // be 0.
  m.averageCharWidth = std::max(1, em / 2);
  return m;
}

PrintFontMetrics CRecordingCanvas::GetFontMetrics() {
  return metrics_ ? metrics_->GetFontMetrics() : MetricsOf(font_);
}

PrintSize CRecordingCanvas::GetTextExtent(const std::string& text) {
  if (metrics_) return metrics_->GetTextExtent(text);
  const PrintFontMetrics m = MetricsOf(font_);
  // Counts bytes, whatever the characters are: "Hello" at height -12 is 30 wide and 15 high.
  return {static_cast<int>(text.size()) * m.averageCharWidth, m.height};
}

void CRecordingCanvas::DrawText(const std::string& text, int x, int y) {
  const PrintSize size = GetTextExtent(text);
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Text;
  draw.text = text;
  // Logical y falls down the page, so the bottom is y less the height: text 15 high at y -100 ends
  // at -115.
  draw.box = {x, y, x + size.width, y - size.height};
  draw.font = font_;
  draws_.push_back(draw);
}

// A new pen ends the dotted state; its colour and width are not recorded.
void CRecordingCanvas::SetPen(PrintColour, int) { dotted_ = false; }

void CRecordingCanvas::SetBrush(PrintColour colour) {
  brush_ = colour;
  hasBrush_ = true;
}

void CRecordingCanvas::DrawRectangle(const PrintRect& rect) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Rectangle;
  draw.box = rect;
  // SetNoBrush clears only the flag, so an unfilled rectangle still carries the last brush colour.
  // Check filled before reading colour.
  draw.colour = brush_;
  draw.filled = hasBrush_;
  draw.dotted = dotted_;
  draws_.push_back(draw);
}

void CRecordingCanvas::DrawLine(PrintPoint from, PrintPoint to) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Line;
  // Holds the two end points as given, not sorted: a line drawn leftwards has left greater than
  // right.
  draw.box = {from.x, from.y, to.x, to.y};
  draw.dotted = dotted_;
  draws_.push_back(draw);
}

void CRecordingCanvas::FillRect(const PrintRect& rect, PrintColour colour) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Fill;
  draw.box = rect;
  draw.colour = colour;
  draw.filled = true;
  draws_.push_back(draw);
}

void CRecordingCanvas::FillBar(const PrintRectF& bar) {
  RecordedDraw draw;
  draw.kind = RecordedDraw::Kind::Bar;
  // The box is rounded to whole units, 10.4 to 10 and 10.5 to 11; the fractions survive only in
  // exact.
  draw.box = {static_cast<int>(std::lround(bar.left)), static_cast<int>(std::lround(bar.top)),
              static_cast<int>(std::lround(bar.right)), static_cast<int>(std::lround(bar.bottom))};
  draw.exact = bar;
  draw.filled = true;
  draws_.push_back(draw);
}

std::vector<PrintRectF> CRecordingCanvas::Bars() const {
  std::vector<PrintRectF> bars;
  for (const RecordedDraw& d : draws_)
    if (d.kind == RecordedDraw::Kind::Bar) bars.push_back(d.exact);
  return bars;
}

void CRecordingCanvas::DrawBitmap(const CDib&, const PrintRect& box) { RecordPicture(RecordedDraw::Kind::Bitmap, box); }

void CRecordingCanvas::DrawMetafile(const CMetaFileInfo&, const PrintRect& box) {
  RecordPicture(RecordedDraw::Kind::Metafile, box);
}

void CRecordingCanvas::RecordPicture(RecordedDraw::Kind kind, const PrintRect& box) {
  RecordedDraw draw;
  draw.kind = kind;
  draw.box = box;
  draws_.push_back(draw);
}

std::vector<std::string> CRecordingCanvas::Texts() const {
  std::vector<std::string> texts;
  for (const RecordedDraw& d : draws_)
    if (d.kind == RecordedDraw::Kind::Text) texts.push_back(d.text);
  return texts;
}

// The pointer leads into draws_, so a further draw call or Clear can leave it dangling.
const RecordedDraw* CRecordingCanvas::FindText(const std::string& text) const {
  auto it = std::find_if(draws_.begin(), draws_.end(),
                         [&](const RecordedDraw& d) { return d.kind == RecordedDraw::Kind::Text && d.text == text; });
  return it == draws_.end() ? nullptr : &*it;
}
