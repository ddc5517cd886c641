// The template drawer of the engine: a record's block laid out through its
// address-record template, drawn or measured by one walk over the grid.

#include <algorithm>
#include <climits>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printengine/BlockLineTexts.h"
#include "printengine/FitWarning.h"
#include "printengine/PrintEngine.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/Postnet.h"
#include "printengine/TextWrap.h"

namespace {

// The light grey of shaded blocks.
constexpr PrintColour kBlockShade{192, 192, 192};
// The bar code's distance below the block's last line, 0.25 inch.
constexpr int kBarCodeGap = 25;

bool IsCardTrackerColumn(int fieldId) {
  return fieldId == kFieldYearColumn || fieldId == kFieldSentColumn || fieldId == kFieldReceivedColumn;
}

// Whether the block of the current record shows its secondary address.
bool ShowsSecondary(CKelvorDocData& document, const RecordBlockStyle& style) {
  const AddrRec* rec = document.GetDatabase() ? document.GetDatabase()->GetCurrent() : nullptr;
  return style.useAddressChoice && rec && !CPrintEngine::UsePrimaryAddressToday(*rec);
}

// One cell of the grid with the texts it prints for the current record.
struct BlockCell {
  CABTemplateCell cell;
  int fieldId = kEmptyCellField;  // after the address choice
  std::string fieldText;          // in capitals when asked
  std::vector<std::string> lines; // the field's text line by line (not the note's)
  bool hasContent = false;        // no field, or a field with text
  bool wraps = false;             // the field's text wraps down the block (the note)
  bool ShowsBefore() const { return cell.showBefore && hasContent && !cell.before.empty(); }
  bool ShowsAfter() const { return cell.showAfter && hasContent && !cell.after.empty(); }
  bool IsNote() const { return wraps; }
  bool ShowsField() const { return fieldId != kEmptyCellField && !wraps; }
  // The lines the cell takes: each line of its field one.
  int LineCount() const { return std::max(1, static_cast<int>(lines.size())); }
};

// What a walk of the grid needs, read once per block.
class BlockGrid {
 public:
  BlockGrid(CABAddrRecTemp& tmpl, CKelvorDocData& document, const RecordBlockStyle& style,
            const PrintJobSettings& job)
      : tmpl_(tmpl), document_(document), style_(style), job_(job) {
    swap_ = ShowsSecondary(document, style);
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
    c.fieldText = style_.texts ? style_.texts->FieldText(c.fieldId) : PrintFieldText(document_, c.fieldId, false, job_);
    c.wraps = c.fieldId == (style_.texts ? style_.texts->WrappedField() : kFieldNote);
    if (!c.wraps) c.lines = FieldLines(c.fieldText);
    c.hasContent = c.wraps ? !c.fieldText.empty() : !c.lines.empty();
    return c;
  }

  const PrintFont& FontOf(const BlockCell& c) const { return c.cell.bold ? style_.altFont : style_.font; }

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
  const PrintJobSettings& job_;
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

// Whether a Windows-1252 character leaves a mark: the ASCII letters and
// signs and the upper half, less its unassigned places, the no-break space
// and the soft hyphen.
bool LeavesMark(unsigned char c) {
  if (c < 0x80) return c > 0x20 && c < 0x7F;
  return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D && c != 0xA0 && c != 0xAD;
}

// Whether a text has a width on the canvas: one that leaves a mark always
// has; the others (blanks, invisible characters) as the canvas measures them.
bool HasWidth(CPrintCanvas& canvas, const std::string& text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return LeavesMark(static_cast<unsigned char>(c)); }))
    return true;
  return !text.empty() && canvas.GetTextExtent(text).width > 0;
}

// Places one line of a cell, its bottom on the cell's bottom, from x or
// centred in the cell; moves x past it (at most to the cell's right edge).
// True when the text has a width. Without texts to place into, only the
// block's height is wanted: the text is not measured and x stays.
bool PlaceCellText(CPrintCanvas& canvas, CBlockLineTexts* texts, const std::string& text, int& x,
                   const PrintRect& cell, bool centre) {
  if (!texts) return HasWidth(canvas, text);
  const PrintSize size = canvas.GetTextExtent(text);
  const int left = centre ? cell.left + (cell.Width() - size.width) / 2 : x;
  if (!text.empty()) texts->Add(canvas, text, left, cell.bottom + size.height, cell.bottom);
  x = std::min(x + size.width, cell.right);
  return size.width > 0;
}

// The line of a cell rectangle `lines` lines further down.
PrintRect LineBelow(const PrintRect& cell, int lines, int lineHeight) {
  return {cell.left, cell.top - lines * lineHeight, cell.right, cell.bottom - lines * lineHeight};
}

