#pragma once

// The card-event list: the rows of the open Event Reminder dialog, its card
// events or a group's members, one line each under a fixed title and column
// header, with the page number below. It has no stored definition: fonts,
// margins and the tab layout of its columns are fixed.

#include <string>
#include <vector>

#include "printengine/PrintEngine.h"

class CardEventRowSource;
struct CardEventPrintRow;

class CCardListPrinter : public CPrintEngine {
 public:
  explicit CCardListPrinter(const PrintJobSettings& job = thePrintJob);

  // Sizes the job by the rows of the installed source; no rows is a job of
  // one page.
  bool CollectRecords(DocViewLink& list) override;
  // Makes the fonts, then reads and measures every row.
  bool BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  void PrintPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  int CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;

  // The x of each column of a line split at its tabs: the first part at
  // left, the part after tab k (1-5) at left + the k-th stop, never over
  // the part before it (gap after it when it runs that far); w is the
  // width of the letter X.
  static std::vector<int> TabPositions(const std::vector<int>& partWidths, int left, int w, int gap);
  // The recipients as a row shows them: "Several" for more than three
  // carriage returns, else the first line; a single line shorter than three
  // characters becomes one blank.
  static std::string Recipients(const std::string& text);

 protected:
  void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) override;
  void PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  void PrintFooter(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  void DrawRecord(CPrintCanvas&, CKelvorDocData&, const PrintRect&) override {}

 private:
  struct Row {
    int index = 0;
    int height = 0;  // negative
    int width = 0;
  };
  // Walks the rows to page `last`, drawing that page's when draw is set;
  // the last page that holds a row (1 with none).
  int Flow(CPrintCanvas& canvas, int last, bool draw);
  PrintSize MeasureRow(CPrintCanvas& canvas, const CardEventPrintRow& row);
  // Draws the row's line, its note wrapped below its first line.
  void DrawRow(CPrintCanvas& canvas, const CardEventPrintRow& row, int left, int top);
  // The row's tab-separated line.
  static std::string RowLine(const CardEventPrintRow& row);
  // The lines the row's note wraps to in the room from its stop to the
  // body's right edge (one empty line for no note).
  std::vector<std::string> NoteLines(CPrintCanvas& canvas, const CardEventPrintRow& row, int left);
  // Where each part of a line starts, in the current font.
  std::vector<int> PartPositions(CPrintCanvas& canvas, const std::vector<std::string>& parts, int left);
  // Draws the parts of a tab-separated line from (left, y); where each starts.
  std::vector<int> DrawTabbed(CPrintCanvas& canvas, const std::string& line, int left, int y);
  int LetterWidth(CPrintCanvas& canvas);

  CardEventRowSource* source_ = nullptr;
  int rowCount_ = 0;
  std::vector<Row> rows_;
  PrintFont textFont_;
  PrintFont boldFont_;
  PrintFont titleFont_;
};
