#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "printengine/picture/EmfPlayer.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/WmfPlayer.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/printengine/picture/RecordingCanvas.h"
#include "tests/support/TempHome.h"

namespace {

constexpr double kPixelsPerMillimetre = 4;

template <class T>
void Put(std::vector<uint8_t>& bytes, size_t at, T value) {
  if (at + sizeof value <= bytes.size()) std::memcpy(bytes.data() + at, &value, sizeof value);
}

// Where record n starts: Windows metafile records after the 18-byte header
// (sizes in words at 0), enhanced ones from the start (sizes in bytes at 4).
size_t WmfRecordAt(const std::vector<uint8_t>& bits, int n) {
  size_t at = sizeof(WindowsMetafileHeader);
  for (int i = 0; i < n; ++i) {
    uint32_t words;
    std::memcpy(&words, bits.data() + at, sizeof words);
    at += words * 2;
  }
  return at;
}
size_t EmfRecordAt(const std::vector<uint8_t>& bytes, int n) {
  size_t at = 0;
  for (int i = 0; i < n; ++i) {
    uint32_t size;
    std::memcpy(&size, bytes.data() + at + 4, sizeof size);
    at += size;
  }
  return at;
}

RecordingCanvas PlayWmf(const std::vector<uint8_t>& bits, int cx = 100, int cy = 50, bool* played = nullptr) {
  RecordingCanvas canvas;
  CWmfPlayer player(canvas, kPixelsPerMillimetre);
  const bool ok = player.Play(bits.data(), bits.size(), 10, 10, 200, 100, cx, cy);
  if (played) *played = ok;
  return canvas;
}

RecordingCanvas PlayEmf(const std::vector<uint8_t>& bytes, bool* played = nullptr) {
  RecordingCanvas canvas;
  CEmfPlayer player(canvas);
  const bool ok = player.Play(bytes.data(), bytes.size(), 0, 0, 200, 200);
  if (played) *played = ok;
  return canvas;
}

// A damage to one value of a record, and what the metafile still draws.
struct Damage {
  const char* what;
  int record;
  size_t offset;  // in the record
  uint32_t value;
  size_t shapes, texts, images;
};

void ExpectDrawn(const RecordingCanvas& canvas, const Damage& damage) {
  EXPECT_EQ(canvas.shapes.size(), damage.shapes) << damage.what;
  EXPECT_EQ(canvas.texts.size(), damage.texts) << damage.what;
  EXPECT_EQ(canvas.images.size(), damage.images) << damage.what;
}

void ExpectPoint(const MetaPoint& point, double x, double y) {
  EXPECT_NEAR(point.x, x, 1e-6);
  EXPECT_NEAR(point.y, y, 1e-6);
}

TEST(WmfPlayer, MapsTheWindowOntoTheRectangle) {
  // The window extent (100, 50) of the picture's size is stretched over 200
  // by 100 from (10, 10); the metafile's own origin moves it.
  RecordingCanvas plain = PlayWmf(WmfBuilder().Add(WmfRecord::kRectangle, {50, 100, 0, 0}).Bits());
  ASSERT_EQ(plain.shapes.size(), 1u);
  const MetaFigure& box = plain.shapes[0].figures[0];
  ExpectPoint(box[0], 10, 10);
  ExpectPoint(box[2], 210, 110);

  RecordingCanvas own = PlayWmf(WmfBuilder()
                                    .Add(WmfRecord::kSetWindowOrg, {-10, -20})
                                    .Add(WmfRecord::kSetWindowExt, {100, 400})
                                    .Add(WmfRecord::kLineTo, {90, 380})
                                    .Bits());
  ASSERT_EQ(own.shapes.size(), 1u);
  ExpectPoint(own.shapes[0].figures[0][0], 10 + 20 * 0.5, 10 + 10 * 1.0);  // from (0, 0)
  ExpectPoint(own.shapes[0].figures[0][1], 10 + 400 * 0.5, 10 + 100 * 1.0);
  EXPECT_FALSE(own.shapes[0].brush.visible);  // a line is not filled

  // Without the picture's size the metafile's own extent is stretched over
  // the rectangle.
  RecordingCanvas unsized = PlayWmf(WmfBuilder().Add(WmfRecord::kSetWindowExt, {10, 20}).Add(WmfRecord::kLineTo, {10, 20}).Bits(), 0, 0);
  ExpectPoint(unsized.shapes[0].figures[0][1], 210, 110);

  // The text mapping of one device unit a logical one, from the viewport origin.
  RecordingCanvas text = PlayWmf(WmfBuilder().Add(WmfRecord::kSetMapMode, {1}).Add(WmfRecord::kMoveTo, {5, 7}).Add(WmfRecord::kLineTo, {6, 9}).Bits());
  ExpectPoint(text.shapes[0].figures[0][0], 17, 15);
  // A fixed mode: hundredths of an inch, y upwards.
  RecordingCanvas english = PlayWmf(WmfBuilder().Add(WmfRecord::kSetMapMode, {4}).Add(WmfRecord::kLineTo, {-100, 100}).Bits());
  ExpectPoint(english.shapes[0].figures[0][1], 10 + 100 * 0.254 * kPixelsPerMillimetre, 10 + 100 * 0.254 * kPixelsPerMillimetre);
}

TEST(WmfPlayer, ObjectsAndSavedStates) {
  RecordingCanvas canvas = PlayWmf(WmfBuilder()
                                       .Pen(0x0000FF, 2)
                                       .Brush(0x00FF00)
                                       .Add(WmfRecord::kSaveDc, {})
                                       .Pen(0xFF0000)
                                       .Add(WmfRecord::kDeleteObject, {0})  // the red pen, selected before
                                       .Add(WmfRecord::kRectangle, {10, 10, 0, 0})
                                       .Add(WmfRecord::kRestoreDc, {-1})
                                       .Add(WmfRecord::kEllipse, {10, 10, 0, 0})
                                       .Add(WmfRecord::kSelectObject, {0})  // deleted: nothing changes
                                       .Add(WmfRecord::kSelectObject, {7})  // never made
                                       .Add(WmfRecord::kRestoreDc, {-1})    // nothing saved
                                       .Add(WmfRecord::kPolygon, {3, 0, 0, 10, 0, 5, 5})
                                       .Bits());
  ASSERT_EQ(canvas.shapes.size(), 3u);
  EXPECT_EQ(canvas.shapes[0].pen.colour, 0xFF0000u);
  EXPECT_EQ(canvas.shapes[1].pen.colour, 0x0000FFu);
  EXPECT_DOUBLE_EQ(canvas.shapes[1].pen.width, 4);  // 2 units, each 2 by 2 pixels
  EXPECT_EQ(canvas.shapes[1].brush.colour, 0x00FF00u);
  EXPECT_EQ(canvas.shapes[2].pen.colour, 0x0000FFu);
  EXPECT_EQ(canvas.shapes[2].figures[0].size(), 3u);
}

TEST(WmfPlayer, TextCarriesFontColourAndAlignment) {
  RecordingCanvas canvas = PlayWmf(WmfBuilder()
                                       .Font(-20, "Serif")
                                       .Add(WmfRecord::kSetTextColor, {0x00FF, 0})
                                       .Add(WmfRecord::kSetBkMode, {1})
                                       .Add(WmfRecord::kSetTextAlign, {24})
                                       .Text(50, 25, "Caf\xE9")
                                       .Bits());
  ASSERT_EQ(canvas.texts.size(), 1u);
  const MetaText& text = canvas.texts[0];
  EXPECT_EQ(text.text, "Caf\xC3\xA9");  // Windows-1252 to UTF-8
  EXPECT_EQ(text.font.face, "Serif");
  EXPECT_DOUBLE_EQ(text.font.height, 40);
  EXPECT_EQ(text.font.weight, 700);
  EXPECT_EQ(text.colour, 0xFFu);
  EXPECT_EQ(text.align, 24u);
  EXPECT_FALSE(text.opaque);
  ExpectPoint(text.origin, 110, 60);
}

// A bitmap is stretched over its target rectangle; a block transfer
// without one fills it with the brush.
TEST(WmfPlayer, BitmapsAreStretchedOverTheirRectangle) {
  const std::vector<uint8_t> file = BitmapFile(2, 2, 24, 0xFF);
  std::vector<uint8_t> stretch{0x20, 0, 0xCC, 0, 0, 0};  // SRCCOPY, colours as values
  for (int v : {2, 2, 0, 0, 20, 20, 10, 10}) Append(stretch, int16_t(v));  // source, then target (y first)
  stretch.insert(stretch.end(), file.begin() + sizeof(BitmapFileHeader), file.end());
  const RecordingCanvas canvas = PlayWmf(WmfBuilder()
                                             .Brush(0x00FF00)
                                             .AddBytes(WmfRecord::kStretchDib, stretch)
                                             .Add(WmfRecord::kDibBitBlt, {0x21, 0xF0, 0, 0, 0, 5, 5, 30, 30})  // PATCOPY
                                             .Bits());
  ASSERT_EQ(canvas.images.size(), 1u);
  EXPECT_EQ(canvas.images[0].image.width, 2);
  EXPECT_EQ(canvas.images[0].image.rgb[0], 0xFF);  // red
  ExpectPoint(canvas.images[0].topLeft, 30, 30);
  ExpectPoint(canvas.images[0].size, 40, 40);
  ASSERT_EQ(canvas.shapes.size(), 1u);
  EXPECT_EQ(canvas.shapes[0].brush.colour, 0x00FF00u);
  EXPECT_FALSE(canvas.shapes[0].pen.visible);
  ExpectPoint(canvas.shapes[0].figures[0][0], 70, 70);
  ExpectPoint(canvas.shapes[0].figures[0][2], 80, 80);
}

// What a damaged Windows metafile draws: the records before the damage, or
// all but the damaged record when its own parameters do not fit it.
TEST(WmfPlayer, DamagedRecordsDrawWhatTheyCan) {
  const std::vector<uint8_t> good = WmfBuilder()
                                        .Pen(0xFF)                                        // records 0, 1
                                        .Add(WmfRecord::kRectangle, {10, 10, 0, 0})       // 2
                                        .Add(WmfRecord::kPolygon, {3, 0, 0, 10, 0, 5, 5}) // 3
                                        .Text(5, 5, "Hi")                                 // 4
                                        .Add(WmfRecord::kEllipse, {10, 10, 0, 0})         // 5
                                        .Bits();
  // The 16-bit parameter at offset, or the 32-bit size at 0.
  const Damage cases[] = {
      {"record size 0", 3, 0, 0, 1, 0, 0},
      {"record size past the end", 3, 0, 0xFFFF, 1, 0, 0},
      {"polygon count past its record", 3, 6, 500, 2, 1, 0},
      {"text count past its record", 4, 6, 300, 3, 0, 0},
      {"selects a slot past the table", 1, 6, 999, 3, 1, 0},
  };
  for (const Damage& c : cases) {
    std::vector<uint8_t> bits = good;
    const size_t at = WmfRecordAt(bits, c.record) + c.offset;
    if (c.offset == 0)
      Put<uint32_t>(bits, at, c.value);
    else
      Put<uint16_t>(bits, at, static_cast<uint16_t>(c.value));
    ExpectDrawn(PlayWmf(bits), c);
  }
  ExpectDrawn(PlayWmf(good), {"intact", 0, 0, 0, 3, 1, 0});
  ExpectDrawn(PlayWmf(std::vector<uint8_t>(good.begin(), good.begin() + WmfRecordAt(good, 3) + 8)),
              {"cut inside the polygon", 0, 0, 0, 1, 0, 0});
  std::vector<uint8_t> header = good;
  header[2] = 0;  // header words
  bool played = true;
  EXPECT_EQ(PlayWmf(header, 100, 50, &played).Count(), 0u);
  EXPECT_FALSE(played);
  EXPECT_EQ(PlayWmf(std::vector<uint8_t>(good.begin(), good.begin() + 10), 100, 50, &played).Count(), 0u);
  EXPECT_FALSE(played);
}

// A 16-bit point as one 32-bit value.
int32_t Xy(int16_t x, int16_t y) { return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16 | static_cast<uint16_t>(x)); }