// How many lines of lineHeight fit between top and bottom.
int LinesBetween(int top, int bottom, int lineHeight) { return lineHeight > 0 ? (top - bottom) / lineHeight : 1; }

// The width of a cell's texts: its widest line with the before text ahead
// of every line and the after text behind the last.
int CellTextWidth(CPrintCanvas& canvas, const BlockCell& cell, const PrintFont& font) {
  canvas.SetFont(font);
  const int before = cell.ShowsBefore() ? canvas.GetTextExtent(cell.cell.before).width : 0;
  const int after = cell.ShowsAfter() ? canvas.GetTextExtent(cell.cell.after).width : 0;
  if (!cell.ShowsField() || cell.lines.empty()) return before + after;
  int width = 0;
  for (size_t i = 0; i < cell.lines.size(); ++i)
    width = std::max(width, canvas.GetTextExtent(cell.lines[i]).width + (i + 1 == cell.lines.size() ? after : 0));
  return before + width;
}

// Where a cell's lines go: the cell's first line and the height of a line.
struct CellLines {
  PrintRect first;
  int lineHeight = 0;
};

// Places the first `count` lines of the cell's field, each on a line of its
// own below the one before, from x or centred; leaves x past the last one.
// True when a line has a width.
bool PlaceFieldLines(CPrintCanvas& canvas, CBlockLineTexts* texts, const BlockCell& cell, int count, int& x,
                     const CellLines& where, bool centre) {
  const int start = x;
  bool drew = false;
  const size_t shown = std::min(cell.lines.size(), static_cast<size_t>(std::max(count, 0)));
  for (size_t i = 0; i < shown; ++i) {
    x = start;
    drew |= PlaceCellText(canvas, texts, cell.lines[i], x,
                          LineBelow(where.first, static_cast<int>(i), where.lineHeight), centre);
  }
  return drew;
}

// The bar code a quarter inch below the block's lowest line, from the
// block's left edge: the longest code that lies wholly inside the
// rectangle (a label's bars would run onto the next label); none when not
// even the shortest does.
void DrawBarCodeInside(CPrintCanvas& canvas, const PrintRect& area, int lowestLine, const std::string& code) {
  const int top = lowestLine - kBarCodeGap;
  if (code.empty() || top - CPostnet::kLineHeight < area.bottom) return;
  CPostnet::Draw(canvas, area.left, top, code);
}

// The width of the block by its template: the sum of its column widths,
// the last column as wide as its widest texts when the style says so.
int TemplateWidth(CPrintCanvas& canvas, const BlockGrid& grid, const RecordBlockStyle& style) {
  int width = 0;
  for (int row = 0; row < grid.Rows(); ++row) {
    int rowWidth = 0;
    for (int column = 0; column < grid.Columns(); ++column) {
      const bool byText = style.lastColumnByText && column == grid.Columns() - 1;
      if (!byText) {
        rowWidth += grid.ColumnWidth(column);
        continue;
      }
      const BlockCell cell = grid.Read(column, row);
      rowWidth += CellTextWidth(canvas, cell, grid.FontOf(cell));
    }
    width = std::max(width, rowWidth);
  }
  return width;
}

