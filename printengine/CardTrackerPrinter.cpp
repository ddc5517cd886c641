/*
 * Prints address records with a table of years beside them, showing what each year's sent and
 * received fields hold. LoadRecord brings in the card marks along with the address, so that the
 * year fields can be read when the block is drawn. The base class draws the template's own cells
 * first; DrawYearColumn then fills the columns whose top cell names the year, sent or received
 * field. MeasureRecordBlock reserves the table's height, and PrintHeader sets the title's later
 * lines over the template's columns.
 */
#include "printengine/CardTrackerPrinter.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PageFormat.h"
#include "printengine/PaperNames.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"

namespace {

constexpr int kLastCardYear = kFirstCardYear + kCardYearCount - 1;
// The lines a block reserves when the range gives no last year.
constexpr int kFullTableLines = 12;
// The lines reserved when the range runs backwards by more than one year.
constexpr int kBackwardsTableLines = 2;
// The title lines that head template columns 1 to 3.
constexpr size_t kTitleLines = 4;
// The side-record id of an address without card marks.
constexpr int32_t kNoCardMarks = -1;

// Each year takes two neighbouring field ids, sent and then received: two years after
// kFirstCardYear they are kFieldSent1994 + 4 and + 5.
int SentField(int year) { return kFieldSent1994 + 2 * (year - kFirstCardYear); }
int ReceivedField(int year) { return SentField(year) + 1; }

// Widths are stored in inches and used in hundredths, so 1.25 becomes 125.
int TemplateColumnWidth(const CABAddrRecTemp& tmpl, int column) {
  float inches = 0;
  tmpl.GetColumnWidth(column, inches);
  return static_cast<int>(inches * 100);
}

// Returns one to kTitleLines lines; text after the last of them is dropped, and so are carriage
// returns.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '\n') {
      if (lines.size() == kTitleLines) break;
      lines.emplace_back();
    } else if (ch != '\r') {
      lines.back() += ch;
    }
  }
  return lines;
}

}  // namespace

// No first year means the whole table, and a first year alone means just that year. Each end is
// clamped by itself, so a range wholly after the table becomes its last year, and a backwards
// range can stay backwards, which draws no years.
CardYearRange CardYearRange::FromJob(int rangeFrom, int rangeTo) {
  CardYearRange range{kFirstCardYear, kLastCardYear};
  if (rangeFrom != 0) range = {rangeFrom, rangeTo != 0 ? rangeTo : rangeFrom};
  range.first = std::clamp(range.first, kFirstCardYear, kLastCardYear);
  range.last = std::clamp(range.last, kFirstCardYear, kLastCardYear);
  return range;
}

int CardYearRange::ReservedLines(int rangeFrom, int rangeTo) {
  if (rangeTo == 0) return kFullTableLines;
  // 2000 to 2003 reserves 5 lines: four years and the line above them, since DrawYearColumn starts
  // one line below the block's top.
  const int lines = rangeTo - rangeFrom + 2;
  return lines < 0 ? kBackwardsTableLines : lines;
}

CCardTrackerPrinter::CCardTrackerPrinter(const PrintJobSettings& job)
    : CReportPrinter(job, std::make_unique<CABCardTrackerClass>()) {}

bool CCardTrackerPrinter::LoadRecord(CKelvorDocData& document, int32_t recordId) {
  if (!CReportPrinter::LoadRecord(document, recordId)) return false;
  CABDatabase* db = document.GetDatabase();
  const AddrRec* record = db->GetCurrent();
  // An address without card marks still prints; a failure to load marks that it does have fails
  // the record.
  if (!record || record->cardMarksId == kNoCardMarks) return true;
  return db->LoadCardMarks(recordId);
}

void CCardTrackerPrinter::PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) {
  const DefHeading& title = GetDefinition().GetTitle();
  if (!title.flag) return;
  const std::vector<std::string> lines = SplitLines(title.text);
  DrawHeadingLine(canvas, band, page, lines[0], true);
  if (lines.size() < 2) return;
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(HeadingFont());
  const PrintFontMetrics metrics = canvas.GetFontMetrics();
  const int y = band.top - (metrics.height + metrics.externalLeading);
  const CABAddrRecTemp& tmpl = Template(GetTemplateName());
  // The first title line belongs to the whole band, so the later ones start at column 1. An empty
  // line draws nothing but still moves x past its column.
  int x = band.left + TemplateColumnWidth(tmpl, 0);
  for (size_t line = 1; line < lines.size(); ++line) {
    const int column = static_cast<int>(line);
    if (!lines[line].empty()) canvas.DrawText(lines[line], x, y);
    x += TemplateColumnWidth(tmpl, column);
  }
  canvas.SetFont(previous);
}

