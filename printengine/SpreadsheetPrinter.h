#pragma once

// The spreadsheet printout: the chosen addresses as a table, one line per
// address and one column per field of the saved spreadsheet definition, the
// field captions over the first line of every page and grid lines in one of
// six styles. Column widths are not stored: every column is as wide as its
// widest text (or its caption, when that is wider), measured over every
// address before the first page.

#include <array>
#include <string>
#include <vector>

#include "printdefs/ABBaseReportDef.h"
#include "printengine/ReportPrinter.h"

class CSpreadsheetPrinter : public CReportPrinter {
 public:
  // Loads the saved spreadsheet definition at the job's definition index.
  explicit CSpreadsheetPrinter(const PrintJobSettings& job = thePrintJob);

  // Each column's width in logical units, 0 until measured.
  const std::array<int, kDefColumnFields>& GetColumnWidths() const { return columnWidths_; }
  // The width the grid lines add to each cell, by the definition's style.
  int LineWidth() const;

  // One address line: widens the columns to its texts; the rectangle's
  // width and the line's (negative) height.
  PrintSize MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                               const RecordBlockStyle& style) override;

 protected:
  // The report's page, its body starting at least one caption row below
  // the title, so that the caption row above the first line stays clear of
  // the title.
  void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) override;
  // The report title; the page's first line then draws the caption row.
  void PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  // The table runs across the whole body.
  int GetColumnCount() const override { return 1; }
  // Every line is measured once while the job is built, fixed rows too, so
  // that the widths are final before any line is drawn.
  void MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) override;
  void DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) override;

 private:
  // The field of every printed column, up to the first column of none.
  std::vector<int> ColumnFields(CKelvorDocData& document) const;
  std::string ColumnText(CKelvorDocData& document, int fieldId) const;
  // The height of one table line (negative) in the text font.
  int RowHeight(CPrintCanvas& canvas) const;
  // The title line's height (0 without a title).
  int TitleHeight(CPrintCanvas& canvas) const;
  // A column's width as printed: 0 for a column whose texts were all empty.
  int UsableWidth(size_t column) const;
  // Calls draw(column, left, right) for each column from the rectangle's
  // left edge while the left edge lies within it; the last column (and,
  // with clipLast, any column) ends at most at the rectangle's right edge.
  template <typename Draw>
  void WalkColumns(const PrintRect& rect, size_t count, bool clipLast, Draw draw) const;
  void SetLinePen(CPrintCanvas& canvas) const;
  void DrawBox(CPrintCanvas& canvas, const PrintRect& rect) const;
  void DrawVertical(CPrintCanvas& canvas, int x, int top, int bottom) const;
  void DrawCaptionRow(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                      const std::vector<int>& fields);
  // Draws text at (x, y), cut to whole characters ending before limitX.
  static void DrawClipped(CPrintCanvas& canvas, const std::string& text, int x, int y, int limitX);

  int rowWidth_ = 0;
  int rowHeight_ = 0;
  bool captionsPending_ = false;
  std::array<int, kDefColumnFields> columnWidths_{};
};
