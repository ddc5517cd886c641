#pragma once

// The card tracker: every chosen address's block from the definition's
// address-record template beside a table of the greeting cards sent and
// received in a range of years on one card list. The template's first row
// places the table: the year column (field 115), the sent column (116) and
// the received column (117).

#include <string>

#include "printengine/ReportPrinter.h"

// The years a card tracker lists.
struct CardYearRange {
  int first = 0;
  int last = 0;  // before first: no years
  bool operator==(const CardYearRange&) const = default;

  // The job's range: from 0 all years with marks; to 0 the first year alone;
  // both ends within the years that have marks.
  static CardYearRange FromJob(int rangeFrom, int rangeTo);
  // The lines of the table a block reserves (12 when no last year is given).
  static int ReservedLines(int rangeFrom, int rangeTo);
};

class CCardTrackerPrinter : public CReportPrinter {
 public:
  // Loads the saved card-tracker definition at the job's definition index.
  explicit CCardTrackerPrinter(const PrintJobSettings& job = thePrintJob);

  // The address block, then the year table beside it.
  void DrawRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                       const RecordBlockStyle& style) override;
  // The larger of the block's height and the table's.
  PrintSize MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                               const RecordBlockStyle& style) override;

 protected:
  // The first title line as the report's; lines two to four are headings
  // over the template's columns 1 to 3.
  void PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  // Booklet paper prints ordinary pages, in the definition's orientation
  // (on other papers as the report's); two-sided, the odd pages go on the
  // fronts and the even pages on the backs, as on letter paper.
  bool IsBooklet() const override { return false; }
  bool IsPortrait() const override;
  PageFormatKind GetPageFormat() const override;
  // Drawn as measured.
  RecordBlockStyle DrawStyle() const override { return FlowStyle(); }
  void DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) override;
  // Makes the record current with its card marks.
  bool LoadRecord(CKelvorDocData& document, int32_t recordId) override;

 private:
  // Draws the text of field(year) for every year under each template column
  // whose first cell is columnField.
  template <typename FieldOfYear>
  void DrawYearColumn(CPrintCanvas& canvas, const PrintRect& rect, int lineHeight, int columnField,
                      FieldOfYear fieldOfYear);

  bool yearsMeasured_ = false;
  int yearsHeight_ = 0;
};
