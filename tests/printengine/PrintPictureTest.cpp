// The return-address picture of a printout on a recording canvas: loaded by
// the file's extension, drawn once into its box (a bitmap stretched over
// it, a metafile in its own proportions), and the files that make no
// picture, with the messages they give.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "printengine/RecordingCanvas.h"
#include "tests/printengine/PicturePrinter.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/TempHome.h"

namespace {

using Kind = RecordedDraw::Kind;

// An envelope's picture box: 60 wide, 60 high. The picture goes into it
// with the sides 5 units in, the top 13 up and the bottom 5 down: 50 by 78.
constexpr PrintRect kRect{100, -200, 160, -260};
constexpr PrintRect kBox{105, -187, 155, -265};

constexpr uint32_t kGreen = 0x00FF00;

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

std::vector<uint8_t> Placeable(int left, int top, int right, int bottom) {
  return PictureFixtures::Wmf().Placeable(left, top, right, bottom);
}

std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

struct PictureCase {
  const char* file;
  std::vector<uint8_t> bytes;
  Kind kind;                             // what is drawn, when loaded is true
  PrintRect box;                         // where
  bool drawn;                            // false: loads as no picture
  std::vector<std::string> messages;     // shown while loading
};

class PrintPictureTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    PictureFixtures::Write(home_.Path(name), bytes);
  }

  TempHome home_;
  RecordedPrompts prompts_;
  PicturePrinter printer_;
  CRecordingCanvas canvas_;
};

TEST_F(PrintPictureTest, APictureIsLoadedByItsExtensionAndDrawnIntoItsBox) {
  const PictureCase cases[] = {
      {"logo.bmp", BitmapFile(4, 2, 24, kGreen), Kind::Bitmap, kBox, true, {}},
      {"LOGO.BMP", BitmapFile(3, 3, 1, kGreen), Kind::Bitmap, kBox, true, {}},
      // Twice as wide as high: 50 by 25, centred in the box.
      {"seal.wmf", Placeable(0, 0, 200, 100), Kind::Metafile, {105, -214, 155, -239}, true, {}},
      // Four times as high as wide: 19 by 78.
      {"tower.wmf", Placeable(0, 0, 100, 400), Kind::Metafile, {121, -187, 140, -265}, true, {}},
      // A placeable box 0 wide has a width of 1, half of which is no size:
      // the whole box; so has a metafile without the placeable header.
      {"line.wmf", Placeable(5, 0, 5, 100), Kind::Metafile, kBox, true, {}},
      {"plain.wmf", PictureFixtures::Wmf().Bits(), Kind::Metafile, kBox, true, {}},
      // Any other extension is a Windows metafile too.
      {"plain.pic", PictureFixtures::Wmf().Bits(), Kind::Metafile, kBox, true, {}},
      // A square enhanced metafile: 50 by 50.
      {"seal.EMF", PictureFixtures::EmfBytes(), Kind::Metafile, {105, -201, 155, -251}, true, {}},
      // Files that make no picture: only a bitmap without its signature or
      // cut short of its size says so.
      {"text.bmp", Bytes("not a bitmap at all, only words"), Kind::Bitmap, {}, false, {"Invalid bitmap file"}},
      {"deep.bmp", BitmapFile(2, 2, 16, kGreen), Kind::Bitmap, {}, false, {}},
      {"true.bmp", BitmapFile(2, 2, 32, kGreen), Kind::Bitmap, {}, false, {}},
      {"short.bmp", Cut(BitmapFile(8, 8, 24, kGreen), 60), Kind::Bitmap, {}, false, {}},
      {"empty.bmp", {}, Kind::Bitmap, {}, false, {"Invalid bitmap file"}},
      {"cut.wmf", Cut(Placeable(0, 0, 100, 100), 30), Kind::Metafile, {}, false, {}},
      {"bitmap.wmf", BitmapFile(2, 2, 24, kGreen), Kind::Metafile, {}, false, {}},
      {"cut.emf", Cut(PictureFixtures::EmfBytes(), 100), Kind::Metafile, {}, false, {}},
      {"wmf.emf", Placeable(0, 0, 100, 100), Kind::Metafile, {}, false, {}},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.file);
    Write(c.file, c.bytes);
    prompts_.shown.clear();
    canvas_.Clear();
    EXPECT_TRUE(printer_.LoadPicture(home_.Path(c.file)));
    EXPECT_EQ(prompts_.shown, c.messages);
    printer_.DrawPicture(canvas_, kRect);
    if (!c.drawn) {
      EXPECT_TRUE(canvas_.Draws().empty());
      continue;
    }
    ASSERT_EQ(canvas_.Draws().size(), 1u);
    EXPECT_EQ(canvas_.Draws()[0].kind, c.kind);
    EXPECT_EQ(canvas_.Draws()[0].box, c.box);
  }
}

