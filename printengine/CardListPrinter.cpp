/*
 * Prints the rows of the installed source as tabbed lines whose last text wraps, and breaks them
 * into pages. CollectRecords takes the source, BeginPrinting measures its rows, and Flow walks
 * them from the first one to count pages or to draw one page. The texts are not kept: rows_ holds
 * indexes and sizes, and Flow reads each row again, so the source has to stay valid until the last
 * page. PreparePage must fill layout_ before Flow runs, since wrapping and page breaks depend on
 * it. Logical y falls toward the page's bottom, so row heights are negative.
 */
#include "printengine/CardListPrinter.h"

#include <algorithm>
#include <array>
#include <climits>

#include "printengine/CardEventRowSource.h"
#include "printengine/TextWrap.h"

namespace {

// The face is used as spelled; the system substitutes its own when none of
// that name is installed.
const char kFace[] = "Ariel";
constexpr int kTextPoints = 10;
constexpr int kTitlePoints = 12;
const char kCardEventsTitle[] = "Card Events";
const char kGroupMembersTitle[] = "Group Members";
// The leading tab leaves part 0 empty, so the five headings are parts 1 to 5 and start from the
// five tab stops, the last one where a row's note starts.
const char kColumnHeader[] = "\tDays\tDate\tSend Card To:\tOccasion\tNotes";
// Measured for the footer's height; the footer itself prints the page's number.
const char kPageNumber[] = "%p";
const char kSeveral[] = "Several";
const char kFourBlanks[] = "    ";
// The tab stops in widths of the letter X.
constexpr std::array<int, 5> kTabStops = {0, 4, 12, 27, 45};
// More carriage returns than this in the recipients print "Several".
constexpr int kMaxRecipientBreaks = 3;
// A single recipient line shorter than this prints one blank.
constexpr size_t kShortestRecipient = 3;
// The part of a row's line that holds its note, the last.
constexpr size_t kNotePart = 5;
// The header's distance from the body, in widths of the letter X.
constexpr int kHeaderGap = 3;

// Empty parts are kept, so that later parts still meet their own stops: "a", two tabs and "b" give
// "a", "" and "b". An empty line gives one empty part.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> parts(1);
  for (char ch : line) {
    if (ch == '\t')
      parts.emplace_back();
    else
      parts.back() += ch;
  }
  return parts;
}

}  // namespace

CCardListPrinter::CCardListPrinter(const PrintJobSettings& job)
    : CPrintEngine(job),
      textFont_(PrintFont::FromPoints(kFace, kTextPoints, false, false)),
      boldFont_(PrintFont::FromPoints(kFace, kTextPoints, true, false)),
      titleFont_(PrintFont::FromPoints(kFace, kTitlePoints, true, false)) {}

// With left 100, w 10, gap 3 and widths 0, 30, 90, 20, the parts start at 100, 100, 140 and 233:
// the third ends at 230, past the fourth's stop at 220, so the fourth follows it by the gap. An
// empty part adds no gap, and a part beyond the last stop starts where the one before it ends.
std::vector<int> CCardListPrinter::TabPositions(const std::vector<int>& partWidths, int left, int w, int gap) {
  std::vector<int> positions;
  int end = left;
  for (size_t part = 0; part < partWidths.size(); ++part) {
    int x = part == 0 ? left : end;
    // A part that runs past the next stop pushes the next part on, a blank
    // apart from it, so that their words never run together.
    if (part >= 1 && part <= kTabStops.size()) {
      const int stop = left + kTabStops[part - 1] * w;
      x = end > stop ? end + (partWidths[part - 1] > 0 ? gap : 0) : stop;
    }
    positions.push_back(x);
    end = x + partWidths[part];
  }
  return positions;
}

std::string CCardListPrinter::Recipients(const std::string& text) {
  if (std::count(text.begin(), text.end(), '\r') > kMaxRecipientBreaks) return kSeveral;
  const size_t lineEnd = text.find('\r');
  const std::string first = text.substr(0, lineEnd);
  // A carriage return at the very end still counts as one line: "Al" with a trailing return prints
  // a blank, while "Al" followed by a second name prints "Al".
  const bool oneLine = lineEnd == std::string::npos || lineEnd + 1 == text.size();
  return oneLine && first.size() < kShortestRecipient ? " " : first;
}

bool CCardListPrinter::CollectRecords(DocViewLink&) {
  source_ = CardEventRowSource::Installed();
  rowCount_ = source_ ? std::max(0, source_->GetPrintRowCount()) : 0;
  return true;
}

