// Damaged picture files of every kind: each loads as no picture, or draws
// nothing, without reading outside its bytes.

#include <gtest/gtest.h>
#include <wx/dc.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/PictureBytes.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/printengine/picture/draw/DrawCanvas.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"

namespace {

namespace fx = PictureFixtures;

// Selects the loader in Load. Placeable and plain Windows metafiles share one, which tells them
// apart by their bytes.
enum class Kind { kBitmap, kPlaceable, kWindows, kEnhanced };

// One damaged file: its name in failure messages, its loader, its full contents and whether
// loading should still give a picture.
struct Damaged {
  const char* what;
  Kind kind;
  std::vector<uint8_t> bytes;
  bool loads;  // the damage lies past the headers: a picture that draws nothing
};

// Takes the bytes by value, so the caller's intact file can serve many cases and calls can be
// nested. The type of value decides how many bytes are overwritten, hence the explicit uint16_t or
// uint32_t at the calls. The value must fit inside bytes: nothing checks it.
template <class T>
std::vector<uint8_t> Put(std::vector<uint8_t> bytes, size_t at, T value) {
  std::memcpy(bytes.data() + at, &value, sizeof value);
  return bytes;
}

// Where the first record, and with it its 4-byte size, begins in a metafile without the placeable
// header.
constexpr size_t kWmfFirstRecord = sizeof(WindowsMetafileHeader);
constexpr size_t kInfo = sizeof(BitmapFileHeader);

// Metafiles of one damaged record, before which nothing is drawn.
std::vector<uint8_t> WmfOf(WmfRecord function, std::initializer_list<int> words) {
  return WmfBuilder().Add(function, words).Bits();
}
std::vector<uint8_t> EmfOf(EmfRecord type, std::initializer_list<int32_t> values) {
  // The builder writes a correct record size, so the damage is confined to the counts and offsets
  // among the values.
  return EmfBuilder().Add(type, values).Bytes(0, 0, 100, 100);
}

// A record given as bytes, its parameters: the bitmap fixture's records
// with its bitmap's width made huge.
std::vector<uint8_t> HugeBitmapWmf() {
  std::vector<uint8_t> blit;
  // The raster operation 0x00CC0020, low word first, then height, width, y and x of the source and
  // the same four of the target. The bitmap follows directly.
  for (int v : {0x0020, 0x00CC, 2, 2, 0, 0, 50, 50, 0, 0}) Append(blit, static_cast<int16_t>(v));
  std::vector<uint8_t> bitmap = fx::PackedBitmap();
  // The largest value a signed 32-bit field can hold, so a row size worked out from it in 32 bits
  // can overflow.
  bitmap = Put(bitmap, offsetof(BitmapInfoHeader, width), int32_t{0x7FFFFFFF});
  blit.insert(blit.end(), bitmap.begin(), bitmap.end());
  return WmfBuilder().AddBytes(WmfRecord::kDibStretchBlt, blit).Bits();
}

// Creates a brush under a number outside the table, then selects it, and deletes object -5, which
// read as unsigned is 4294967291.
std::vector<uint8_t> EnhancedBadObjects() {
  return EmfBuilder()
      .Add(EmfRecord::kCreateBrushIndirect, {9999, 0, 0xFF, 0})
      .Add(EmfRecord::kSelectObject, {9999})
      .Add(EmfRecord::kDeleteObject, {-5})
      .Bytes(0, 0, 100, 100);
}

std::vector<Damaged> Cases() {
  // A row is 20 * 3 = 60 bytes and needs no padding, so cutting 7 bytes off the file leaves one
  // row incomplete.
  const std::vector<uint8_t> bmp = BitmapFile(20, 10, 24, fx::kBlue);
  const std::vector<uint8_t> placeable = fx::Wmf().Placeable(0, 0, 100, 100);
  const std::vector<uint8_t> wmf = fx::Wmf().Bits();
  const std::vector<uint8_t> emf = fx::EmfBytes();
  // The size field of that record lies 4 bytes further on, after its type.
  const size_t emfFirstRecord = sizeof(EnhancedMetafileHeader);
  // Sizes and counts are chosen to defeat careless arithmetic as well as simple comparisons. A
  // record size of 0 would keep a reader in place for ever. At offset 88, a size of 0xFFFFFFF0
  // added in 32 bits wraps round to 72 and seems to lie inside the file. 0x10000000 points of 8
  // bytes make 0x80000000, too much for a signed 32-bit number. In the placeable cases 22 is the
  // length of the leading header, so 22 + 2 is the header size field of the metafile behind it.
  return {
      {"bitmap cut to 20 bytes", Kind::kBitmap, Cut(bmp, 20), false},
      {"bitmap cut in its rows", Kind::kBitmap, Cut(bmp, bmp.size() - 7), false},
      {"bitmap info header longer than the file", Kind::kBitmap, Put(bmp, kInfo, uint32_t{100000}), false},
      {"bitmap bits past the end", Kind::kBitmap, Put(bmp, offsetof(BitmapFileHeader, bitsOffset), uint32_t{0x7FFFFFF0}), false},
      {"bitmap of huge dimensions", Kind::kBitmap,
       Put(Put(bmp, kInfo + offsetof(BitmapInfoHeader, width), int32_t{1 << 20}), kInfo + offsetof(BitmapInfoHeader, height),
           int32_t{1 << 20}),
       false},
      {"placeable header cut short", Kind::kPlaceable, Cut(placeable, 15), false},
      {"placeable with its metafile header cut", Kind::kPlaceable, Cut(placeable, 22 + 10), false},
      {"placeable with a damaged metafile header", Kind::kPlaceable, Put(placeable, 22 + 2, uint16_t{0}), false},
      {"metafile shorter than its header", Kind::kWindows, Cut(wmf, 17), false},
      {"metafile of no known type", Kind::kWindows, Put(wmf, 0, uint16_t{7}), false},
      {"first record of size 0", Kind::kWindows, Put(wmf, kWmfFirstRecord, uint32_t{0}), true},
      {"first record past the end", Kind::kWindows, Put(wmf, kWmfFirstRecord, uint32_t{0x7FFFFFFF}), true},
      {"polygon count past its record", Kind::kWindows, WmfOf(WmfRecord::kPolygon, {3000, 0, 0, 50, 0, 0, 50}), true},
      {"polyPolygon counts past the record", Kind::kWindows, WmfOf(WmfRecord::kPolyPolygon, {2, 3, 30000, 0, 0, 9, 0, 0, 9}), true},
      {"text longer than its record", Kind::kWindows, WmfOf(WmfRecord::kTextOut, {500, 0x4141, 0, 0}), true},
      {"bitmap of huge dimensions in a record", Kind::kWindows, HugeBitmapWmf(), true},
      {"objects outside the table", Kind::kWindows,
       WmfBuilder(0).Add(WmfRecord::kSelectObject, {999}).Add(WmfRecord::kDeleteObject, {-1}).Pen(0xFF).Bits(), true},
      {"enhanced cut inside its header", Kind::kEnhanced, Cut(emf, 50), false},
      {"enhanced header longer than the file", Kind::kEnhanced, Put(emf, 4, uint32_t{0x7FFFFFFF}), false},
      {"enhanced file size past the end", Kind::kEnhanced, Put(emf, offsetof(EnhancedMetafileHeader, fileSize), uint32_t(emf.size() + 1)), false},
      {"enhanced record of size 0", Kind::kEnhanced, Put(emf, emfFirstRecord + 4, uint32_t{0}), true},
      {"enhanced record past the end", Kind::kEnhanced, Put(emf, emfFirstRecord + 4, uint32_t{0xFFFFFFF0}), true},
      {"enhanced polygon count past its record", Kind::kEnhanced, EmfOf(EmfRecord::kPolygon, {0, 0, 0, 0, 0x10000000, 0, 0}), true},
      {"enhanced polyPolygon counts past the record", Kind::kEnhanced,
       EmfOf(EmfRecord::kPolyPolygon16, {0, 0, 0, 0, 1, 3, 0x7FFFFFFF, 0, 0}), true},
      {"enhanced bitmap past its record", Kind::kEnhanced,
       EmfOf(EmfRecord::kStretchDiBits, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 80, 40, 0x7FFFFFF0, 16, 0, 0x00CC0020, 50, 50}),
       true},
      {"enhanced objects outside the table", Kind::kEnhanced,
       EnhancedBadObjects(), true},
  };
}

