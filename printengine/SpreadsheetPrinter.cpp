/*
 * Prints the table in two passes. While the job is built, MeasureRecordBlock widens columnWidths_
 * record by record and stores the row size; DrawRecord later reads both, so measuring must be
 * finished before the first line is drawn. PrintHeader draws the title and raises
 * captionsPending_, and the next DrawRecord puts the captions above its own line and lowers the
 * flag. Row heights are negative because y grows upwards.
 */
#include "printengine/SpreadsheetPrinter.h"

#include <algorithm>
#include <memory>

#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/TextWrap.h"

namespace {

// A column field that ends the table, and one that takes the browser's column.
constexpr int32_t kNoColumn = -2;
constexpr int32_t kBrowserColumn = -1;
// The line style that draws every line twice.
constexpr int kDoubleLineStyle = 4;
// The line style drawn with a dotted pen.
constexpr int kDottedLineStyle = 5;
// The offset of a double line's second stroke.
constexpr int kDoubleLineOffset = 2;
// The gap between a cell's line and its text, and the cell's padding.
constexpr int kTextInset = 4;
constexpr int kCellPadding = 8;
// The gap kept free at the rectangle's right edge.
constexpr int kRightGap = 2;
constexpr PrintColour kShade{192, 192, 192};

// The line width each style adds to a cell (styles 0 to 5).
constexpr std::array<int, 6> kLineWidths = {0, 1, 2, 3, 3, 1};
// The pen each style draws with.
constexpr std::array<int, 6> kPenWidths = {0, 1, 2, 3, 1, 1};

// A style outside 0 to 5 counts as 0, no lines, which keeps the index into both tables in range.
// Style 4 takes 3 units with a 1-unit pen because its two strokes lie 2 apart.
int StyleIndex(int32_t style) { return style >= 0 && style < 6 ? style : 0; }

}  // namespace

CSpreadsheetPrinter::CSpreadsheetPrinter(const PrintJobSettings& job)
    : CReportPrinter(job, std::make_unique<CABSpreadSheetClass>()) {}

int CSpreadsheetPrinter::LineWidth() const { return kLineWidths[StyleIndex(GetDefinition().GetLineStyle())]; }

// The list ends at the first column without a field, so it has no gaps and its positions match
// those in columnWidths_. Definition fields 5, -1, -2, 7 give two columns: field 5 and the field
// the document names for browser column 2 (column + 1); the 7 is not reached.
std::vector<int> CSpreadsheetPrinter::ColumnFields(CKelvorDocData& document) const {
  std::vector<int> fields;
  for (int column = 0; column < kDefColumnFields; ++column) {
    int32_t field = kNoColumn;
    if (!GetDefinition().GetColumnField(column, field) || field == kNoColumn) break;
    fields.push_back(field == kBrowserColumn ? document.GetColumnField(column + 1) : field);
  }
  return fields;
}

std::string CSpreadsheetPrinter::ColumnText(CKelvorDocData& document, int fieldId) const {
  const AddrRec* record = document.GetDatabase() ? document.GetDatabase()->GetCurrent() : nullptr;
  // One line per address: a field's lines stand side by side.
  return FieldOnOneLine(PrintFieldText(document, fieldId, record && !UsePrimaryAddressToday(*record), Job()));
}

int CSpreadsheetPrinter::UsableWidth(size_t column) const {
  const int width = columnWidths_[column];
  // A column that met only empty texts was measured as bare line and padding, 1 + 8 = 9 with a
  // 1-unit line, and takes no room on paper.
  return width == LineWidth() + kCellPadding ? 0 : width;
}

int CSpreadsheetPrinter::RowHeight(CPrintCanvas& canvas) const {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(*GetTextFont());
  // A 15-unit font with 1-unit lines gives -(15 + 1 + 2) = -18. Adding the result to a line's top
  // gives its bottom; subtracting it gives the top of the caption row above.
  const int height = -(canvas.GetFontMetrics().height + LineWidth() + 2);
  canvas.SetFont(previous);
  return height;
}

