#include "printengine/AddressFit.h"

#include <cstdlib>

namespace {

constexpr int kFloorPoints = 6;
constexpr int kPointsPerInch = 72;
constexpr int kUnitsPerInch = 100;

}  // namespace

int CAddressFit::FloorSize() { return MulDiv(kFloorPoints, kUnitsPerInch, kPointsPerInch); }

int CAddressFit::SizeOf(const PrintFont& font) { return std::abs(font.height); }

CAddressFit::Result CAddressFit::Fit(int size, const std::function<bool(int size)>& fits) {
  const int floor = FloorSize();
  for (int tried = size; tried >= floor || tried == size; --tried)
    if (fits(tried)) return {tried, true};
  return {size > floor ? floor : size, false};
}

PrintFont CAddressFit::AtSize(const PrintFont& font, int size) {
  PrintFont scaled = font;
  scaled.height = font.height < 0 ? -size : size;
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
  const Result fit = Fit(SizeOf(style.font), [&](int size) {
    const PrintSize block = engine.MeasureRecordBlock(canvas, document, room, AtSize(measured, size));
    return block.width < room.Width() && -block.height < room.Height();
  });
  style = AtSize(style, fit.size);
  return fit;
}
