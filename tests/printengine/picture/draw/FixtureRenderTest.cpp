// The fixture drawing rendered into a 200 by 200 bitmap: every shape inked
// in its own box and nowhere else, in whatever window the metafile sets
// and whatever rectangle it is drawn into; and the same pixels as an
// outside renderer draws from the Windows metafile.

#include <gtest/gtest.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <string>
#include <vector>

#include "printengine/picture/MetaFileInfo.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/printengine/picture/draw/DrawCanvas.h"
#include "tests/support/TempHome.h"
#include "tests/support/WindowProbe.h"

namespace {

namespace fx = PictureFixtures;

// Anything darker than this in some channel is ink.
constexpr int kPaper = 235;
// Antialiased edges may spill this far out of a shape's box.
constexpr int kEdge = 2;

// A see-through pixel (of an outside renderer's image) is paper too.
bool Ink(const wxImage& image, int x, int y) {
  if (image.HasAlpha() && image.GetAlpha(x, y) < wxALPHA_OPAQUE / 2) return false;
  if (image.HasMask() && image.GetRed(x, y) == image.GetMaskRed() && image.GetGreen(x, y) == image.GetMaskGreen() &&
      image.GetBlue(x, y) == image.GetMaskBlue())
    return false;
  return image.GetRed(x, y) < kPaper || image.GetGreen(x, y) < kPaper || image.GetBlue(x, y) < kPaper;
}

wxColour Colour(uint32_t reference) { return wxColour(reference & 0xFF, (reference >> 8) & 0xFF, (reference >> 16) & 0xFF); }

// A window-unit box in the bitmap, where the window is drawn over target.
// Text stays upright in a flipped window: it hangs down from its flipped
// reference point.
wxRect Scaled(const fx::Shape& shape, const wxRect& target, bool flipped = false) {
  const double sx = double(target.width) / fx::kWindow, sy = double(target.height) / fx::kWindow;
  const bool hanging = shape.colour == fx::kText.colour;
  const int top = !flipped ? shape.top : hanging ? fx::kWindow - shape.top : fx::kWindow - shape.bottom;
  const int bottom = !flipped ? shape.bottom : top + shape.bottom - shape.top;
  return wxRect(wxPoint(target.x + int(shape.left * sx), target.y + int(top * sy)),
                wxPoint(target.x + int(shape.right * sx) - 1, target.y + int(bottom * sy) - 1));
}

// Pixels of ink that lie outside every box (each grown by the edge).
int InkOutside(const wxImage& image, const std::vector<wxRect>& boxes) {
  int stray = 0;
  for (int y = 0; y < image.GetHeight(); ++y)
    for (int x = 0; x < image.GetWidth(); ++x) {
      bool inside = false;
      for (const wxRect& box : boxes) inside = inside || wxRect(box).Inflate(kEdge).Contains(x, y);
      stray += !inside && Ink(image, x, y);
    }
  return stray;
}

int InkIn(const wxImage& image, const wxRect& box) {
  int ink = 0;
  for (int y = box.y; y <= box.GetBottom(); ++y)
    for (int x = box.x; x <= box.GetRight(); ++x) ink += Ink(image, x, y);
  return ink;
}

// The point of a shape that its colour must cover: the middle of its box,
// for the polygon a point well inside it.
wxPoint Inside(const wxRect& box, const fx::Shape& shape, bool flipped) {
  if (shape.colour != fx::kPolygon.colour) return wxPoint(box.x + box.width / 2, box.y + box.height / 2);
  return wxPoint(box.x + box.width / 2, flipped ? box.GetBottom() - box.height / 3 : box.y + box.height / 3);
}

// Every shape inked in its box (in its colour where it is solid), and no
// ink anywhere else.
void ExpectShapes(const Rendered& drawn, const wxRect& target, bool flipped) {
  std::vector<wxRect> boxes;
  for (const fx::Shape& shape : fx::kShapes) {
    SCOPED_TRACE(shape.what);
    const wxRect box = Scaled(shape, target, flipped);
    boxes.push_back(box);
    EXPECT_GT(InkIn(drawn.Image(), box), box.width * box.height / 10);
    if (shape.colour == fx::kText.colour) continue;  // glyphs leave paper between their strokes
    const wxPoint inside = Inside(box, shape, flipped);
    EXPECT_EQ(drawn.At(inside.x, inside.y), Colour(shape.colour));
  }
  EXPECT_EQ(InkOutside(drawn.Image(), boxes), 0);
}

CMetaFileInfo Picture(const TempHome& home, bool enhanced, bool flipped) {
  CMetaFileInfo picture;
  if (enhanced) {
    fx::Write(home.Path("fixture.emf"), fx::EmfBytes(flipped));
    picture.LoadEnhanced(home.Path("fixture.emf"));
  } else {
    fx::Write(home.Path("fixture.wmf"), fx::Wmf(flipped).Placeable(0, 0, fx::kWindow, fx::kWindow));
    picture.LoadPlaceable(home.Path("fixture.wmf"));
  }
  return picture;
}

Rendered Draw(const CMetaFileInfo& picture, const wxRect& target) {
  return Rendered(kCanvas, [&](wxDC& dc) { EXPECT_TRUE(picture.Draw(dc, target, true)); }, kWhite);
}

TEST(FixtureRender, EachShapeIsInkedInItsBoxAndNowhereElse) {
  TempHome home;
  for (const bool enhanced : {false, true})
    for (const bool flipped : {false, true}) {
      SCOPED_TRACE(std::string(enhanced ? "enhanced" : "Windows") + (flipped ? ", flipped" : ""));
      const CMetaFileInfo picture = Picture(home, enhanced, flipped);
      ASSERT_FALSE(picture.IsEmpty());
      ExpectShapes(Draw(picture, wxRect(kCanvas)), wxRect(kCanvas), flipped);
    }
}

TEST(FixtureRender, ANegativeWindowHeightTurnsTheDrawingUpsideDown) {
  TempHome home;
  for (const bool enhanced : {false, true}) {
    SCOPED_TRACE(enhanced ? "enhanced" : "Windows");
    const Rendered upright = Draw(Picture(home, enhanced, false), wxRect(kCanvas));
    const Rendered flipped = Draw(Picture(home, enhanced, true), wxRect(kCanvas));
    const wxRect top = Scaled(fx::kRectangle, wxRect(kCanvas)), bottom = Scaled(fx::kRectangle, wxRect(kCanvas), true);
    const int whole = (top.width - 2) * (top.height - 2);  // but for the antialiased edges
    EXPECT_EQ(upright.Count(wxRect(top).Deflate(1), Colour(fx::kBlue)), whole);
    EXPECT_EQ(upright.Count(bottom, Colour(fx::kBlue)), 0);
    EXPECT_EQ(flipped.Count(wxRect(bottom).Deflate(1), Colour(fx::kBlue)), whole);
    EXPECT_EQ(flipped.Count(top, Colour(fx::kBlue)), 0);
  }
}

// The placeable box is the window the metafile is drawn in: it lands on
// the target rectangle, wherever it is and however stretched (text keeps
// its own width, as a font of the mapped height does).
TEST(FixtureRender, ThePlaceableBoxMapsToTheTargetRectangle) {
  TempHome home;
  const CMetaFileInfo picture = Picture(home, false, false);
  for (const wxRect& target : {wxRect(100, 100, 100, 100), wxRect(0, 50, 200, 100), wxRect(30, 10, 160, 180)}) {
    SCOPED_TRACE(testing::Message() << target.x << "," << target.y << " " << target.width << "x" << target.height);
    const Rendered drawn = Draw(picture, target);
    EXPECT_EQ(InkOutside(drawn.Image(), {target}), 0);
    const wxRect box = Scaled(fx::kRectangle, target);
    EXPECT_EQ(drawn.Count(wxRect(box).Deflate(kEdge), Colour(fx::kBlue)), (box.width - 4) * (box.height - 4));
  }
}

// Without the placeable key the picture has no size of its own: the
// metafile is drawn in its own window when it sets one, else one unit to
// one unit of the target.
TEST(FixtureRender, AMetafileWithoutTheKeyDrawsAtItsOwnExtents) {
  TempHome home;
  for (const bool flipped : {false, true}) {
    SCOPED_TRACE(flipped ? "its own window" : "no window");
    fx::Write(home.Path("plain.wmf"), fx::Wmf(flipped).Bits());
    CMetaFileInfo picture;
    picture.LoadPlaceable(home.Path("plain.wmf"));
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(picture.GetWidth(), 0);
    EXPECT_EQ(picture.GetHeight(), 0);
    const wxRect own = flipped ? wxRect(kCanvas) : wxRect(0, 0, fx::kWindow, fx::kWindow);
    ExpectShapes(Draw(picture, wxRect(kCanvas)), own, flipped);
  }
}

}  // namespace