// The records of an enhanced metafile the damage table works on.
std::vector<uint8_t> EmfDrawing() {
  std::vector<uint8_t> text;
  for (int i = 0; i < 4; ++i) Append(text, int32_t{0});  // bounds
  Append(text, int32_t{1});                              // graphics mode
  Append(text, 1.0f);
  Append(text, 1.0f);
  Append(text, int32_t{20});  // reference point
  Append(text, int32_t{30});
  Append(text, uint32_t{2});   // characters
  Append(text, uint32_t{76});  // their offset
  for (int i = 0; i < 6; ++i) Append(text, int32_t{0});  // options, box, spacing offset
  Append(text, uint16_t{'H'});
  Append(text, uint16_t{'i'});

  std::vector<uint8_t> blit;
  for (int i = 0; i < 4; ++i) Append(blit, int32_t{0});  // bounds
  for (int32_t v : {10, 10, 0, 0, 2, 2}) Append(blit, v);  // target x, y; source x, y, width, height
  for (uint32_t v : {80u, 40u, 120u, 16u, 0u, 0x00CC0020u}) Append(blit, v);  // info, bits, usage, SRCCOPY
  Append(blit, int32_t{40});  // target width, height
  Append(blit, int32_t{40});
  const std::vector<uint8_t> file = BitmapFile(2, 2, 24, 0xFF);
  blit.insert(blit.end(), file.begin() + 14, file.end());

  return EmfBuilder()
      .Add(EmfRecord::kRectangle, {0, 0, 50, 50})  // record 1 (0 is the header)
      .Add(EmfRecord::kPolyPolygon16, {0, 0, 0, 0, 2, 6, 3, 3, Xy(0, 0), Xy(10, 0), Xy(0, 10), Xy(20, 20), Xy(30, 20),
                                       Xy(20, 30)})  // 2
      .AddBytes(EmfRecord::kExtTextOutW, text)   // 3
      .AddBytes(EmfRecord::kStretchDiBits, blit)  // 4
      .Add(EmfRecord::kEllipse, {0, 0, 50, 50})  // 5
      .Bytes(0, 0, 100, 100);
}