bool CCardListPrinter::BeginPrinting(CPrintCanvas& canvas, PrintPageInfo&, CKelvorDocData&) {
  rows_.clear();
  CardEventPrintRow row;
  // Stops at the first row that cannot be read; the rows after it are neither measured nor
  // printed.
  for (int index = 0; source_ && index < rowCount_ && source_->GetPrintRow(index, row); ++index) {
    StepProgress();
    const PrintSize size = MeasureRow(canvas, row);
    rows_.push_back({index, size.height, size.width});
  }
  return true;
}

PrintSize CCardListPrinter::MeasureRow(CPrintCanvas& canvas, const CardEventPrintRow& row) {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(textFont_);
  const std::string blanks = kFourBlanks;
  const std::string composed[] = {row.texts[0] + "  " + row.texts[1], blanks + row.texts[2] + "  " + row.texts[3],
                                  blanks + row.texts[4] + "  " + row.texts[5]};
  int width = canvas.GetTextExtent(blanks).width;
  for (const std::string& text : composed) width = std::max(width, canvas.GetTextExtent(text).width);
  // The height of one line, negative to match the direction of y. Flow multiplies it by the number
  // of lines the note wraps to.
  const int height = -canvas.GetFontMetrics().height;
  canvas.SetFont(previous);
  return {width, height};
}

// Measured in the current font, so the header and the rows must both set textFont_ first or their
// columns would not line up.
int CCardListPrinter::LetterWidth(CPrintCanvas& canvas) { return canvas.GetTextExtent("X").width; }

std::vector<int> CCardListPrinter::PartPositions(CPrintCanvas& canvas, const std::vector<std::string>& parts, int left) {
  std::vector<int> widths;
  for (const std::string& part : parts) widths.push_back(canvas.GetTextExtent(part).width);
  return TabPositions(widths, left, LetterWidth(canvas), canvas.GetTextExtent(" ").width);
}

std::vector<int> CCardListPrinter::DrawTabbed(CPrintCanvas& canvas, const std::string& line, int left, int y) {
  const std::vector<std::string> parts = SplitTabs(line);
  const std::vector<int> xs = PartPositions(canvas, parts, left);
  for (size_t part = 0; part < parts.size(); ++part)
    if (!parts[part].empty()) canvas.DrawText(parts[part], xs[part], y);
  return xs;
}

// The closing tab adds an empty seventh part, which draws nothing. The note is the sixth part,
// index kNotePart.
std::string CCardListPrinter::RowLine(const CardEventPrintRow& row) {
  return row.texts[0] + '\t' + row.texts[1] + '\t' + row.texts[2] + '\t' + Recipients(row.texts[3]) + '\t' +
         row.texts[4] + '\t' + row.texts[5] + '\t';
}

// DrawRow and Flow both take the note's lines from here, so the height reserved for a row agrees
// with what is drawn. There is at least one line, which keeps a row without a note one line high.
std::vector<std::string> CCardListPrinter::NoteLines(CPrintCanvas& canvas, const CardEventPrintRow& row, int left) {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(textFont_);
  CardEventPrintRow withoutNote = row;
  withoutNote.texts[kNotePart].clear();
  const std::vector<int> xs = PartPositions(canvas, SplitTabs(RowLine(withoutNote)), left);
  // The note wraps in the room between its stop and the body's right edge.
  std::vector<std::string> lines = WrapText(canvas, row.texts[kNotePart], std::max(1, layout_.right - xs[kNotePart]));
  canvas.SetFont(previous);
  if (lines.empty()) lines.emplace_back();
  return lines;
}

void CCardListPrinter::DrawRow(CPrintCanvas& canvas, const CardEventPrintRow& row, int left, int top) {
  const std::vector<std::string> notes = NoteLines(canvas, row, left);
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(textFont_);
  CardEventPrintRow withoutNote = row;
  // Cleared so that DrawTabbed places the note's column without drawing the note unwrapped; the
  // loop below draws its lines from that column.
  withoutNote.texts[kNotePart].clear();
  const int height = canvas.GetFontMetrics().height;
  const std::vector<int> xs = DrawTabbed(canvas, RowLine(withoutNote), left, top - height);
  for (size_t line = 0; line < notes.size(); ++line)
    if (!notes[line].empty())
      canvas.DrawText(notes[line], xs[kNotePart], top - height * static_cast<int>(line + 1));
  canvas.SetFont(previous);
}

