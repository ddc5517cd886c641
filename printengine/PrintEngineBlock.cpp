// The template drawer of the engine: a record's block laid out through its
// address-record template, drawn or measured by one walk over the grid.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printengine/PrintEngine.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/Postnet.h"
#include "printengine/TextWrap.h"

namespace {

// The light grey of shaded blocks.
constexpr PrintColour kShade{192, 192, 192};
// The bar code's distance below the block's last line, 0.25 inch.
constexpr int kBarCodeGap = 25;

bool IsCardTrackerColumn(int fieldId) {
  return fieldId == kFieldYearColumn || fieldId == kFieldSentColumn || fieldId == kFieldReceivedColumn;
}

// One cell of the grid with the texts it prints for the current record.
struct BlockCell {
  CABTemplateCell cell;
  int fieldId = kEmptyCellField;  // after the address choice
  std::string fieldText;          // in capitals when asked
  bool hasContent = false;        // no field, or a field with text
  bool wraps = false;             // the field's text wraps down the block (the note)
  bool ShowsBefore() const { return cell.showBefore && hasContent && !cell.before.empty(); }
  bool ShowsAfter() const { return cell.showAfter && hasContent && !cell.after.empty(); }
  bool IsNote() const { return wraps; }
};

// What a walk of the grid needs, read once per block.
class BlockGrid {
 public:
  BlockGrid(CABAddrRecTemp& tmpl, CKelvorDocData& document, const RecordBlockStyle& style)
      : tmpl_(tmpl), document_(document), style_(style) {
    const AddrRec* rec = document.GetDatabase() ? document.GetDatabase()->GetCurrent() : nullptr;
    swap_ = style.useAddressChoice && rec && !CPrintEngine::UsePrimaryAddressToday(*rec);
  }

  int Rows() const { return std::clamp(tmpl_.GetRowCount(), 0, kTemplateMaxRows); }
  int Columns() const { return std::clamp(tmpl_.GetColumnCount(), 0, kTemplateMaxColumns); }
  int ColumnWidth(int column) const {
    float inches = 0;
    tmpl_.GetColumnWidth(column, inches);
    return static_cast<int>(inches * 100);
  }

  BlockCell Read(int column, int row) const {
    BlockCell c;
    tmpl_.GetCell(column, row, c.cell);
    c.fieldId = c.cell.fieldId;
    if (c.fieldId == kEmptyCellField) {
      c.hasContent = true;
      return c;
    }
    if (swap_) c.fieldId = SwapAddressField(c.fieldId);
    c.fieldText = style_.texts ? style_.texts->FieldText(c.fieldId) : PrintFieldText(document_, c.fieldId, false);
    c.wraps = c.fieldId == (style_.texts ? style_.texts->WrappedField() : kFieldNote);
    c.hasContent = !c.fieldText.empty();
    return c;
  }

  const PrintFont& FontOf(const BlockCell& c) const { return c.cell.bold ? style_.altFont : style_.font; }

  // The POSTNET code of the address the block shows.
  std::string BarCode() const {
    return CPostnet::Compose(PrintFieldText(document_, kFieldZip, swap_),
                             PrintFieldText(document_, kFieldAddressLine1, swap_));
  }

  // The record's note as stored, up to its end (or the wrapped field's text).
  std::string Note() const {
    if (style_.texts) return style_.texts->FieldText(style_.texts->WrappedField());
    const AddrRec* rec = document_.GetDatabase() ? document_.GetDatabase()->GetCurrent() : nullptr;
    return rec ? std::string(rec->note, strnlen(rec->note, sizeof rec->note)) : std::string();
  }

 private:
  CABAddrRecTemp& tmpl_;
  CKelvorDocData& document_;
  const RecordBlockStyle& style_;
  bool swap_ = false;
};

int TextHeight(CPrintCanvas& canvas, const PrintFont& font) {
  canvas.SetFont(font);
  return canvas.GetFontMetrics().height;
}

// The larger text height of the two fonts: one row of the grid.
int LineHeight(CPrintCanvas& canvas, const RecordBlockStyle& style) {
  return std::max(TextHeight(canvas, style.font), TextHeight(canvas, style.altFont));
}

// Draws one line of a cell, its bottom on the cell's bottom, from x or
// centred in the cell; moves x past it (at most to the cell's right edge).
// True when the text has a width.
bool DrawCellText(CPrintCanvas& canvas, const std::string& text, int& x, const PrintRect& cell, bool centre) {
  const PrintSize size = canvas.GetTextExtent(text);
  const int left = centre ? cell.left + (cell.Width() - size.width) / 2 : x;
  if (!text.empty()) canvas.DrawText(text, left, cell.bottom + size.height);
  x = std::min(x + size.width, cell.right);
  return size.width > 0;
}

// The width of a cell's texts on one line.
int CellTextWidth(CPrintCanvas& canvas, const BlockCell& cell, const PrintFont& font) {
  canvas.SetFont(font);
  int width = 0;
  if (cell.ShowsBefore()) width += canvas.GetTextExtent(cell.cell.before).width;
  if (cell.fieldId != kEmptyCellField && !cell.IsNote()) width += canvas.GetTextExtent(cell.fieldText).width;
  if (cell.ShowsAfter()) width += canvas.GetTextExtent(cell.cell.after).width;
  return width;
}

}  // namespace