void CCardTrackerPrinter::DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) {
  if (FontsReady()) DrawRecordBlock(canvas, document, rect, DrawStyle());
}

// Draws in the font the caller has set. Text is centred in its column: between 100 and 200 a text
// 30 wide starts at 135.
template <typename FieldOfYear>
void CCardTrackerPrinter::DrawYearColumn(CPrintCanvas& canvas, const PrintRect& rect, int lineHeight, int columnField,
                                         FieldOfYear fieldOfYear) {
  const CardYearRange range = CardYearRange::FromJob(Job().rangeFrom, Job().rangeTo);
  CABAddrRecTemp& tmpl = Template(GetTemplateName());
  int left = rect.left;
  for (int column = 0; column < tmpl.GetColumnCount() && left < rect.right; ++column) {
    const int right = std::min(rect.right, left + TemplateColumnWidth(tmpl, column));
    CABTemplateCell cell;
    if (tmpl.GetCell(column, 0, cell) && cell.fieldId == columnField) {
      int top = BlockTop(rect) - lineHeight;
      for (int year = range.first; year <= range.last; ++year, top -= lineHeight) {
        // A line outside this piece of a divided block is skipped, but top still moves on, so the
        // years keep their places from piece to piece.
        if (!InPiece(rect, top)) continue;
        const std::string text = fieldOfYear(year);
        const int width = canvas.GetTextExtent(text).width;
        canvas.DrawText(text, left + (right - left - width) / 2, top);
      }
    }
    left = right;
  }
}

void CCardTrackerPrinter::DrawRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                          const RecordBlockStyle& style) {
  CReportPrinter::DrawRecordBlock(canvas, document, rect, style);
  const int list = std::clamp(Job().cardList, 0, kCardListCount - 1);
  std::string listName;
  document.GetFieldText(kFieldCardList0 + list, listName, false, true, false);
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(style.altFont);
  int lineHeight = canvas.GetFontMetrics().height;
  canvas.SetFont(style.font);
  // The taller of the two fonts sets the step for the three columns, so that a year and its marks
  // share a line. style.font stays set for drawing them.
  lineHeight = std::max(lineHeight, canvas.GetFontMetrics().height);
  DrawYearColumn(canvas, rect, lineHeight, kFieldYearColumn,
                 [](int year) { return std::to_string(year); });
  DrawYearColumn(canvas, rect, lineHeight, kFieldSentColumn,
                 [&](int year) { return PrintFieldText(document, SentField(year), false, Job()); });
  DrawYearColumn(canvas, rect, lineHeight, kFieldReceivedColumn,
                 [&](int year) { return PrintFieldText(document, ReceivedField(year), false, Job()); });
  canvas.SetFont(previous);
}

PrintSize CCardTrackerPrinter::MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document,
                                                  const PrintRect& rect, const RecordBlockStyle& style) {
  const PrintSize block = CReportPrinter::MeasureRecordBlock(canvas, document, rect, style);
  // Measured once and kept, as the height depends on the job's range and the text font, not on the
  // record.
  if (!yearsMeasured_) {
    const PrintFont previous = canvas.GetFont();
    canvas.SetFont(*GetTextFont());
    yearsHeight_ = -CardYearRange::ReservedLines(Job().rangeFrom, Job().rangeTo) *
                   canvas.GetFontMetrics().height;
    canvas.SetFont(previous);
    yearsMeasured_ = true;
  }
  // Heights are negative, so the smaller value is the taller block: of -45 and -75, -75 is kept.
  return {block.width, std::min(block.height, yearsHeight_)};
}

bool CCardTrackerPrinter::IsPortrait() const {
  const CABBaseReportDef& definition = GetDefinition();
  // On booklet paper the definition's own orientation decides, with 0 as portrait.
  if (CPaperNames::IsBooklet(definition.GetPaperName())) return definition.GetOrientation() == 0;
  return CReportPrinter::IsPortrait();
}

PageFormatKind CCardTrackerPrinter::GetPageFormat() const {
  const PageFormatKind format = CReportPrinter::GetPageFormat();
  // Booklet paper is laid out as plain pages here; other formats pass through unchanged.
  return format == PageFormatKind::Booklet ? PageFormatKind::Plain : format;
}