// The one walk of a block's grid, by which it is both measured and drawn:
// places every text the block prints into texts and gives the bottom of its
// lowest printed line (the area's top when none prints). Clipped (drawing),
// cells and note lines below the area's bottom are passed over; unclipped
// (measuring), the block is laid out whole. Without texts only the lowest
// line is wanted, which follows the lines and the notes' wrapping, not
// where each text stands on its line.
int WalkBlock(CPrintCanvas& canvas, const BlockGrid& grid, const PrintRect& area, const RecordBlockStyle& style,
              bool clip, CBlockLineTexts* texts) {
  const int lineHeight = LineHeight(canvas, style);
  const int noteLine = TextHeight(canvas, style.altFont);
  // The lines each column's cells move up: its closed-up empty lines, less
  // the further lines of its fields of several lines, which move the
  // column's later cells down.
  std::array<int, kTemplateMaxColumns> shift{};
  int rowTop = area.top;
  int lowestLine = area.top;
  for (int row = 0; row < grid.Rows(); ++row) {
    int rowBottom = rowTop - lineHeight;
    int cellLeft = area.left;
    for (int column = 0; column < grid.Columns(); ++column) {
      const int width = grid.ColumnWidth(column);
      int& columnShift = shift[static_cast<size_t>(column)];
      PrintRect cellRect{cellLeft, rowTop + columnShift * lineHeight, std::min(cellLeft + width, area.right), 0};
      cellRect.bottom = cellRect.top - lineHeight;
      cellLeft += width;
      int room = clip ? LinesBetween(cellRect.top, area.bottom, lineHeight) : INT_MAX;
      if (room < 1) continue;
      const BlockCell cell = grid.Read(column, row);
      canvas.SetFont(grid.FontOf(cell));
      const int lines = std::min(cell.LineCount(), room);
      int x = cellRect.left;
      bool drew = false;
      int noteBottom = 0;
      // A note wraps in the room its before text leaves it.
      CBlockLineTexts unkept(area.right);
      CBlockLineTexts* const beforeTexts = texts || !cell.IsNote() ? texts : &unkept;
      if (cell.ShowsBefore())
        drew |= PlaceCellText(canvas, beforeTexts, cell.cell.before, x, cellRect, style.centreEachLine);
      if (cell.IsNote()) {
        const int smallestShift = *std::min_element(shift.begin(), shift.begin() + grid.Columns());
        const int top = rowTop + smallestShift * lineHeight;
        // Clipped, as many whole lines as end above the area's bottom.
        const int wrapBottom = !clip          ? INT_MIN / 2
                               : noteLine > 0 ? top - (top - area.bottom) / noteLine * noteLine
                                              : top;
        const int drawn = PlaceWrappedText(
            canvas, grid.Note(), {x, top, cellRect.right, wrapBottom}, noteLine,
            [&](const std::string& line, int lineTop) {
              if (texts) texts->Add(canvas, line, x, lineTop, lineTop - noteLine);
            });
        drew |= drawn > 0;
        rowBottom = std::min(rowBottom, top - drawn * noteLine);
        // The note's own last line, which may lie above the row's bottom
        // when the note moved up into closed-up lines.
        noteBottom = top - std::max(drawn, 1) * noteLine;
      } else if (cell.ShowsField()) {
        drew |= PlaceFieldLines(canvas, texts, cell, lines, x, {cellRect, lineHeight},
                                style.centreEachLine || IsCardTrackerColumn(cell.fieldId));
      }
      const PrintRect lastLine = LineBelow(cellRect, lines - 1, lineHeight);
      if (cell.ShowsAfter()) drew |= PlaceCellText(canvas, texts, cell.cell.after, x, lastLine, false);
      if (style.skipEmptyRows && !drew) {
        ++columnShift;
      } else {
        columnShift -= lines - 1;
        lowestLine = std::min(lowestLine, cell.IsNote() ? noteBottom : lastLine.bottom);
      }
    }
    rowTop = rowBottom;
  }
  return lowestLine;
}

}  // namespace

PrintSize CPrintEngine::MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                           const RecordBlockStyle& style) {
  const PrintFont previous = canvas.GetFont();
  BlockGrid grid(Template(style.templateName), document, style, job_);
  CBlockLineTexts texts(rect.right);
  // The texts' places are wanted only for the width they reach.
  int height = WalkBlock(canvas, grid, rect, style, false, style.widthAsDrawn ? &texts : nullptr) - rect.top;
  if (BlockGetsCode(document, style, rect.Width())) height -= kBarCodeGap + CPostnet::kLineHeight;
  int width = style.widthAsDrawn ? std::max(0, texts.Reach(canvas) - rect.left) : TemplateWidth(canvas, grid, style);
  canvas.SetFont(previous);
  if (style.widthAsDrawn && style.centreBlock) {
    RecordBlockStyle placed = style;
    placed.widthAsDrawn = false;
    width += CentredArea(canvas, document, rect, placed).left - rect.left;
  }
  return {width, height};
}

bool CPrintEngine::BlockGetsCode(CKelvorDocData& document, const RecordBlockStyle& style, double room) const {
  return style.barCode && !BlockBarCode(document, style, room).empty();
}

std::string CPrintEngine::BlockBarCode(CKelvorDocData& document, const RecordBlockStyle& style, double room) const {
  const bool swap = ShowsSecondary(document, style);
  if (!CPostnet::IsUnitedStates(PrintFieldText(document, kFieldCountry, swap, job_))) return {};
  return CPostnet::Fitting(PrintFieldText(document, kFieldZip, swap, job_),
                           PrintFieldText(document, kFieldAddressLine1, swap, job_),
                           room);
}

bool CPrintEngine::BlockZipMakesNoCode(CKelvorDocData& document, const RecordBlockStyle& style) const {
  const bool swap = ShowsSecondary(document, style);
  return CPostnet::IsUnitedStates(PrintFieldText(document, kFieldCountry, swap, job_)) &&
         CPostnet::IsMalformedZip(PrintFieldText(document, kFieldZip, swap, job_));
}

