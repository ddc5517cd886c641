/*
 * Checks how CMetaFileInfo takes in Windows and enhanced metafiles, keeps their size, bits,
 * description and palette, and writes them to an archive and reads them back. Bytes made by the
 * builders go either through a file in a temporary home to a load method, or through an in-memory
 * stream to Serialize. Results are compared with hand-built bytes, and refused input must leave an
 * empty picture. The last fixture loads numbered metafiles from a resource directory named by an
 * environment variable, where a failed load must instead leave the picture as it was.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "printengine/picture/Archive.h"
#include "printengine/picture/FileException.h"
#include "printengine/picture/LoadMetafileResource.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/printengine/picture/PictureBytes.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/TempHome.h"

namespace {

// Bits of a Windows metafile without a placeable key, so they carry no size of their own; a caller
// that needs one passes it separately, as the CopyFrom call below does.
std::vector<uint8_t> Drawing() {
  return WmfBuilder().Pen(0xFF).Brush(0xFF0000).Add(WmfRecord::kRectangle, {50, 80, 10, 20}).Bits();
}

// The CArchive constructor is picked by the stream's type, and a stringstream is both an input and
// an output stream, hence the cast here and in LoadFrom.
std::string Store(CMetaFileInfo& picture) {
  std::stringstream stream;
  CArchive out(static_cast<std::ostream&>(stream));
  picture.Serialize(out);
  return stream.str();
}

// Exceptions from Serialize pass through to the caller, which can then still inspect the picture.
void LoadFrom(const std::string& bytes, CMetaFileInfo& picture) {
  std::stringstream stream(bytes);
  CArchive in(static_cast<std::istream&>(stream));
  picture.Serialize(in);
}

class MetaFileInfoTest : public testing::Test {
 protected:
  // Returns the full path so that a call can stand as the argument of a load. Writing the same
  // name again within a test replaces the earlier case's file.
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    PictureFixtures::Write(home_.Path(name), bytes);
    return home_.Path(name);
  }
  TempHome home_;
};

// The size is the absolute difference of the box's edges: from (10, 20) to (-90, 70) is 100 by 50,
// although right lies left of left. A zero extent becomes 1, while a file without a key reports 0
// by 0. The size is read before the metafile itself, so it stays even when the metafile after the
// key is cut and the picture is empty.
TEST_F(MetaFileInfoTest, PlaceableKeyGivesTheSizeOfTheBoundingBox) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    int cx, cy;
    bool loads;
  } const cases[] = {
      {"placeable", WmfBuilder().Placeable(10, 20, -90, 70), 100, 50, true},
      {"0 wide", WmfBuilder().Placeable(5, 0, 5, 30), 1, 30, true},
      {"standard", WmfBuilder().Bits(), 0, 0, true},
      {"no metafile after the key", Cut(WmfBuilder().Placeable(0, 0, 9, 9), 30), 9, 9, false},
      {"no metafile at all", {'n', 'o', 'n', 'e'}, 0, 0, false},
  };
  for (const Case& c : cases) {
    CMetaFileInfo picture;
    picture.LoadPlaceable(Write("picture.wmf", c.bytes));
    EXPECT_EQ(picture.GetWidth(), c.cx) << c.what;
    EXPECT_EQ(picture.GetHeight(), c.cy) << c.what;
    EXPECT_EQ(picture.IsEmpty(), !c.loads) << c.what;
  }
  CMetaFileInfo picture;
  picture.LoadPlaceable(Write("drawing.wmf", Drawing()));
  EXPECT_EQ(picture.GetBits(), Drawing());  // without a key the bits start at 0
  EXPECT_EQ(picture.GetMetaFileHeader().headerWords, kWmfHeaderWords);
  // The picture still holds the drawing here, so this also shows that a missing file drops the old
  // content before the exception leaves. LoadEnhanced, below, reports a missing file by an empty
  // picture alone.
  EXPECT_THROW(picture.LoadPlaceable(home_.Path("missing.wmf")), CFileException);
  EXPECT_TRUE(picture.IsEmpty());
}

// The description's explicit length of 12 keeps both embedded nulls; at two bytes a character it
// makes 24 bytes, which follow the 88 fixed header bytes. Palette entries come back as bytes in
// memory order, so 0x00112233 gives 33 22 11 00.
TEST_F(MetaFileInfoTest, EnhancedMetafilesKeepHeaderDescriptionAndPalette) {
  const std::vector<uint8_t> bytes =
      EmfBuilder().Description(std::u16string(u"Kelvor\0Card\0", 12)).Palette({0x00112233, 0x00445566}).Bytes(10, 20, 310, 220);
  CMetaFileInfo picture;
  picture.LoadEnhanced(Write("card.emf", bytes));
  ASSERT_TRUE(picture.IsEnhanced());
  EXPECT_EQ(picture.GetWidth(), 300);
  EXPECT_EQ(picture.GetHeight(), 200);
  EXPECT_EQ(picture.GetEnhancedBits(), bytes);
  EXPECT_EQ(picture.GetEnhancedHeader().size(), 88u + 24u);
  EXPECT_EQ(picture.GetDescription().size(), 24u);
  EXPECT_EQ(picture.GetPaletteCount(), 2);
  EXPECT_EQ(picture.GetPaletteEntries(), (std::vector<uint8_t>{0x33, 0x22, 0x11, 0, 0x66, 0x55, 0x44, 0}));

  // The same object still holds the intact card, so being empty afterwards proves that a refused
  // file does not leave the earlier picture behind.
  std::vector<uint8_t> damaged = bytes;
  damaged[40] = 'X';  // the signature
  picture.LoadEnhanced(Write("damaged.emf", damaged));
  EXPECT_TRUE(picture.IsEmpty());
  picture.LoadEnhanced(home_.Path("missing.emf"));
  EXPECT_TRUE(picture.IsEmpty());
}

TEST_F(MetaFileInfoTest, ArchiveRoundTripsByteForByte) {
  CMetaFileInfo standard;
  standard.LoadPlaceable(Write("a.wmf", WmfBuilder().Pen(0xFF).Placeable(0, 0, 300, 200)));
  const std::string stored = Store(standard);
  // The layout is a present byte, width and height of four bytes each, an enhanced flag, a
  // four-byte length, then the bits. The bits therefore start at offset 14.
  std::vector<uint8_t> expected{1};
  Append(expected, int32_t{300});
  Append(expected, int32_t{200});
  expected.push_back(0);
  Append(expected, static_cast<uint32_t>(standard.GetBits().size()));
  expected.insert(expected.end(), standard.GetBits().begin(), standard.GetBits().end());
  EXPECT_EQ(stored, Text(expected));

  CMetaFileInfo enhanced;
  // One palette entry makes the palette comparison in the loop below mean something, since two
  // empty palettes would match as well.
  const std::vector<uint8_t> enhancedBits = EmfBuilder().Palette({7}).Bytes(0, 0, 50, 40);
  enhanced.LoadEnhanced(Write("b.emf", enhancedBits));
  std::vector<uint8_t> enhancedLayout{1};
  Append(enhancedLayout, int32_t{50});  // the size from the header's bounds
  Append(enhancedLayout, int32_t{40});
  enhancedLayout.push_back(1);
  Append(enhancedLayout, static_cast<uint32_t>(enhancedBits.size()));
  enhancedLayout.insert(enhancedLayout.end(), enhancedBits.begin(), enhancedBits.end());
  EXPECT_EQ(Store(enhanced), Text(enhancedLayout));
  for (CMetaFileInfo* picture : {&standard, &enhanced}) {
    const std::string bytes = Store(*picture);
    CMetaFileInfo loaded;
    LoadFrom(bytes, loaded);
    EXPECT_EQ(Store(loaded), bytes);
    EXPECT_EQ(loaded.GetWidth(), picture->GetWidth());
    EXPECT_EQ(loaded.IsEnhanced(), picture->IsEnhanced());
    EXPECT_EQ(loaded.GetPaletteCount(), picture->GetPaletteCount());
  }

  // An empty picture is stored as its present byte alone, with no size or length after it.
  CMetaFileInfo empty;
  EXPECT_EQ(Store(empty), std::string(1, '\0'));
  // The target held a picture until now, so an archive without one must clear it, and does so
  // without throwing.
  LoadFrom(std::string(1, '\2'), standard);  // a present byte other than 1
  EXPECT_TRUE(standard.IsEmpty());
}

// Each case spoils a good archive at a known offset: width at 1, height at 5, the enhanced flag at
// 9, the length at 10, the bits at 14. Keeping 6 bytes thus ends after the first byte of the
// height. Archives that stop early give kEndOfFile; contents that cannot be a picture give
// kGeneric, and so does a length of 0x7FFFFFFF, although far fewer bytes follow it.
TEST_F(MetaFileInfoTest, DamagedArchivesThrow) {
  CMetaFileInfo picture;
  picture.CopyFrom(Drawing(), 40, 30);
  const std::string good = Store(picture);
  struct Case {
    const char* what;
    std::string bytes;
    CArchiveException::Cause cause;
  } const cases[] = {
      {"cut in the size", good.substr(0, 6), CArchiveException::kEndOfFile},
      {"cut in the bits", good.substr(0, good.size() - 1), CArchiveException::kEndOfFile},
      {"bits of no metafile", good.substr(0, 14) + std::string(good.size() - 14, 'x'), CArchiveException::kGeneric},
      {"enhanced flag on standard bits", good.substr(0, 9) + '\1' + good.substr(10), CArchiveException::kGeneric},
      {"length beyond any picture", good.substr(0, 10) + std::string("\xFF\xFF\xFF\x7F") + good.substr(14),
       CArchiveException::kGeneric},
  };
  for (const Case& c : cases) {
    CMetaFileInfo loaded;
    try {
      LoadFrom(c.bytes, loaded);
      // Reached only when nothing was thrown; without it a damaged archive that loads would skip
      // the check of the cause.
      ADD_FAILURE() << c.what << ": loaded";
    } catch (const CArchiveException& e) {
      EXPECT_EQ(e.GetCause(), c.cause) << c.what;
    }
    EXPECT_TRUE(loaded.IsEmpty()) << c.what;
  }
}

// Bounds far enough apart that their difference leaves 32 bits make no
// picture, from a file or from an archive (which takes its size from them
// when it stores none); bounds just inside still load.
TEST_F(MetaFileInfoTest, BoundsWhoseExtentLeaves32BitsAreRefused) {
  // INT32_MIN to INT32_MAX spans 4,294,967,295, beyond a signed 32-bit size. The tallest case has
  // top and bottom swapped, so the negative difference is covered too. The last case spans
  // 2,000,000,000, just under the limit of 2,147,483,647.
  struct Case {
    const char* what;
    int32_t left, top, right, bottom;
    bool loads;
  } const cases[] = {
      {"widest", INT32_MIN, 0, INT32_MAX, 10, false},
      {"tallest", 0, INT32_MAX, 10, INT32_MIN, false},
      {"wide but inside", -1000000000, 0, 1000000000, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bits = EmfBuilder().Bytes(0, 0, 50, 40);
    const int32_t bounds[] = {c.left, c.top, c.right, c.bottom};
    // Only the bounds are overwritten, in the header's order of left, top, right, bottom, so the
    // rest of the metafile stays valid and a refusal can come from nothing else.
    std::memcpy(bits.data() + offsetof(EnhancedMetafileHeader, bounds), bounds, sizeof bounds);
    CMetaFileInfo fromFile;
    fromFile.LoadEnhanced(Write("far.emf", bits));
    EXPECT_EQ(fromFile.IsEmpty(), !c.loads);

    std::vector<uint8_t> archive{1};
    Append(archive, int32_t{0});  // no size stored: the bounds give it
    Append(archive, int32_t{0});
    archive.push_back(1);
    Append(archive, static_cast<uint32_t>(bits.size()));
    archive.insert(archive.end(), bits.begin(), bits.end());
    CMetaFileInfo loaded;
    if (c.loads) {
      LoadFrom(Text(archive), loaded);
      EXPECT_EQ(loaded.GetWidth(), 2000000000);
      continue;
    }
    EXPECT_THROW(LoadFrom(Text(archive), loaded), CArchiveException);
    EXPECT_TRUE(loaded.IsEmpty());
  }
}

// Points the resource lookup at a temporary directory for each test. The variable belongs to the
// whole process, so TearDown removes it before later tests run.
class MetafileResourceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(home_.Path("res/metafiles"));
    setenv("KELVOR_RESOURCE_DIR", home_.Path("res").c_str(), 1);
  }
  void TearDown() override { unsetenv("KELVOR_RESOURCE_DIR"); }
  TempHome home_;
};

// Number -1 loads 756, as the 300 by 200 size shows, and the bits come back without the placeable
// key. A file without a key gets 1 by 1 here, unlike the 0 by 0 that LoadPlaceable reports.
TEST_F(MetafileResourceTest, LoadMetafileResourceFillsThePicture) {
  PictureFixtures::Write(home_.Path("res/metafiles/756.wmf"), WmfBuilder().Pen(0xFF).Placeable(0, 0, 300, 200));
  PictureFixtures::Write(home_.Path("res/metafiles/757.wmf"), WmfBuilder().Pen(0xFF).Bits());
  PictureFixtures::Write(home_.Path("res/metafiles/758.wmf"), {1, 2, 3});
  CMetaFileInfo picture;
  ASSERT_TRUE(LoadMetafileResource(-1, picture));
  EXPECT_EQ(picture.GetWidth(), 300);
  EXPECT_EQ(picture.GetHeight(), 200);
  EXPECT_EQ(picture.GetBits(), WmfBuilder().Pen(0xFF).Bits());

  EXPECT_FALSE(LoadMetafileResource(759, picture));  // missing: the picture stays
  EXPECT_FALSE(LoadMetafileResource(758, picture));  // damaged: the same
  EXPECT_EQ(picture.GetWidth(), 300);
  ASSERT_TRUE(LoadMetafileResource(757, picture));  // without the key: 1 by 1
  EXPECT_EQ(picture.GetWidth(), 1);
  EXPECT_EQ(picture.GetHeight(), 1);
}

}  // namespace