// A missing file is no picture, and the user is told so once in the job,
// however often it is asked for; no file named is no picture and no word.
TEST_F(PrintPictureTest, AMissingFileIsNoPictureAndIsToldOnceInTheJob) {
  std::filesystem::create_directory(home_.Path("folder.bmp"));
  std::vector<std::string> told;
  for (int page = 0; page < 2; ++page) {
    for (const char* name : {"gone.bmp", "gone.wmf", "folder.bmp", ""}) {
      SCOPED_TRACE(name);
      const std::string path = name[0] ? home_.Path(name) : std::string();
      EXPECT_FALSE(printer_.LoadPicture(path));
      printer_.DrawPicture(canvas_, kRect);
      if (page == 0 && !path.empty()) told.push_back("Graphic " + path + " was not found.");
    }
  }
  EXPECT_TRUE(canvas_.Draws().empty());
  EXPECT_EQ(prompts_.shown, told);
}

TEST_F(PrintPictureTest, OneLoadDrawsOnceAndALoadLetsTheLastPictureGo) {
  Write("logo.bmp", BitmapFile(4, 2, 24, kGreen));
  ASSERT_TRUE(printer_.LoadPicture(home_.Path("logo.bmp")));
  printer_.DrawPicture(canvas_, kRect);
  printer_.DrawPicture(canvas_, kRect);
  EXPECT_EQ(canvas_.Draws().size(), 1u);
  // A picture loaded and not drawn is gone once a missing one is asked for.
  ASSERT_TRUE(printer_.LoadPicture(home_.Path("logo.bmp")));
  EXPECT_FALSE(printer_.LoadPicture(home_.Path("gone.bmp")));
  printer_.DrawPicture(canvas_, kRect);
  EXPECT_EQ(canvas_.Draws().size(), 1u);
}

TEST_F(PrintPictureTest, AFileThatMadeNoPictureIsNotReadAgainInTheJob) {
  Write("text.bmp", Bytes("not a bitmap at all, only words"));
  Write("logo.bmp", BitmapFile(4, 2, 24, kGreen));
  // Page after page: one message, no picture.
  for (int page = 0; page < 3; ++page) {
    EXPECT_TRUE(printer_.LoadPicture(home_.Path("text.bmp")));
    printer_.DrawPicture(canvas_, kRect);
  }
  EXPECT_EQ(prompts_.shown, std::vector<std::string>{"Invalid bitmap file"});
  EXPECT_TRUE(canvas_.Draws().empty());
  // Another file still loads, and a new job reads the damaged one again.
  ASSERT_TRUE(printer_.LoadPicture(home_.Path("logo.bmp")));
  printer_.DrawPicture(canvas_, kRect);
  EXPECT_EQ(canvas_.Draws().size(), 1u);
  PicturePrinter next;
  EXPECT_TRUE(next.LoadPicture(home_.Path("text.bmp")));
  EXPECT_EQ(prompts_.shown.size(), 2u);
}

}  // namespace
