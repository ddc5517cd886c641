/*
 * Checks the pixel arithmetic of the template grid's columns and the conversion of widths between
 * pixels, inches, hundredths of an inch and millimetres. The column tests start from ThreeColumns,
 * whose dividers lie at 100, 150 and 230, and their expected numbers follow from those. The unit
 * tests check that a width settles after one save and where typed values are rounded or rejected.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "printdefs/ABGridColumns.h"
#include "printdefs/ABGridUnits.h"

namespace {

// The second argument is the lock flag, so only the middle column starts out locked.
CABGridColumns ThreeColumns() {
  CABGridColumns columns;
  columns.Append(100, false);
  columns.Append(50, true);
  columns.Append(80, false);
  return columns;
}

TEST(GridColumns, EdgesWidthsAndRemovalKeepOneColumn) {
  CABGridColumns columns = ThreeColumns();
  EXPECT_EQ(columns.GetRightEdge(1), 150);
  EXPECT_EQ(columns.GetLeftEdge(2), 150);
  EXPECT_EQ(columns.GetWidth(2), 80);
  EXPECT_EQ(columns.GetTotalWidth(), 230);
  EXPECT_TRUE(columns.RemoveLast());
  EXPECT_TRUE(columns.RemoveLast());
  EXPECT_FALSE(columns.RemoveLast());
  EXPECT_EQ(columns.Count(), 1);
}

TEST(GridColumns, ATypedWidthMovesTheLaterDividersAndKeepsTheirWidths) {
  CABGridColumns columns = ThreeColumns();
  columns.SetWidth(0, 140);
  EXPECT_EQ(columns.GetWidth(0), 140);
  EXPECT_EQ(columns.GetWidth(1), 50);
  EXPECT_EQ(columns.GetWidth(2), 80);
  // The total is now 140 + 30 + 80.
  columns.SetWidth(1, 30);
  EXPECT_EQ(columns.GetTotalWidth(), 250);
}

TEST(GridColumns, PointsFindColumnsAndDividersThroughTheScrollOffset) {
  CABGridColumns columns = ThreeColumns();
  struct Case {
    // A hit uses x plus the scroll offset, and -1 means none. Scroll 40 with x 192 is position
    // 232: past the last column, but close enough to the divider at 230. A distance of 4 still
    // hits a divider and 6 does not.
    int scroll, x, column, divider;
  } cases[] = {
      {0, 10, 0, -1},  {0, 97, 0, 0},  {0, 104, 1, 0},  {0, 106, 1, -1},
      {0, 229, 2, 2},  {0, 240, -1, -1}, {40, 60, 1, 0}, {40, 192, -1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " x " << c.x);
    columns.SetScrollOffset(c.scroll);
    EXPECT_EQ(columns.ColumnFromPoint(c.x), c.column);
    EXPECT_EQ(columns.DividerFromPoint(c.x), c.divider);
  }
}

TEST(GridColumns, ADraggedDividerKeepsTwentyPixelsEachSideAndStaysInTheHeader) {
  const CABGridColumns columns = ThreeColumns();
  const int header = 300;
  EXPECT_EQ(columns.ClampDrag(0, 5, header), 20);      // left edge 0 + 20
  EXPECT_EQ(columns.ClampDrag(0, 149, header), 130);   // next divider 150 - 20
  // 120 is exactly the left edge 100 + 20, so it is allowed.
  EXPECT_EQ(columns.ClampDrag(1, 120, header), 120);
  EXPECT_EQ(columns.ClampDrag(2, 500, header), 297);   // 3 short of the right side
  EXPECT_EQ(columns.ClampDrag(2, 160, header), 170);   // left edge 150 + 20
}

TEST(GridColumns, LockFlagsMoveWithTheirColumns) {
  CABGridColumns columns = ThreeColumns();
  // The flags no, yes, no become no, no, yes, no, and removing the first brings the locked one
  // back to index 1.
  columns.InsertLockFlag(1);
  EXPECT_FALSE(columns.IsLocked(1));
  EXPECT_TRUE(columns.IsLocked(2));
  columns.RemoveLockFlag(0);
  EXPECT_TRUE(columns.IsLocked(1));
  EXPECT_FALSE(columns.IsLocked(2));
}

TEST(GridUnits, AWidthSavedAgainAndAgainNeverDrifts) {
  // Reading a grid width into the template and laying it out again is one
  // save; after the first, every save gives the same width.
  for (int ppi : {72, 96, 120, 144}) {
    const CABGridUnits units(ppi);
    for (int hundredths = 50; hundredths <= 1100; ++hundredths) {
      SCOPED_TRACE(testing::Message() << ppi << " ppi, " << hundredths << " hundredths");
      const float typed = static_cast<float>(hundredths) / 100.0f;
      const float once = units.PixelsToInches(units.InchesToPixels(typed));
      float again = once;
      for (int save = 0; save < 5; ++save) again = units.PixelsToInches(units.InchesToPixels(again));
      // Exact comparison of floats is meant here: the first result has to map to itself.
      ASSERT_EQ(again, once);
      // Allows half a pixel and slightly more than half a hundredth, at 96 ppi about 0.0052 +
      // 0.006 inches.
      ASSERT_LE(std::abs(once - typed), 0.5f / static_cast<float>(ppi) + 0.006f);
    }
  }
  EXPECT_FLOAT_EQ(CABGridUnits(96).PixelsToInches(CABGridUnits(96).InchesToPixels(1.5f)), 1.5f);
}

TEST(GridUnits, LabelsDialogValuesAndTypedWidthsInBothUnits) {
  EXPECT_EQ(CABGridUnits::FormatLabel(150, false), "1.50\"");
  EXPECT_EQ(CABGridUnits::FormatLabel(150, true), "38 mm");
  EXPECT_EQ(CABGridUnits::FormatLabel(200, true), "51 mm");
  EXPECT_DOUBLE_EQ(CABGridUnits::DialogValue(150, true), 38);
  EXPECT_DOUBLE_EQ(CABGridUnits::DialogValue(150, false), 1.5);
  // 38 mm is 149.6 hundredths and the fraction is dropped, so a label of 38 mm made from 150 comes
  // back as 149. Yet 2.3 inches must give 230, although 2.3 * 100 falls just below it in floating
  // point.
  EXPECT_EQ(CABGridUnits::TypedToHundredths(38, true), 149);
  EXPECT_EQ(CABGridUnits::TypedToHundredths(2.3, false), 230);
  // Both limits belong to the range. In millimetres it runs from 11 to 279.4, which is 11 inches.
  struct Case {
    double value;
    bool metric, in;
  } cases[] = {{0.5, false, true},   {11.0, false, true},  {0.49, false, false}, {11.01, false, false},
               {11.0, true, true},   {279.4, true, true},  {279.5, true, false}, {10.9, true, false},
               {0, false, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CABGridUnits::InRange(c.value, c.metric), c.in) << c.value << (c.metric ? " mm" : " in");
}

}  // namespace