void CCardListPrinter::PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int) {
  layout = PageLayout{};
  const PrintDeviceCaps& caps = canvas.GetCaps();
  // Margins are worked out in device units: half an inch less the device's offset, and not below
  // 0. With 600 pixels per inch and an offset of 100 the title starts at 200.
  const int titleTop = std::max(0, caps.ppiY / 2 - caps.offsetY);
  const PrintPoint corner = canvas.LogicalToDevice({page.right, page.bottom});
  const int footerBottom = corner.y - std::max(0, caps.ppiY / 2 - caps.BottomBand());

  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(titleFont_);
  const int titleHeight = canvas.HundredthsToDeviceY(canvas.GetTextExtent(kCardEventsTitle).height);
  const int footerHeight = canvas.HundredthsToDeviceY(canvas.GetTextExtent(kPageNumber).height);
  const PrintFontMetrics metrics = canvas.GetFontMetrics();
  canvas.SetFont(previous);

  // The body starts one inch down, less the offset, or below the title if that is lower.
  const int bodyTop = std::max({titleTop + titleHeight, caps.ppiY - caps.offsetY, 0});
  const int left = std::max(0, caps.ppiX / 2 - caps.offsetX);
  const int right = corner.x - std::max(0, caps.ppiX / 2 - caps.RightBand());
  const int bodyBottom = std::min(footerBottom - footerHeight, corner.y - std::max(0, caps.ppiY - caps.BottomBand()));

  layout.titleTop = canvas.DeviceToLogical({0, titleTop}).y;
  layout.footerBottom = canvas.DeviceToLogical({0, footerBottom}).y;
  layout.bodyTop = canvas.DeviceToLogical({0, bodyTop}).y;
  layout.bodyBottom = canvas.DeviceToLogical({0, bodyBottom}).y;
  layout.left = canvas.DeviceToLogical({left, 0}).x;
  layout.right = canvas.DeviceToLogical({right, 0}).x;
  layout.columnGap = 10 * metrics.averageCharWidth;
  // Taken from the title font. Flow adds it after each row as the space between rows.
  layout.lineHeight = metrics.height + metrics.externalLeading;
}

void CCardListPrinter::PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int) {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(titleFont_);
  const bool members = source_ && source_->GetPrintMode() == CardEventRowSource::kGroupMembersMode;
  const std::string title = members ? kGroupMembersTitle : kCardEventsTitle;
  canvas.DrawText(title, band.left + (band.Width() - canvas.GetTextExtent(title).width) / 2, band.top);
  canvas.SetFont(textFont_);
  const int w = LetterWidth(canvas);
  const int bottom = band.bottom - canvas.GetTextExtent(kColumnHeader).height;
  // The sign tells which way y runs, so that the gap moves the header up in both cases: with w 8,
  // a bottom of -90 becomes -66 and one of 90 becomes 66.
  DrawTabbed(canvas, kColumnHeader, band.left, bottom < 0 ? bottom + kHeaderGap * w : bottom - kHeaderGap * w);
  canvas.SetFont(previous);
}

void CCardListPrinter::PrintFooter(CPrintCanvas& canvas, const PrintRect& band, int page) {
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(textFont_);
  const std::string text = std::to_string(page);
  const PrintSize size = canvas.GetTextExtent(text);
  // Adding the height lifts the number above the band's bottom edge, because y grows upward.
  canvas.DrawText(text, band.left + (band.Width() - size.width) / 2, band.bottom + size.height);
  canvas.SetFont(previous);
}

int CCardListPrinter::Flow(CPrintCanvas& canvas, int last, bool draw) {
  int page = 1;
  int top = layout_.bodyTop;
  bool firstOnPage = true;
  CardEventPrintRow row;
  for (const Row& entry : rows_) {
    if (page > last) break;
    // A row is as many lines high as its note wraps to.
    const bool read = source_ && source_->GetPrintRow(entry.index, row);
    const int height = entry.height * (read ? static_cast<int>(NoteLines(canvas, row, layout_.left).size()) : 1);
    // Past the bottom means a smaller y: with the body's bottom at -1000, a row at -990 with
    // height -15 would reach -1005 and moves to the next page. The first row on a page stays there
    // even when it is too tall, since a new page would give it no more room.
    if (top + height < layout_.bodyBottom && !firstOnPage) {
      ++page;
      top = layout_.bodyTop;
    }
    if (draw && page == last && read) DrawRow(canvas, row, layout_.left, top);
    top += height - layout_.lineHeight;
    firstOnPage = false;
  }
  return page;
}

int CCardListPrinter::CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData&) {
  PreparePage(canvas, layout_, info.pageRect, 1);
  return Flow(canvas, INT_MAX, false);
}

void CCardListPrinter::PrintPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData&) {
  PreparePage(canvas, layout_, info.pageRect, info.page);
  PrintHeader(canvas, layout_.TitleBand(), info.page);
  PrintFooter(canvas, layout_.FooterBand(), info.page);
  // Counts the whole job again on each page, with nothing drawn, to learn whether this page is the
  // last.
  if (Flow(canvas, INT_MAX, false) <= info.page) info.continuePrinting = false;
  Flow(canvas, info.page, true);
}
