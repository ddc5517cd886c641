// The return-address picture of envelopes and return labels on a recording
// canvas: drawn into its box on every envelope and in every label cell when
// the job names a picture file; nothing without one; a file that is missing
// or makes no picture leaves the box empty and the rest printed, with its
// message ("not found", or a damaged bitmap's) shown once for the job.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "printengine/EnvelopePrinter.h"
#include "printengine/LabelPrinter.h"
#include "tests/printengine/EnvelopeLabelFixture.h"
#include "tests/printengine/picture/PictureFixtures.h"

namespace {

using Kind = RecordedDraw::Kind;

constexpr uint32_t kGreen = 0x00FF00;

// The box a picture is drawn into inside the box its printer gives it: the
// sides 5 units in, the top 13 up and the bottom 5 down.
PrintRect Inset(const PrintRect& box) { return {box.left + 5, box.top + 13, box.right - 5, box.bottom - 5}; }

bool Within(const PrintRect& inner, const PrintRect& outer) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top <= outer.top &&
         inner.bottom >= outer.bottom;
}

// A bitmap is stretched over the whole box; a square metafile is as wide
// or as high as the box and inside it.
bool FillsTheBox(const RecordedDraw& picture, const PrintRect& box) {
  if (picture.kind == Kind::Bitmap) return picture.box == box;
  return Within(picture.box, box) && (picture.box.Width() == box.Width() || picture.box.Height() == box.Height());
}

std::vector<const RecordedDraw*> Pictures(const CRecordingCanvas& canvas) {
  std::vector<const RecordedDraw*> pictures;
  for (const RecordedDraw& d : canvas.Draws())
    if (d.kind == Kind::Bitmap || d.kind == Kind::Metafile) pictures.push_back(&d);
  return pictures;
}

// A picture file of a test: its name, its bytes and what it draws as (none
// when it makes no picture), with the messages its loading shows.
struct PictureFile {
  const char* name;
  std::vector<uint8_t> bytes;
  bool drawn;
  Kind kind;
  std::vector<std::string> messages;
};

std::vector<PictureFile> PictureFiles() {
  const std::vector<uint8_t> text{'n', 'o', ' ', 'b', 'i', 't', 'm', 'a', 'p'};
  return {
      {"logo.bmp", BitmapFile(4, 2, 24, kGreen), true, Kind::Bitmap, {}},
      {"seal.wmf", PictureFixtures::Wmf().Placeable(0, 0, 100, 100), true, Kind::Metafile, {}},
      {"seal.emf", PictureFixtures::EmfBytes(), true, Kind::Metafile, {}},
      // Shown once for the job, not on every page.
      {"text.bmp", text, false, Kind::Bitmap, {"Invalid bitmap file"}},
      {"deep.bmp", BitmapFile(2, 2, 16, kGreen), false, Kind::Bitmap, {}},
      {"cut.wmf", std::vector<uint8_t>(10, 0), false, Kind::Metafile, {}},
  };
}

class ReturnPictureTest : public EnvelopeLabelFixture {
 protected:
  void SetUp() override {
    EnvelopeLabelFixture::SetUp();
    AddAddressTemplate();
  }

  // Writes the file, makes it the job's picture and begins the job with no
  // message shown yet.
  template <class Printer>
  std::unique_ptr<Printer> StartWith(const PictureFile& file) {
    PictureFixtures::Write(home_.Path(file.name), file.bytes);
    SetPicture(home_.Path(file.name));
    log_.messages.clear();
    return Start<Printer>();
  }

  // Begins the job on a recording canvas.
  template <class Printer>
  std::unique_ptr<Printer> Start() {
    auto printer = std::make_unique<Printer>();
    CRecordingCanvas canvas;
    EXPECT_TRUE(Begin(*printer, canvas));
    return printer;
  }
};