int CSpreadsheetPrinter::TitleHeight(CPrintCanvas& canvas) const {
  const DefHeading& title = GetDefinition().GetTitle();
  if (!title.flag) return 0;
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(HeadingFont());
  const int height = canvas.GetTextExtent(title.text).height;
  canvas.SetFont(previous);
  return height;
}

void CSpreadsheetPrinter::PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page,
                                      int pageNumber) {
  CReportPrinter::PreparePage(canvas, layout, page, pageNumber);
  // RowHeight dereferences the text font, so without fonts the base class's layout stands
  // unchanged.
  if (!FontsReady()) return;
  // Logical units grow upwards: the title's bottom lies its height below its top.
  const int titleBottom = layout.titleTop - TitleHeight(canvas);
  // With the title ending at -80 and a row height of -18, the body starts at -98 or lower, and the
  // first line's captions fill -98 to -80. The minimum keeps a body that already starts further
  // down.
  layout.bodyTop = std::min(layout.bodyTop, titleBottom + RowHeight(canvas));
}

void CSpreadsheetPrinter::PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) {
  CReportPrinter::PrintHeader(canvas, band, page);
  captionsPending_ = true;
}

void CSpreadsheetPrinter::MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) {
  const PrintRect body = layout_.Body();
  if (body.Width() > 0) KeepMeasure(entry, MeasureRecordBlock(canvas, document, body, FlowStyle()));
}

PrintSize CSpreadsheetPrinter::MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document,
                                                   const PrintRect& rect, const RecordBlockStyle&) {
  // Kept for DrawRecord and DrawCaptionRow, which place the shading and the captions by it.
  rowHeight_ = RowHeight(canvas);
  rowWidth_ = rect.Width();
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(*GetTextFont());
  const int line = LineWidth();
  const std::vector<int> fields = ColumnFields(document);
  for (size_t i = 0; i < fields.size(); ++i) {
    const std::string text = ColumnText(document, fields[i]);
    int width = canvas.GetTextExtent(text).width;
    int& column = columnWidths_[i];
    // Widths only grow, so the order in which the records are measured does not change the result.
    if (column >= line + width + kCellPadding) continue;
    // The caption is weighed in with the column's first text, while the column is unmeasured or
    // holds only line and padding from empty texts. A 50-unit text under a 70-unit caption with
    // 1-unit lines gives 1 + 70 + 8 = 79; a column without any text never gets its caption's
    // width.
    if ((column == 0 || column == line + kCellPadding) && !text.empty()) {
      std::string caption;
      document.GetFieldCaption(fields[i], caption, false);
      canvas.SetFont(*GetBoldFont());
      width = std::max(width, canvas.GetTextExtent(caption).width);
      // The next column's text must be measured in the text font again.
      canvas.SetFont(*GetTextFont());
    }
    column = line + width + kCellPadding;
  }
  canvas.SetFont(previous);
  return {rowWidth_, rowHeight_};
}

template <typename Draw>
void CSpreadsheetPrinter::WalkColumns(const PrintRect& rect, size_t count, bool clipLast, Draw draw) const {
  int left = rect.left;
  // With a rectangle from 0 to 100 and widths 60, 60 and 30, the columns run 0 to 60, 60 to 100
  // and, with clipLast, 100 to 100. Without clipLast the last one keeps its own width and ends at
  // 130. With clipLast a last column that falls short is stretched to the right edge.
  for (size_t i = 0; i < count && left <= rect.right; ++i) {
    const bool last = i + 1 == count;
    int right = left + UsableWidth(i);
    if (!last || clipLast) right = std::min(right, rect.right);
    if (last && clipLast) right = rect.right;
    draw(i, left, right, last);
    left = right;
  }
}