TEST(EmfPlayer, MapsTheFrameOntoTheRectangle) {
  const RecordingCanvas canvas = PlayEmf(EmfDrawing());
  ASSERT_EQ(canvas.shapes.size(), 3u);
  ExpectPoint(canvas.shapes[0].figures[0][2], 100, 100);  // (50, 50) of a 100 by 100 frame in 200 by 200
  ASSERT_EQ(canvas.shapes[1].figures.size(), 2u);
  EXPECT_EQ(canvas.shapes[1].figures[1].size(), 3u);
  ASSERT_EQ(canvas.texts.size(), 1u);
  EXPECT_EQ(canvas.texts[0].text, "Hi");
  ExpectPoint(canvas.texts[0].origin, 40, 60);
  ASSERT_EQ(canvas.images.size(), 1u);
  EXPECT_EQ(canvas.images[0].image.width, 2);
  EXPECT_EQ(canvas.images[0].image.rgb[0], 0xFF);  // red
  ExpectPoint(canvas.images[0].topLeft, 20, 20);
  ExpectPoint(canvas.images[0].size, 80, 80);
}

TEST(EmfPlayer, DamagedRecordsDrawWhatTheyCan) {
  const Damage cases[] = {
      {"record size below its head", 2, 4, 4, 1, 0, 0},
      {"record size past the end", 2, 4, 0x7FFFFFF0, 1, 0, 0},
      {"figure count past its record", 2, 24, 0x40000000, 2, 1, 1},
      {"point counts past the points", 2, 32, 1000, 2, 1, 1},
      {"text offset past its record", 3, 48, 4000, 3, 0, 1},
      {"character count past its record", 3, 44, 0x80000000, 3, 0, 1},
      {"bitmap info past its record", 4, 48, 0xFFFFFFF0, 3, 1, 0},
      {"bitmap bits too short", 4, 60, 8, 3, 1, 0},
      {"bitmap wider than its bits", 4, 80 + 4, 4000, 3, 1, 0},
  };
  for (const Damage& c : cases) {
    std::vector<uint8_t> bytes = EmfDrawing();
    Put<uint32_t>(bytes, EmfRecordAt(bytes, c.record) + c.offset, c.value);
    ExpectDrawn(PlayEmf(bytes), c);
  }
  std::vector<uint8_t> header = EmfDrawing();
  header[40] = 0;  // the signature
  bool played = true;
  EXPECT_EQ(PlayEmf(header, &played).Count(), 0u);
  EXPECT_FALSE(played);
}

