// The metafile players: any bytes played as a Windows metafile and as an
// enhanced metafile, onto a canvas that checks what it is given.

#include <cstdlib>
#include <string>
#include <vector>

#include "printengine/picture/EmfPlayer.h"
#include "printengine/picture/WmfPlayer.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/printengine/picture/PictureFixtures.h"

namespace {

// Plays each input twice onto one canvas, first as a Windows metafile and then as an enhanced one.
// The canvas adds up the sizes of figures and texts and aborts on an image whose pixels don't
// match its stated size. The seeds are small metafiles of both kinds, built record by record.
class CheckingCanvas : public CMetaCanvas {
 public:
  void DrawFigures(const std::vector<MetaFigure>& figures, bool, const MetaPen&, const MetaBrush&, bool) override {
    for (const MetaFigure& figure : figures) points_ += figure.size();
  }
  void DrawText(const MetaText& text) override { points_ += text.text.size(); }
  void DrawImage(const MetaImage& image, const MetaPoint&, const MetaPoint&) override {
    // Three bytes per pixel: a 3 by 2 image must hold exactly 18. The cast to size_t comes first,
    // so the product is not computed in int.
    if (image.width <= 0 || image.height <= 0 || image.rgb.size() != size_t(image.width) * image.height * 3)
      std::abort();
  }

 private:
  size_t points_ = 0;
};

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckingCanvas canvas;
  CWmfPlayer(canvas, 4).Play(data, size, 0, 0, 640, 480, 1000, 700);
  CEmfPlayer(canvas).Play(data, size, 0, 0, 640, 480);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  const std::vector<uint8_t> bitmap = BitmapFile(3, 2, 8, 0xFF);
  std::vector<uint8_t> blit;
  for (int v : {0, 0, 0, 0, 10, 10, 0, 0, 3, 2}) Append(blit, int32_t{v});
  // Offsets count from the start of the record: 8 bytes of type and size plus 18 values of 4 bytes
  // put the bitmap header at 80, and its 48 bytes put the pixels at 128.
  for (uint32_t v : {80u, 48u, 128u, 8u, 0u, 0x00CC0020u, 30u, 20u}) Append(blit, v);
  // Skips the 14-byte bitmap file header, which a bitmap inside a metafile record doesn't have.
  blit.insert(blit.end(), bitmap.begin() + 14, bitmap.end());
  std::vector<uint8_t> dib{0x20, 0, 0xCC, 0};  // SRCCOPY
  for (int v : {0, 0, 3, 2, 10, 10}) Append(dib, int16_t(v));
  dib.insert(dib.end(), bitmap.begin() + 14, bitmap.end());
  // The PolyPolygon numbers are two polygons, three points in each, then six x, y pairs. The
  // Bezier points are packed with x in the low half, so 0x000A0000 is (0, 10). 0x3F800000 is the
  // float 1.0, which makes the transform an identity.
  std::vector<std::string> seeds{
      Text(WmfBuilder()
               .Pen(0xFF, 2)
               .Brush(0xFF00, 2)
               .Font(-20, "Serif")
               .Add(WmfRecord::kSetWindowExt, {100, 100})
               .Add(WmfRecord::kSaveDc, {})
               .Add(WmfRecord::kPolyPolygon, {2, 3, 3, 0, 0, 9, 0, 0, 9, 5, 5, 8, 5, 5, 8})
               .Add(WmfRecord::kPie, {0, 10, 10, 0, 40, 40, 0, 0})
               .Add(WmfRecord::kRestoreDc, {-1})
               .Text(5, 5, "Hello")
               .AddBytes(WmfRecord::kDibBitBlt, dib)
               .Bits()),
      Text(EmfBuilder()
               .Add(EmfRecord::kSetMapMode, {8})
               .Add(EmfRecord::kModifyWorldTransform, {0x3F800000, 0, 0, 0x3F800000, 0, 0, 2})
               .Add(EmfRecord::kPolyBezier16, {0, 0, 0, 0, 4, 0, 0x000A0000, 0x000A000A, 0x0000000A})
               .Add(EmfRecord::kRoundRect, {0, 0, 50, 50, 10, 10})
               .AddBytes(EmfRecord::kStretchDiBits, blit)
               .Bytes(0, 0, 100, 100)),
      "",
  };
  // The drawing the rendering tests check, upright and flipped.
  for (const bool flipped : {false, true}) {
    seeds.push_back(Text(PictureFixtures::Wmf(flipped).Bits()));
    seeds.push_back(Text(PictureFixtures::EmfBytes(flipped)));
  }
  return seeds;
}