TEST_F(ReturnPictureTest, EveryEnvelopeDrawsThePictureInItsBoxLeftOfTheReturnText) {
  AddEnvelope();
  AddAddress("Ann");
  AddAddress("Bob");
  SetReturnText("Me\nStreet\nTown");
  for (const PictureFile& file : PictureFiles()) {
    SCOPED_TRACE(file.name);
    auto printer = StartWith<CEnvelopePrinter>(file);
    for (int page = 1; page <= 2; ++page) {
      const Page drawn = PrintOnePage(*printer, page);
      const PrintRect& box = printer->GetPictureBox();
      ASSERT_EQ(box.Width(), 60);
      const std::vector<const RecordedDraw*> pictures = Pictures(*drawn.canvas);
      // The text stands right of the box, picture or none, and the
      // delivery address is printed.
      const RecordedDraw* me = drawn.canvas->FindText("Me");
      ASSERT_NE(me, nullptr);
      EXPECT_EQ(me->box.left, box.right + 1);
      EXPECT_NE(drawn.canvas->FindText(page == 1 ? "Ann" : "Bob"), nullptr);
      if (!file.drawn) {
        EXPECT_TRUE(pictures.empty()) << page;
        continue;
      }
      ASSERT_EQ(pictures.size(), 1u) << page;
      EXPECT_EQ(pictures[0]->kind, file.kind);
      EXPECT_TRUE(FillsTheBox(*pictures[0], Inset(box)));
    }
    EXPECT_EQ(log_.messages, file.messages);
  }
}

TEST_F(ReturnPictureTest, AnEnvelopeWithoutAPictureOrWithAMissingFileDrawsNone) {
  AddEnvelope();
  AddAddress("Ann");
  SetReturnText("Me");
  struct Case {
    std::string path;
    int textLeft;  // where the return text starts
  };
  // The return address 0.25 inch from the left; a picture box in front of
  // it moves it 61 units further right, also when its file is missing.
  // A missing file is told once a job, however often the page is drawn.
  const Case cases[] = {{"", 25}, {home_.Path("gone.bmp"), 25 + 61}, {home_.Path("gone.wmf"), 25 + 61}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    SetPicture(c.path);
    log_.messages.clear();
    auto printer = Start<CEnvelopePrinter>();
    for (int drawing = 0; drawing < 2; ++drawing) {
      const Page drawn = PrintOnePage(*printer, 1);
      EXPECT_TRUE(Pictures(*drawn.canvas).empty());
      ASSERT_NE(drawn.canvas->FindText("Me"), nullptr);
      EXPECT_EQ(drawn.canvas->FindText("Me")->box.left, c.textLeft);
      EXPECT_NE(drawn.canvas->FindText("Ann"), nullptr);
    }
    EXPECT_EQ(log_.messages, c.path.empty() ? std::vector<std::string>{}
                                            : std::vector<std::string>{"Graphic " + c.path + " was not found."});
  }
}

TEST_F(ReturnPictureTest, EveryReturnLabelDrawsThePictureInItsCell) {
  AddLabels();
  SetReturnText("Me\nStreet");
  thePrintJob.returnLabelCount = 2;
  for (const PictureFile& file : PictureFiles()) {
    SCOPED_TRACE(file.name);
    auto printer = StartWith<CLabelPrinter>(file);
    for (int page = 1; page <= 2; ++page) {
      const Page drawn = PrintOnePage(*printer, page);
      const std::vector<const RecordedDraw*> pictures = Pictures(*drawn.canvas);
      std::vector<const RecordedDraw*> lines;
      for (const RecordedDraw& d : drawn.canvas->Draws())
        if (d.kind == Kind::Text && d.text == "Me") lines.push_back(&d);
      ASSERT_EQ(lines.size(), 30u) << page;
      if (!file.drawn) {
        EXPECT_TRUE(pictures.empty()) << page;
        continue;
      }
      ASSERT_EQ(pictures.size(), 30u) << page;
      // Each picture in the box at its label's left edge, the label's text
      // 61 units right of that edge.
      for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i]->kind, file.kind);
        EXPECT_EQ(pictures[i]->box.left, lines[i]->box.left - 61 + 5) << i;
        EXPECT_EQ(pictures[i]->box.Width(), 50) << i;
      }
      EXPECT_TRUE(FillsTheBox(*pictures.back(), Inset(printer->GetPictureBox())));
    }
    EXPECT_EQ(log_.messages, file.messages);
  }
}

}  // namespace
