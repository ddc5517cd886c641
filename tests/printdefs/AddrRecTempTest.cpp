/*
 * Checks the print template record, a grid of cells with column widths: its bytes in the store,
 * the editing of its grid in memory, and the refusal of records that do not fit. Templates are
 * mostly built with Grid, which gives the cells field numbers made from their own places, so that
 * FieldAt can tell where a cell went after rows or columns moved. Put and Get work on a key, while
 * AddNew, SaveAt and LoadAt work on a position; in an empty store the first AddNew gives position
 * 0 and key ART0000000.
 */
#include "printdefs/ABAddrRecTemp.h"
#include "tests/printdefs/LayoutRecorder.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

class AddrRecTemp : public PrintStoreFixture {};

// Sets the flag after each text from whether there is a text: Cell(31, "Mr ", "!", 1) gets 1 and
// 1, Cell(5) gets 0 and 0.
CABTemplateCell Cell(int32_t field, const std::string& before = "", const std::string& after = "", int32_t bold = 0) {
  return {field, before, before.empty() ? 0 : 1, after, after.empty() ? 0 : 1, bold};
}

// A template of `rows` x `columns` whose cells name their own place.
void Grid(CABAddrRecTemp& temp, int rows, int columns) {
  ASSERT_TRUE(temp.AddRows(rows));
  ASSERT_TRUE(temp.AddColumns(columns));
  // The numbers are unique for up to ten columns only: in a wider grid, row 0 column 10 and row 1
  // column 0 would both be 10.
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) temp.SetCell(c, r, Cell(r * 10 + c));
}

// Takes the column before the row. The start value -99 differs from the -1 of an empty cell, so a
// refused read does not pass for an empty cell.
int32_t FieldAt(const CABAddrRecTemp& temp, int column, int row) {
  int32_t field = -99;
  temp.GetCellField(column, row, field);
  return field;
}

TEST_F(AddrRecTemp, CodeFollowsTheLayoutTables) {
  LayoutRecorder recorder;
  TemplateFields fields;
  // With one row and one column the widths and the cells each go through Transfer once, which
  // matches one pass over each layout table.
  fields.rows = 1;
  fields.columns = 1;
  ResourceFlags flags;
  CABAddrRecTemp::Transfer(recorder, fields, flags);
  std::vector<RecordEncoding> expected = LayoutRecorder::Of(kTemplateHeaderLayout);
  const auto append = [&](const std::vector<RecordEncoding>& more) {
    expected.insert(expected.end(), more.begin(), more.end());
  };
  append(LayoutRecorder::Of(kTemplateWidthLayout));
  append(LayoutRecorder::Of(kTemplateCellLayout));
  append(LayoutRecorder::Of(kTemplateTailLayout));
  EXPECT_EQ(recorder.seen, expected);
}

TEST_F(AddrRecTemp, ANewTemplateIsTwentyBytesAndItsName) {
  CABAddrRecTemp temp;
  temp.SetName("Plain");
  ASSERT_TRUE(temp.Put("ART0000000"));
  // A text is a two-byte length and its characters. The two empty texts take 4 bytes, the seven
  // numbers 14 and the name's length 2, which makes 20, plus the five letters of "Plain".
  EXPECT_EQ(*Stored("ART0000000"),
            Bytes().Text("Plain").U16(0).U16(0).U16(0).U16(0).Text("").U16(0).U16(0).U16(0).Text("").Get());
}