PrintSize CPrintEngine::MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                           const RecordBlockStyle& style) {
  const PrintFont previous = canvas.GetFont();
  BlockGrid grid(Template(style.templateName), document, style);
  const int lineHeight = LineHeight(canvas, style);
  std::array<int, kTemplateMaxColumns> printed{};
  int width = 0, noteHeight = 0;
  for (int row = 0; row < grid.Rows(); ++row) {
    int rowWidth = 0;
    for (int column = 0; column < grid.Columns(); ++column) {
      const BlockCell cell = grid.Read(column, row);
      const bool note = cell.IsNote() && cell.hasContent;
      const bool hasText = cell.ShowsBefore() || cell.ShowsAfter() || note ||
                           (cell.fieldId != kEmptyCellField && !cell.fieldText.empty());
      if (note) {
        canvas.SetFont(grid.FontOf(cell));
        noteHeight = std::max(noteHeight, WrappedTextHeight(canvas, grid.Note(), rect.Width()));
      }
      const bool byText = style.lastColumnByText && column == grid.Columns() - 1;
      rowWidth += byText ? CellTextWidth(canvas, cell, grid.FontOf(cell)) : grid.ColumnWidth(column);
      const bool withinLimit = style.maxRows <= 0 || printed[static_cast<size_t>(column)] < style.maxRows;
      if (withinLimit && (!style.skipEmptyRows || hasText)) ++printed[static_cast<size_t>(column)];
    }
    width = std::max(width, rowWidth);
  }
  const int rows = *std::max_element(printed.begin(), printed.end());
  int height = -(rows * lineHeight + noteHeight);
  if (style.barCode) height -= kBarCodeGap + CPostnet::kLineHeight;
  canvas.SetFont(previous);
  return {width, height};
}

// The block's area centred in the rectangle (with a bar code, the code's
// width and one more line counted in); never left of, or above, the
// rectangle's corner.
PrintRect CPrintEngine::CentredArea(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                    const RecordBlockStyle& style) {
  PrintSize block = MeasureRecordBlock(canvas, document, rect, style);
  if (style.barCode) {
    const double sample = CPostnet::SampleWidth(PrintFieldText(document, kFieldZip, false));
    block.width = std::max(block.width, std::min(static_cast<int>(std::ceil(sample)), rect.Width()));
    block.height -= CPostnet::kLineHeight;
  }
  PrintRect area = rect;
  area.left = std::max(rect.left, rect.left + rect.Width() / 2 - block.width / 2 + 1);
  area.top = std::min(rect.top, rect.top - rect.Height() / 2 - block.height / 2 - 1);
  return area;
}

void CPrintEngine::DrawRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                   const RecordBlockStyle& style) {
  const PrintFont previous = canvas.GetFont();
  const PrintRect area = style.centreBlock ? CentredArea(canvas, document, rect, style) : rect;
  if (thePrintJob.shadeAlternate && shadeNext_) {
    const PrintSize block = MeasureRecordBlock(canvas, document, area, style);
    canvas.FillRect({area.left, area.top, area.left + block.width, area.top + block.height}, kShade);
  }
  BlockGrid grid(Template(style.templateName), document, style);
  const int lineHeight = LineHeight(canvas, style);
  const int noteLine = TextHeight(canvas, style.altFont);
  std::array<int, kTemplateMaxColumns> skipped{};
  int rowTop = area.top;
  int lowestLine = area.top;
  for (int row = 0; row < grid.Rows(); ++row) {
    int rowBottom = rowTop - lineHeight;
    int cellLeft = area.left;
    for (int column = 0; column < grid.Columns(); ++column) {
      const int width = grid.ColumnWidth(column);
      const int skip = skipped[static_cast<size_t>(column)];
      PrintRect cellRect{cellLeft, rowTop + skip * lineHeight, std::min(cellLeft + width, area.right), 0};
      cellRect.bottom = cellRect.top - lineHeight;
      cellLeft += width;
      if (cellRect.bottom < area.bottom) continue;
      if (style.maxRows > 0 && row - skip + 1 > style.maxRows) continue;
      const BlockCell cell = grid.Read(column, row);
      canvas.SetFont(grid.FontOf(cell));
      int x = cellRect.left;
      bool drew = false;
      if (cell.ShowsBefore()) drew |= DrawCellText(canvas, cell.cell.before, x, cellRect, style.centreEachLine);
      if (cell.IsNote()) {
        const int smallestSkip = *std::min_element(skipped.begin(), skipped.begin() + grid.Columns());
        const int top = rowTop + smallestSkip * lineHeight;
        const int lines = noteLine > 0 ? (top - area.bottom) / noteLine : 0;
        const int drawn = DrawWrappedText(canvas, grid.Note(), {x, top, cellRect.right, top - lines * noteLine},
                                          noteLine);
        drew |= drawn > 0;
        rowBottom = std::min(rowBottom, top - drawn * noteLine);
      } else if (cell.fieldId != kEmptyCellField) {
        drew |= DrawCellText(canvas, cell.fieldText, x, cellRect,
                             style.centreEachLine || IsCardTrackerColumn(cell.fieldId));
      }
      if (cell.ShowsAfter()) drew |= DrawCellText(canvas, cell.cell.after, x, cellRect, false);
      if (style.skipEmptyRows && !drew)
        ++skipped[static_cast<size_t>(column)];
      else
        lowestLine = std::min(lowestLine, cell.IsNote() ? rowBottom : cellRect.bottom);
    }
    rowTop = rowBottom;
  }
  if (style.barCode) CPostnet::Draw(canvas, area.left, lowestLine - kBarCodeGap, grid.BarCode());
  if (thePrintJob.shadeAlternate) shadeNext_ = !shadeNext_;
  canvas.SetFont(previous);
}