void CPrintEngine::TellCodeLoss(CFitWarning& warning, CKelvorDocData& document, const RecordBlockStyle& style,
                                double room) const {
  if (!style.barCode) return;
  if (BlockZipMakesNoCode(document, style)) {
    warning.AddMalformedZip(AddressName(document));
    return;
  }
  const std::string own = BlockBarCode(document, style, CPostnet::Width(CPostnet::kLongBars));
  if (own.empty()) return;
  const std::string printed = room > 0 ? BlockBarCode(document, style, room) : std::string();
  if (printed.empty())
    warning.AddCodeLoss(AddressName(document), CFitWarning::CodeLoss::None);
  else if (printed.size() < own.size())
    warning.AddCodeLoss(AddressName(document), CFitWarning::CodeLoss::Shorter);
}

std::string CPrintEngine::AddressName(CKelvorDocData& document) const {
  for (int field : {kFieldNameOrOrganization, kFieldOrganization, kFieldAddressLine1}) {
    const std::string text = FieldOnOneLine(PrintFieldText(document, field, false, job_));
    if (!text.empty()) return text;
  }
  return {};
}

// The block's area centred in the rectangle (with a bar code it prints, the
// code's width and one more line counted in; an address that gets no code
// is centred on its own lines); never left of, or above, the rectangle's
// corner.
PrintRect CPrintEngine::CentredArea(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                    const RecordBlockStyle& style) {
  PrintSize block = MeasureRecordBlock(canvas, document, rect, style);
  if (BlockGetsCode(document, style, rect.Width())) {
    // The longest code's room; where that does not fit, the code that does.
    double sample = CPostnet::SampleWidth(PrintFieldText(document, kFieldZip, false, job_));
    if (sample > rect.Width())
      sample = CPostnet::Width(static_cast<int>(CPostnet::Pattern(BlockBarCode(document, style, rect.Width())).size()));
    block.width = std::max(block.width, std::min(static_cast<int>(std::ceil(sample)), rect.Width()));
    block.height -= CPostnet::kLineHeight;
  }
  PrintRect area = rect;
  area.left = std::max(rect.left, rect.left + rect.Width() / 2 - block.width / 2 + 1);
  area.top = std::min(rect.top, rect.top - rect.Height() / 2 - block.height / 2 - 1);
  return area;
}

std::vector<int> CPrintEngine::BlockBreaks(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& column,
                                           const RecordBlockStyle& style) {
  const PrintFont previous = canvas.GetFont();
  BlockGrid grid(Template(style.templateName), document, style, job_);
  CBlockLineTexts texts(column.right);
  WalkBlock(canvas, grid, column, style, false, &texts);
  canvas.SetFont(previous);
  std::vector<int> breaks;
  int pieceTop = column.top;
  while (const std::optional<int> next = texts.HighestTopBelow(pieceTop - column.Height())) {
    // A single line taller than the column can only be cut where the
    // column ends.
    pieceTop = *next < pieceTop ? *next : pieceTop - column.Height();
    breaks.push_back(column.top - pieceTop);
  }
  return breaks;
}

void CPrintEngine::DrawRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                   const RecordBlockStyle& style) {
  const PrintFont previous = canvas.GetFont();
  PrintRect area = style.centreBlock ? CentredArea(canvas, document, rect, style) : rect;
  // A piece of a block carried over several columns: the block is laid out
  // whole from above the rectangle, and only the piece's lines are drawn.
  const bool whole = piece_.Whole();
  if (!whole) area.top = BlockTop(rect);
  const int bandBottom = piece_.to == INT_MAX ? INT_MIN : rect.top - (piece_.to - piece_.from);
  if (Job().shadeAlternate && shadeNext_) {
    const PrintSize block = MeasureRecordBlock(canvas, document, area, style);
    canvas.FillRect({area.left, std::min(area.top, rect.top), area.left + block.width,
                     std::max(area.top + block.height, bandBottom)},
                    kBlockShade);
  }
  BlockGrid grid(Template(style.templateName), document, style, job_);
  CBlockLineTexts texts(area.right, style.markCuts);
  const int lowestLine = WalkBlock(canvas, grid, area, style, whole, &texts);
  if (!whole) texts.KeepBand(rect.top, bandBottom);
  texts.Draw(canvas);
  if (style.barCode) DrawBarCodeInside(canvas, area, lowestLine, BlockBarCode(document, style, area.Width()));
  // The pieces of a carried block keep its shade; the next record takes the other.
  if (Job().shadeAlternate && piece_.to == INT_MAX) shadeNext_ = !shadeNext_;
  canvas.SetFont(previous);
}
