#include "printengine/AddressFit.h"

#include <cstdlib>

namespace {

constexpr int kFloorPoints = 6;
constexpr int kPointsPerInch = 72;
constexpr int kUnitsPerInch = 100;

}  // namespace

// 6 points are 8 1/3 hundredths of an inch: the floor's size is 8 whole
// hundredths, whose character height is drawn at 6 points exactly (AtSize).
int CAddressFit::FloorSize() { return kFloorPoints * kUnitsPerInch / kPointsPerInch; }

int CAddressFit::FloorSize(CPrintCanvas& canvas, const PrintFont& font) {
  if (font.height <= 0) return FloorSize();
  // A cell height holds the character height and the face's leading: the
  // floor is the cell of a 6-point character by the face's own proportion,
  // rounded up.
  const PrintFont previous = canvas.GetFont();
  PrintFont character = font;
  character.height = -kUnitsPerInch;
  character.points = 0;
  canvas.SetFont(character);
  const int line = canvas.GetFontMetrics().height;
  canvas.SetFont(previous);
  const int perInch = kPointsPerInch * kUnitsPerInch;
  return line > 0 ? (kFloorPoints * kUnitsPerInch * line + perInch - 1) / perInch : FloorSize();
}

int CAddressFit::SizeOf(const PrintFont& font) { return std::abs(font.height); }

CAddressFit::Result CAddressFit::Fit(int size, int floor, const std::function<bool(int size)>& fits) {
  for (int tried = size; tried >= floor || tried == size; --tried)
    if (fits(tried)) return {tried, true};
  return {size > floor ? floor : size, false};
}

PrintFont CAddressFit::AtSize(const PrintFont& font, int size) {
  PrintFont scaled = font;
  scaled.height = font.height < 0 ? -size : size;
  scaled.points = font.height < 0 && size == FloorSize() ? kFloorPoints : 0;
  return scaled;
}

RecordBlockStyle CAddressFit::AtSize(const RecordBlockStyle& style, int size) {
  RecordBlockStyle scaled = style;
  const int own = SizeOf(style.font);
  if (own == size || own == 0) return scaled;
  scaled.font = AtSize(style.font, size);
  scaled.altFont = AtSize(style.altFont, MulDiv(SizeOf(style.altFont), size, own));
  return scaled;
}

CAddressFit::Result CAddressFit::FitBlock(CPrintEngine& engine, CPrintCanvas& canvas, CKelvorDocData& document,
                                          const PrintRect& room, RecordBlockStyle& style) {
  RecordBlockStyle measured = style;
  measured.widthAsDrawn = true;
  const Result fit = Fit(SizeOf(style.font), FloorSize(canvas, style.font), [&](int size) {
    const PrintSize block = engine.MeasureRecordBlock(canvas, document, room, AtSize(measured, size));
    return block.width < room.Width() && -block.height < room.Height();
  });
  style = AtSize(style, fit.size);
  return fit;
}