TEST_F(AddrRecTemp, CellsAreWrittenRowByRowAndReadBack) {
  CABAddrRecTemp temp;
  temp.SetName("Two");
  Grid(temp, 1, 2);
  temp.SetCell(0, 0, Cell(31, "Mr ", "!", 1));
  temp.ClearCell(1, 0);
  temp.SetColumnWidth(0, 2.5f);
  temp.SetColumnWidth(1, 1.25f);
  temp.SetTemplateOption(3);
  temp.SetDefaultKey("DAR0000002");
  ASSERT_EQ(temp.AddNew(), 0);
  // All the widths come before the first cell. The cleared cell still takes its full place, with
  // its field -1 written as 0xFFFF.
  const auto expected = Bytes()
                            .Text("Two")
                            .U16(1)
                            .U16(2)
                            .U16(0)
                            .U16(0)
                            .F32(2.5f)
                            .F32(1.25f)
                            .U16(31).Text("Mr ").U16(1).Text("!").U16(1).U16(1)
                            .U16(0xFFFF).Text("").U16(0).Text("").U16(0).U16(0)
                            .Text("DAR0000002")
                            .U16(0)
                            .U16(0)
                            .U16(3)
                            .Text("")
                            .Get();
  EXPECT_EQ(*Stored("ART0000000"), expected);

  CABAddrRecTemp read;
  EXPECT_EQ(read.LoadAt(0), "Two");
  EXPECT_EQ(read.GetFields(), temp.GetFields());
  EXPECT_EQ(FieldAt(read, 1, 0), -1);
}

TEST_F(AddrRecTemp, ReadingKeepsCellsOutsideTheStoredGridButLoadAtResets) {
  CABAddrRecTemp small;
  Grid(small, 2, 3);
  ASSERT_EQ(small.AddNew(), 0);

  CABAddrRecTemp big;
  Grid(big, 5, 3);
  // Get fills only the 2 x 3 cells that the record holds, so the cell in row 4 keeps its 41
  // although the row count drops to 2. LoadAt clears the whole grid first, which turns that cell
  // into -1.
  ASSERT_TRUE(big.Get("ART0000000"));
  EXPECT_EQ(big.GetRowCount(), 2);
  EXPECT_EQ(FieldAt(big, 1, 4), 41);
  big.LoadAt(0);
  EXPECT_EQ(FieldAt(big, 1, 4), -1);
  EXPECT_EQ(FieldAt(big, 1, 1), 11);
}

TEST_F(AddrRecTemp, GridLimitsAndEditing) {
  CABAddrRecTemp temp;
  // The limit is 35 rows and 15 columns. An addition that would pass it is refused as a whole: 14
  // + 2 columns fail and the count stays 14.
  ASSERT_TRUE(temp.AddRows(34));
  EXPECT_TRUE(temp.AddRows(1));
  EXPECT_FALSE(temp.AddRows(1));
  EXPECT_EQ(temp.GetRowCount(), 35);
  ASSERT_TRUE(temp.AddColumns(14));
  EXPECT_FALSE(temp.AddColumns(2));
  EXPECT_EQ(temp.GetColumnCount(), 14);

  CABAddrRecTemp rows;
  Grid(rows, 3, 2);
  EXPECT_FALSE(rows.DeleteRow(3, 1));
  ASSERT_TRUE(rows.DeleteRow(0, 1));
  EXPECT_EQ(rows.GetRowCount(), 2);
  EXPECT_EQ(FieldAt(rows, 1, 0), 11);
  EXPECT_EQ(FieldAt(rows, 1, 1), 21);
  EXPECT_EQ(FieldAt(rows, 1, 2), -1);

  CABAddrRecTemp columns;
  Grid(columns, 2, 5);
  // DeleteColumn(2, 0) takes two columns off the end, so column 2 keeps its 12. DeleteColumn(0, 1)
  // below removes column 0 instead, and the old column 1 moves into its place.
  ASSERT_TRUE(columns.DeleteColumn(2, 0));
  EXPECT_EQ(columns.GetColumnCount(), 3);
  EXPECT_EQ(FieldAt(columns, 2, 1), 12);
  EXPECT_EQ(FieldAt(columns, 3, 1), -1);
  EXPECT_EQ(FieldAt(columns, 4, 0), -1);
  ASSERT_TRUE(columns.DeleteColumn(0, 1));
  EXPECT_EQ(FieldAt(columns, 0, 1), 11);

  CABAddrRecTemp opened;
  Grid(opened, 3, 2);
  // The added row gives ShiftRowsDown room: rows 1 and 2 move to 2 and 3, and row 1 is left empty.
  ASSERT_TRUE(opened.AddRows(1));
  opened.ShiftRowsDown(1, 3, 1);
  EXPECT_EQ(FieldAt(opened, 0, 1), -1);
  EXPECT_EQ(FieldAt(opened, 1, 2), 11);
  EXPECT_EQ(FieldAt(opened, 1, 3), 21);
  opened.ShiftColumnsRight(0, 3, 1);
  EXPECT_EQ(FieldAt(opened, 0, 0), -1);
  EXPECT_EQ(FieldAt(opened, 1, 0), 0);

  // Places outside the grid are ignored.
  opened.SetCellField(15, 0, 3);
  opened.SetCellField(0, 35, 3);
  int32_t out = 7;
  EXPECT_FALSE(opened.GetCellField(-1, 0, out));
  EXPECT_EQ(out, 7);
}