// Fills just one of the two objects; the other stays empty. The metafile loaders' outcome is read
// from IsEmpty, while the bitmap's Load reports its own.
bool Load(const std::string& path, Kind kind, CDib& bitmap, CMetaFileInfo& metafile) {
  switch (kind) {
    case Kind::kBitmap: return bitmap.Load(path);
    case Kind::kPlaceable:
    case Kind::kWindows: metafile.LoadPlaceable(path); break;
    case Kind::kEnhanced: metafile.LoadEnhanced(path); break;
  }
  return !metafile.IsEmpty();
}

TEST(MalformedPicture, LoadsOrDrawsNothing) {
  TempHome home;
  RecordedPrompts prompts;
  for (const Damaged& c : Cases()) {
    SCOPED_TRACE(c.what);
    const std::string path = home.Path("damaged");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Load opens it. Each case overwrites the same path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(c.bytes.data()), c.bytes.size());
    CDib bitmap;
    CMetaFileInfo metafile;
    // Not an assertion that ends the test: drawing is tried whatever loading returned, so an
    // object left empty by a failed load is drawn too.
    EXPECT_EQ(Load(path, c.kind, bitmap, metafile), c.loads);
    const Rendered drawn(kCanvas, [&](wxDC& dc) {
      if (c.kind == Kind::kBitmap)
        bitmap.Draw(dc, 0, 0, kCanvas.x, kCanvas.y);
      else
        metafile.Draw(dc, wxRect(kCanvas), true);
    }, kWhite);
    // All 200 * 200 = 40000 pixels must still be paper; a single one touched fails the case.
    EXPECT_EQ(drawn.Count(wxRect(kCanvas), kWhite), kCanvas.x * kCanvas.y);
  }
}

}  // namespace
