// The two-sided and booklet test pages on a recording canvas: which texts
// each side carries, where they sit and the arrow's outline.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "printengine/PrintPassFlags.h"
#include "printengine/RecordingCanvas.h"
#include "printengine/TestPagePrinter.h"

namespace {

struct PlacedText {
  std::string text;
  int left;
  int top;
};

struct SideCase {
  const char* name;
  bool duplex;
  int frontSide;
  std::vector<PlacedText> texts;  // the first line of each text, in order
  size_t arrowLines;
};

class TestPagePrinterTest : public testing::Test {
 protected:
  PrintPassFlags passes_;
};

// On the recording canvas a character is half its height wide: 20 points
// bold is 28 high and 14 wide, 18 points 25 high and 12 wide.
TEST_F(TestPagePrinterTest, EachSideCarriesItsTextsInTheirPlaces) {
  const SideCase cases[] = {
      {"two-sided, first side", true, 1, {{"Front", 515, -300}, {"Title", 400 + (300 - 60) / 2, -100}}, 7},
      {"two-sided, second side", true, 0, {{"Back", 400 + (300 - 56) / 2, -300}}, 0},
      {"booklet, first side", false, 1, {{"Front", 950 - 70, 0}, {"Back", 0, 0}, {"Text is", 675, -400}}, 7},
      {"booklet, second side",
       false,
       0,
       {{"Inside Right", 950 - 12 * 14, 0}, {"Inside Left", 0, 0}, {"Folding", (400 - 20 * 14) / 2, -275}, {"1. Fold the", 0, -350}},
       0},
  };
  for (const SideCase& c : cases) {
    SCOPED_TRACE(c.name);
    passes_.testPageFrontSide = c.frontSide;
    CRecordingCanvas canvas;
    PrintPageInfo info;
    CTestPagePrinter(passes_).Print(canvas, info, c.duplex);
    size_t lines = 0;
    std::vector<PlacedText> firstLines;
    for (const RecordedDraw& d : canvas.Draws()) {
      if (d.kind == RecordedDraw::Kind::Line) ++lines;
      if (d.kind != RecordedDraw::Kind::Text) continue;
      // Each text's first line only (a wrapped step may begin with a side's name).
      for (const PlacedText& want : c.texts) {
        bool seen = false;
        for (const PlacedText& found : firstLines) seen = seen || found.text == want.text;
        if (!seen && d.text.rfind(want.text, 0) == 0) firstLines.push_back({want.text, d.box.left, d.box.top});
      }
    }
    ASSERT_EQ(firstLines.size(), c.texts.size());
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(firstLines[i].text, c.texts[i].text);
      EXPECT_EQ(firstLines[i].left, c.texts[i].left) << c.texts[i].text;
      EXPECT_EQ(firstLines[i].top, c.texts[i].top) << c.texts[i].text;
    }
    EXPECT_EQ(lines, c.arrowLines);
  }
}

TEST_F(TestPagePrinterTest, TheTwoSidedArrowPointsAtTheTopEdgeAndCloses) {
  CRecordingCanvas canvas;
  PrintPageInfo info;
  CTestPagePrinter(passes_).Print(canvas, info, true);
  std::vector<PrintRect> lines;
  for (const RecordedDraw& d : canvas.Draws())
    if (d.kind == RecordedDraw::Kind::Line) lines.push_back(d.box);
  ASSERT_EQ(lines.size(), 7u);
  int highest = -1000;
  for (const PrintRect& box : lines) highest = std::max(highest, box.top);
  EXPECT_GE(highest, -2);  // the tip, at the top edge (the pen adds its width)
}

TEST_F(TestPagePrinterTest, TheFoldingStepsWrapInsideTheirColumn) {
  passes_.testPageFrontSide = 0;
  CRecordingCanvas canvas;
  PrintPageInfo info;
  CTestPagePrinter(passes_).Print(canvas, info, false);
  int stepLines = 0;
  for (const RecordedDraw& d : canvas.Draws()) {
    if (d.kind != RecordedDraw::Kind::Text || d.box.top > -350) continue;
    ++stepLines;
    EXPECT_GE(d.box.left, 0);
    EXPECT_LE(d.box.right, 400) << d.text;
  }
  EXPECT_GT(stepLines, 2);
}

}  // namespace