TEST_F(AddrRecTemp, RevertingRestoresCellsAndWidthsButKeepsTheName) {
  CABAddrRecTemp temp;
  temp.SetName("Mine");
  Grid(temp, 2, 2);
  temp.SetColumnWidth(0, 3.0f);
  ASSERT_EQ(temp.AddNew(), 0);
  // The default copy is made before the edits, so it holds field 0 and width 3.0 while the record
  // saved below holds 99 and 1.0.
  ASSERT_TRUE(temp.MakeDefaultCopy(0));
  temp.SetName("Renamed");
  temp.SetCellField(0, 0, 99);
  temp.SetColumnWidth(0, 1.0f);
  ASSERT_TRUE(temp.SaveAt(0));

  temp.RevertToDefault(0);
  // A fresh object shows that the revert reached the stored record.
  CABAddrRecTemp read;
  read.LoadAt(0);
  EXPECT_EQ(read.GetName(), "Renamed");
  EXPECT_EQ(FieldAt(read, 0, 0), 0);
  float width = 0;
  read.GetColumnWidth(0, width);
  EXPECT_EQ(width, 3.0f);
}

TEST_F(AddrRecTemp, SizeIsComputedFromTheGrid) {
  CABAddrRecTemp temp;
  Grid(temp, 35, 2);
  for (int r = 0; r < 35; ++r)
    for (int c = 0; c < 2; ++c) temp.SetCell(c, r, Cell(5, std::string(20, 'b'), std::string(20, 'a')));
  // Each cell takes 12 bytes and 40 characters, so 70 cells make 3640; with 20 fixed bytes and two
  // widths of 4 the record has 3668.
  EXPECT_LT(temp.RecordSize(), 4000u);
  CABAddrRecTemp full;
  Grid(full, 35, 15);
  // 525 empty cells of 12 bytes alone pass the record buffer.
  EXPECT_EQ(full.RecordSize(), 20u + 15u * 4u + 525u * 12u);
  EXPECT_GT(full.RecordSize(), kRecordBufferSize);
}

TEST_F(AddrRecTemp, DamagedRecordsAreRefused) {
  const auto header = [](uint16_t rows, uint16_t columns) {
    return Bytes().Text("T").U16(rows).U16(columns).U16(0).U16(0);
  };
  const std::vector<uint8_t> damaged[] = {
      header(36, 1).Get(),                        // more rows than a template has
      header(1, 16).Get(),                        // more columns
      header(1, 1).F32(1).Get(),                  // cells missing
      header(1, 1).F32(1).U16(5).U16(64).Get(),  // a cell text longer than its field
      header(0, 0).Get(),                         // tail missing
      Bytes().U16(1).Get(),                       // name past the end
  };
  for (const auto& record : damaged) {
    Store("ART0000000", record);
    CABAddrRecTemp temp;
    // A refused record must change nothing, even where its name could still be read, so the object
    // keeps "before" and zero rows.
    temp.SetName("before");
    EXPECT_FALSE(temp.Get("ART0000000"));
    EXPECT_EQ(temp.GetName(), "before");
    EXPECT_EQ(temp.GetRowCount(), 0);
  }
}

}  // namespace