void CSpreadsheetPrinter::SetLinePen(CPrintCanvas& canvas) const {
  canvas.SetNoBrush();
  // The pen comes first: on the device context canvas SetPen switches dots off again.
  canvas.SetPen(kBlack, kPenWidths[StyleIndex(GetDefinition().GetLineStyle())]);
  if (GetDefinition().GetLineStyle() == kDottedLineStyle) canvas.SetPenDotted();
}

void CSpreadsheetPrinter::DrawBox(CPrintCanvas& canvas, const PrintRect& rect) const {
  if (LineWidth() == 0) return;
  SetLinePen(canvas);
  canvas.DrawRectangle(rect);
  if (GetDefinition().GetLineStyle() != kDoubleLineStyle) return;
  canvas.DrawRectangle({rect.left + kDoubleLineOffset, rect.top - kDoubleLineOffset,
                        rect.right + kDoubleLineOffset, rect.bottom - kDoubleLineOffset});
}

void CSpreadsheetPrinter::DrawVertical(CPrintCanvas& canvas, int x, int top, int bottom) const {
  if (LineWidth() == 0) return;
  SetLinePen(canvas);
  canvas.DrawLine({x, top}, {x, bottom});
  if (GetDefinition().GetLineStyle() == kDoubleLineStyle)
    canvas.DrawLine({x + kDoubleLineOffset, top}, {x + kDoubleLineOffset, bottom});
}

void CSpreadsheetPrinter::DrawClipped(CPrintCanvas& canvas, const std::string& text, int x, int y, int limitX) {
  // A limit left of x makes the width negative; FitText then returns an empty text and nothing is
  // drawn.
  const std::string shown = FitText(canvas, text, limitX - x);
  if (!shown.empty()) canvas.DrawText(shown, x, y);
}

void CSpreadsheetPrinter::DrawCaptionRow(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                         const std::vector<int>& fields) {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(*GetBoldFont());
  const int line = LineWidth();
  const int top = rect.top - rowHeight_;
  DrawVertical(canvas, rect.left, top, rect.bottom);
  WalkColumns(rect, fields.size(), true, [&](size_t i, int left, int right, bool) {
    // A column closed up for want of text has no cell, so no caption: its
    // caption would stand over the next column's.
    if (right == left) return;
    DrawVertical(canvas, right, top, rect.bottom);
    std::string caption;
    document.GetFieldCaption(fields[i], caption, false);
    DrawClipped(canvas, caption, left + line + kTextInset, top - line - 1, std::min(right, rect.right) - kRightGap);
  });
  canvas.SetFont(previous);
  // Lowered here, so that the page's following lines do not repeat the captions.
  captionsPending_ = false;
}

void CSpreadsheetPrinter::DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) {
  if (!FontsReady()) return;
  const std::vector<int> fields = ColumnFields(document);
  if (captionsPending_) DrawCaptionRow(canvas, document, rect, fields);
  DrawBox(canvas, rect);
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(*GetTextFont());
  const bool shade = Job().shadeAlternate != 0;
  // Filled after the box but before the column lines and texts, which it would otherwise cover.
  // The rectangle starts one unit in from the left and top to spare those box lines.
  if (shade && shadeNext_)
    canvas.FillRect({rect.left + 1, rect.top - 1, rect.right, rect.top + rowHeight_ - 1}, kShade);
  const int line = LineWidth();
  WalkColumns(rect, fields.size(), false, [&](size_t i, int left, int right, bool last) {
    // The last column gets no line of its own; the box's right side closes it.
    if (!last) DrawVertical(canvas, right, rect.top, rect.bottom);
    DrawClipped(canvas, ColumnText(document, fields[i]), left + line + kTextInset, rect.top - line - 1,
                rect.right - kRightGap);
  });
  canvas.SetFont(previous);
  // Flipped once for each line drawn, so the shading alternates across page breaks too.
  if (shade) shadeNext_ = !shadeNext_;
}