// A colour reference that names a palette index.
constexpr uint32_t kIndex = 0x01000000;

std::vector<uint8_t> Words(std::initializer_list<int> words) {
  std::vector<uint8_t> bytes;
  for (int word : words) Append(bytes, static_cast<int16_t>(word));
  return bytes;
}

// Palette indexes name colours of the palette selected: the system's
// default palette until the metafile selects its own.
TEST(WmfPlayer, PaletteIndexesNameColoursOfThePaletteSelected) {
  std::vector<uint8_t> brush = Words({0});
  Append(brush, kIndex | 1);
  Append(brush, uint16_t{0});
  const std::initializer_list<int> box{10, 10, 0, 0};
  const std::vector<uint8_t> bits =
      WmfBuilder()
          .AddBytes(WmfRecord::kCreateBrushIndirect, brush)  // slot 0
          .Add(WmfRecord::kSelectObject, {0})
          .Add(WmfRecord::kRectangle, box)
          .Add(WmfRecord::kCreatePalette, {0x300, 2, 0x2010, 0x0030, 0x5040, 0x0060})  // slot 1
          .Add(WmfRecord::kSelectPalette, {1})
          .Add(WmfRecord::kRectangle, box)
          .Add(WmfRecord::kSetPalEntries, {1, 1, 0x8070, 0x0090})
          .Add(WmfRecord::kRectangle, box)
          .Add(WmfRecord::kSelectPalette, {999})  // no palette there: the default again
          .Add(WmfRecord::kRectangle, box)
          .Bits();
  const RecordingCanvas canvas = PlayWmf(bits);
  ASSERT_EQ(canvas.shapes.size(), 4u);
  EXPECT_EQ(canvas.shapes[0].brush.colour, 0x000080u);  // the default palette's dark red
  EXPECT_EQ(canvas.shapes[1].brush.colour, 0x605040u);
  EXPECT_EQ(canvas.shapes[2].brush.colour, 0x908070u);
  EXPECT_EQ(canvas.shapes[3].brush.colour, 0x000080u);
}

// An enhanced metafile drawn with its palette starts with its own palette
// selected.
TEST(EmfPlayer, ThePicturesOwnPaletteWhenDrawnWithIt) {
  TempHome home;
  const std::vector<uint8_t> bytes = EmfBuilder()
                                         .Add(EmfRecord::kCreateBrushIndirect, {1, 0, static_cast<int32_t>(kIndex | 1), 0})
                                         .Add(EmfRecord::kSelectObject, {1})
                                         .Add(EmfRecord::kRectangle, {0, 0, 10, 10})
                                         .Palette({0x00112233, 0x00445566})
                                         .Bytes(0, 0, 100, 100);
  std::ofstream(home.Path("p.emf"), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  CMetaFileInfo picture;
  picture.LoadEnhanced(home.Path("p.emf"));
  ASSERT_EQ(picture.GetPaletteCount(), 2);
  for (const bool usePalette : {true, false}) {
    RecordingCanvas canvas;
    ASSERT_TRUE(picture.Play(canvas, 0, 0, 100, 100, kPixelsPerMillimetre, usePalette));
    ASSERT_EQ(canvas.shapes.size(), 1u);
    EXPECT_EQ(canvas.shapes[0].brush.colour, usePalette ? 0x00445566u : 0x000080u);
  }
}

}  // namespace
