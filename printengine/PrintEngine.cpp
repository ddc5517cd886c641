/*
 * Lays records out in columns and pages and prints them one page at a time. CollectRecords hands
 * the record ids to TakeRows, BeginPrinting turns them into entries with sort texts, and Flow then
 * places the entries. CountPages runs Flow without drawing; printing a page runs it again from
 * page 1 and draws only the page asked for. Block heights and break positions are kept between
 * runs, so later flows need not measure again. TakeRows has to come before BeginPrinting, which
 * fills the entries sized there.
 */
#include "printengine/PrintEngine.h"

#include <wx/defs.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <utility>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "core/services/IntlTimeFormat.h"
#include "core/services/MeterPace.h"
#include "core/store/ABDatabase.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABAddrRecTemp.h"
#include "printengine/PrintEngineStringIds.h"
#include "printengine/PrintJobSettings.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kTimeTextSize = 64;

// The bounded text of a record field.
template <size_t N>
std::string Field(const char (&field)[N]) {
  // The length is bounded by the array, so a field filled to its last byte without a terminator is
  // still read within its limits.
  return std::string(field, strnlen(field, N));
}

// A stored year as a full year: below 50 in 2000-2049, 50 to 99 in
// 1950-1999, larger years as they are.
int FullYear(int year) {
  if (year < 50) return year + 2000;
  if (year < 100) return year + 1900;
  return year;
}

int CurrentYear(const struct tm& now) { return now.tm_year + 1900; }

}  // namespace

CPrintEngine::CPrintEngine(const PrintJobSettings& job) : job_(job) {}

// Defined here, where ABAddrRecTemp.h is included, because destroying recordTemplate_ needs the
// complete type.
CPrintEngine::~CPrintEngine() = default;

// ---- The view's steps --------------------------------------------------------

bool CPrintEngine::CollectRecords(DocViewLink& list) {
  std::vector<int32_t> rows;
  try {
    // A group range also starts from the listed records; AddRecordEntry drops those outside the
    // group.
    rows = Job().addressRange == kRangeSelected ? list.GetSelectedRecordIds() : list.GetListedRecordIds();
  } catch (const std::bad_alloc&) {
    theUtility.MessageBoxId(kMsgNoMemory, wxOK, -1);
    return false;
  }
  return TakeRows(std::move(rows));
}

bool CPrintEngine::TakeRows(std::vector<int32_t> rows) {
  try {
    // One entry for each row is allocated up front, so BeginPrinting can fill them in place. If
    // this fails, rows_ and recordCount_ keep their former values.
    entries_.assign(rows.size(), PrintRecordEntry{});
  } catch (const std::bad_alloc&) {
    theUtility.MessageBoxFailed();
    return false;
  }
  rows_ = std::move(rows);
  recordCount_ = static_cast<int>(rows_.size());
  return true;
}

bool CPrintEngine::PreparePrinting(PrintPageInfo&) { return true; }

bool CPrintEngine::BeginPrinting(CPrintCanvas& canvas, PrintPageInfo&, CKelvorDocData& document) {
  recordTemplate_.reset();
  theUtility.SetStatusTextId(CABUtility::kMessagePane, kStrFormattingReport);
  progressDone_ = 0;
  progressShown_ = 0;
  // Taken before the loop, because recordCount_ falls with each refused record while the meter
  // still counts every row.
  progressTotal_ = recordCount_;
  progressPace_.Restart();
  size_t accepted = 0;
  for (int32_t recordId : rows_) {
    // A refused record does not advance the index, so the next one reuses its entry. Of five rows
    // with two refused, three entries and a recordCount_ of 3 remain.
    if (AddRecordEntry(canvas, recordId, document, entries_[accepted]))
      ++accepted;
    else
      --recordCount_;
  }
  entries_.resize(accepted);
  // Sort code 0 keeps the order in which the rows were handed over.
  if (Job().sortCode != 0) SortEntries();
  theUtility.StepMeter(CABUtility::kMeterDone);
  theUtility.ClearMessagePane();
  return true;
}

void CPrintEngine::PrintPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  PrintFullPage(canvas, info, document);
}

void CPrintEngine::EndPrinting(CPrintCanvas&, PrintPageInfo&) { recordTemplate_.reset(); }

int CPrintEngine::CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  PrepareFirstPanel(canvas, info.pageRect);
  if (NoColumnFits()) return 1;
  // Counts up to the last page holding a record, not the page the flow stopped on: a record
  // filling the last slot already moves the flow to a fresh page.
  return std::max(1, Flow(canvas, document, INT_MAX, false).lastPageWithRecord);
}

// ---- The page ------------------------------------------------------------------

void CPrintEngine::PrintFullPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  PreparePage(canvas, layout_, info.pageRect, info.page);
  // Set again for each page, so the alternation does not depend on which pages were printed
  // before.
  if (Job().shadeAlternate) shadeNext_ = 1;
  PrintPageBody(canvas, info, document);
}

void CPrintEngine::PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  PrintSheet(canvas, info, document, GetPageFormat());
}

void CPrintEngine::FlowRecords(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  PrintHeader(canvas, layout_.TitleBand(), info.page);
  PrintFooter(canvas, layout_.FooterBand(), info.page);
  // Without a column nothing flows: the page keeps its title and footer and
  // is the last one.
  if (NoColumnFits() || Flow(canvas, document, info.page, true).ranOut) info.continuePrinting = false;
}

bool CPrintEngine::NoColumnFits() {
  if (GetColumnCount() >= 1) return false;
  if (warnFontTooLarge_) {
    // Cleared before the message, so counting and then printing pages does not repeat it unless
    // the flag is set again.
    warnFontTooLarge_ = 0;
    theUtility.MessageBoxId(kMsgFontTooLarge, wxOK, -1);
  }
  return true;
}

void CPrintEngine::PreparePage(CPrintCanvas&, PageLayout& layout, const PrintRect&, int) { layout = PageLayout{}; }

void CPrintEngine::PrintHeader(CPrintCanvas&, const PrintRect&, int) {}

void CPrintEngine::PrintFooter(CPrintCanvas&, const PrintRect&, int) {}

void CPrintEngine::MeasureRecord(CPrintCanvas&, CKelvorDocData&, PrintRecordEntry&) {}

// ---- The flow ------------------------------------------------------------------------

CPrintEngine::FlowResult CPrintEngine::Flow(CPrintCanvas& canvas, CKelvorDocData& document, int last, bool draw) {
  // Placement begins at page 1 on every call, so a page gets the same records whichever page is
  // asked for. With rows above 0 the columns hold equal slots; otherwise blocks follow one another
  // by their measured heights.
  FlowResult result;
  const PrintRect body = layout_.Body();
  const int cols = GetColumnCount();
  const int rows = GetRowCount(canvas);
  const int columnWidth = ColumnWidth();
  // The gaps between rows, one line each, come off first: a body 1000 high with 3 rows and a line
  // height of 20 gives (1000 - 40) / 3 = 320.
  const int rowHeight = rows > 0 ? (body.Height() - (rows - 1) * layout_.lineHeight) / rows : body.Height();
  const int recordGap = Job().blankLineBetween ? layout_.lineHeight : 1;

  const RecordBlockStyle style = FlowStyle();

  int page = 1, column = 0;
  PrintRect slot{body.left, body.top, std::min(body.right, body.left + columnWidth), 0};
  auto startColumn = [&] {
    slot.top = body.top;
    slot.bottom = rows > 0 ? slot.top - rowHeight : body.bottom;
  };
  auto nextColumn = [&] {
    if (++column < cols) {
      slot.left += columnWidth + layout_.columnGap;
    } else {
      ++page;
      column = 0;
      slot.left = body.left;
    }
    // Recomputed after each move and clipped, so a column never reaches beyond the body.
    slot.right = std::min(body.right, slot.left + columnWidth);
    startColumn();
  };
  startColumn();

  size_t i = 0;
  size_t piece = 0;  // of a block carried over several columns
  // Starts with the first entry's own letter, so the first record causes no break.
  unsigned char letter = entries_.empty() ? 0 : BreakLetter(entries_[0].sortText);
  while (i < entries_.size() && page <= last) {
    PrintRecordEntry& entry = entries_[i];
    const bool atColumnTop = slot.top == body.top;
    if (Job().letterBreaks) {
      const unsigned char first = BreakLetter(entry.sortText);
      if (first != letter) {
        // Updated before the entry is tried again on the new page; otherwise the same record would
        // look like a new letter there.
        letter = first;
        if (!atColumnTop) {
          column = cols - 1;  // the next column is the next page's first
          nextColumn();
          continue;
        }
      }
    }
    const bool onPage = draw && page == last;
    if (rows > 0) {
      // In a grid a record that fails to load still uses up its slot, so the positions of those
      // after it do not shift.
      if (onPage && LoadRecord(document, entry.recordId)) DrawRecord(canvas, document, slot);
      result.lastPageWithRecord = page;
      slot.top = slot.bottom - layout_.lineHeight;
      slot.bottom = slot.top - rowHeight;
      // y grows upwards, so a smaller value lies lower. With a body from 0 to -1000 and slots 320
      // high, the third ends at -1000 and a fourth would end at -1340, so the next column begins.
      if (slot.bottom < body.bottom) nextColumn();
      ++i;
      continue;
    }
    bool loaded = false;
    if (!entry.measured) {
      loaded = LoadRecord(document, entry.recordId);
      if (!loaded) {
        ++i;  // takes no room
        continue;
      }
      // Measured once, on whichever flow reaches the entry first; later flows use the kept height
      // and load the record only to draw it.
      KeepMeasure(entry, MeasureRecordBlock(canvas, document, slot, style));
    }
    // blockHeight is negative, since blocks extend downwards, so adding it gives the lower edge.
    const int bottom = slot.top + entry.blockHeight;
    // A block that does not fit moves whole to the next column. At a column top it has to be
    // placed anyway, or the loop would move it on forever.
    if (bottom < slot.bottom && !atColumnTop) {
      nextColumn();
      continue;
    }
    // A block taller than the column goes on at the top of the next
    // columns, broken between its lines, until its last piece.
    static const std::vector<int> kUnbroken;
    const std::vector<int>& breaks = bottom < slot.bottom ? CarriedBreaks(canvas, document, i, slot) : kUnbroken;
    const bool lastPiece = piece >= breaks.size();
    const int from = piece == 0 ? 0 : breaks[piece - 1];
    // Breaks are positive distances from the block's top. Breaks of 900 and 1800 make three
    // pieces: 0 to 900, 900 to 1800, and 1800 to the end.
    piece_ = {from, lastPiece ? INT_MAX : breaks[piece]};
    if (onPage && (loaded || LoadRecord(document, entry.recordId))) DrawRecord(canvas, document, slot);
    // Reset after each draw, so the limits of one piece do not carry over to a later draw.
    piece_ = {};
    result.lastPageWithRecord = page;
    if (!lastPiece) {
      ++piece;
      nextColumn();
      continue;
    }
    piece = 0;
    // Only the last piece takes room in this column. A block of height -2200 whose last piece
    // starts at 1800 leaves the next record at 400 plus the gap below the column top.
    slot.top = bottom + from - recordGap;
    ++i;
  }
  // True also when the last record exactly ends the page, so no empty page follows.
  result.ranOut = i >= entries_.size();
  return result;
}

const std::vector<int>& CPrintEngine::CarriedBreaks(CPrintCanvas& canvas, CKelvorDocData& document, size_t entry,
                                                   const PrintRect& column) {
  // Keyed by the position in entries_, so the kept breaks hold only while the entries stay in the
  // same order. A record that fails to load gets an empty list and counts as a single piece.
  auto found = carriedBreaks_.find(entry);
  if (found != carriedBreaks_.end()) return found->second;
  std::vector<int> breaks;
  if (LoadRecord(document, entries_[entry].recordId)) breaks = BlockBreaks(canvas, document, column, DrawStyle());
  return carriedBreaks_.emplace(entry, std::move(breaks)).first->second;
}

RecordBlockStyle CPrintEngine::FlowStyle() const {
  RecordBlockStyle style;
  if (const PrintFont* font = GetTextFont()) style.font = *font;
  if (const PrintFont* font = GetBoldFont()) style.altFont = *font;
  style.templateName = GetTemplateName();
  style.skipEmptyRows = SkipEmptyFields();
  return style;
}

int CPrintEngine::ColumnWidth() const {
  const int cols = GetColumnCount();
  // Gaps are taken out before dividing: a body 750 wide with 2 columns and a gap of 30 gives 360
  // each. No columns gives 0 and avoids a division by zero.
  return cols < 1 ? 0 : (layout_.Body().Width() - (cols - 1) * layout_.columnGap) / cols;
}

void CPrintEngine::KeepMeasure(PrintRecordEntry& entry, PrintSize size) {
  entry.blockHeight = size.height;
  entry.blockWidth = size.width;
  entry.measured = true;
  ++measureCount_;
}

// ---- Records -------------------------------------------------------------------------

bool CPrintEngine::AddRecordEntry(CPrintCanvas& canvas, int32_t recordId, CKelvorDocData& document,
                                  PrintRecordEntry& entry) {
  // Comes before any refusal, so refused records move the meter as well.
  StepProgress();
  if (!LoadRecord(document, recordId)) {
    theUtility.MessageBoxFailed();
    return false;
  }
  CABDatabase* db = document.GetDatabase();
  // Asks about the database's current record, so it has to follow LoadRecord. Refusals up to here
  // leave the entry untouched.
  if (Job().addressRange == kRangeGroup && db->IsGroupMember(Job().groupIndex) != 1) return false;
  entry = PrintRecordEntry{};
  entry.recordId = recordId;
  const std::string sortText =
      Job().sortCode != 0 ? GetSortText(Job().sortCode, *db->GetCurrent()) : ListSortText(document);
  // Longer texts are cut to kSortTextSize - 1 characters, so records that differ only beyond that
  // compare as equal when sorted.
  std::strncpy(entry.sortText, sortText.c_str(), kSortTextSize - 1);
  MeasureRecord(canvas, document, entry);
  return true;
}

unsigned char CPrintEngine::BreakLetter(const char* sortText) const {
  return ToUpper1252(static_cast<unsigned char>(sortText[0]));
}

std::string CPrintEngine::ListSortText(CKelvorDocData& document) {
  DocViewLink* view = document.GetView();
  if (!view) return {};
  // -1 stands for no key. Only the first key supplies the text; without it, or without a view, the
  // text is empty.
  int32_t keys[3] = {-1, -1, -1};
  view->GetSortKeys(document.IsBrowserSetActive(), keys);
  std::string text;
  if (keys[0] >= 0) document.GetFieldText(keys[0], text, true, false, false);
  return text;
}

bool CPrintEngine::LoadRecord(CKelvorDocData& document, int32_t recordId) {
  CABDatabase* db = document.GetDatabase();
  // Moves the database's current record, which the sort text is then read from; another load in
  // between would change whose data is used.
  return db && db->GotoRecord(recordId);
}

void CPrintEngine::StepProgress() {
  ++progressDone_;
  if (progressTotal_ <= 0) return;
  // The meter moves by whole percents, and only as often as its pace
  // allows. A step that leaves it where it is, or one close behind the last
  // shown, would only hand the waiting events out again: once for each
  // percent of a large job, a good part of the wait for its first page.
  const int percent = std::clamp(MulDiv(progressDone_, 100, progressTotal_), 1, 99);
  // The percent stays within 1 to 99, leaving the finished state to BeginPrinting: step 1 of 300
  // rounds to 0 and shows 1, step 300 shows 99. The pace is asked only when the percent has
  // changed.
  if (percent == progressShown_ || !progressPace_.Due()) return;
  progressShown_ = percent;
  theUtility.StepMeter(percent);
}

void CPrintEngine::SortEntries() {
  // Stable, so records with equal texts, compared without regard to case, keep their order from
  // the list.
  std::stable_sort(entries_.begin(), entries_.end(), [](const PrintRecordEntry& a, const PrintRecordEntry& b) {
    return CompareNoCase1252(a.sortText, b.sortText) < 0;
  });
}

std::string CPrintEngine::GetSortText(int sortCode, const AddrRec& rec) {
  // City, state and ZIP follow the address in use today, so their order can change with the date.
  const bool primary = UsePrimaryAddressToday(rec);
  switch (sortCode) {
    case kSortLastName:
    case kSortFirstName: {
      const std::string last = Field(rec.lastName), first = Field(rec.firstName);
      // Without either name the organization stands in; with just one, that name is used alone,
      // without comma or blank.
      if (last.empty() && first.empty()) return Field(rec.organization);
      if (last.empty() || first.empty()) return last + first;
      return sortCode == kSortLastName ? last + ", " + first : first + " " + last;
    }
    case kSortOrganization:
      return Field(rec.organization);
    case kSortCity:
      return primary ? Field(rec.city) : Field(rec.secCity);
    case kSortState:
      return primary ? Field(rec.state) : Field(rec.secState);
    case kSortZip:
      return primary ? Field(rec.zip) : Field(rec.secZip);
    case kSortEventDate: {
      const RecDate& d = rec.event1Date;
      // All zeros means no date and gives an empty text; a year of -1 leaves the year out.
      if (d.day == 0 && d.month == 0 && d.year == 0) return {};
      char text[kSortTextSize];
      if (d.year == -1)
        std::snprintf(text, sizeof text, "%02d/%02d", d.day, d.month);
      else
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.day, d.month, d.year);
      return text;
    }
    default:
      return {};
  }
}

bool CPrintEngine::UsePrimaryAddressToday(const AddrRec& rec) {
  // 0 fixes the primary address and 1 the secondary; other values decide by today's date, or take
  // the primary when the clock gives none.
  if (rec.addressToUse == 0) return true;
  if (rec.addressToUse == 1) return false;
  struct tm now {};
  if (!Clock::LocalNow(now)) return true;
  const RecDate& from = rec.secStart;
  const RecDate& to = rec.secEnd;
  // One date without a year puts both in the current year. A period from 1 November to 31 March
  // then gives the secondary address on 15 January and the primary on 1 June.
  const bool yearless = from.year == -1 || to.year == -1;
  const int fromYear = yearless ? CurrentYear(now) : FullYear(from.year);
  const int toYear = yearless ? CurrentYear(now) : FullYear(to.year);
  const long today = CABUtility::DateToSortInt(now.tm_mon + 1, now.tm_mday, CurrentYear(now));
  const long first = CABUtility::DateToSortInt(from.month, from.day, fromYear);
  const long second = CABUtility::DateToSortInt(to.month, to.day, toYear);
  // A yearless period whose first day lies after its last runs over New
  // Year: the secondary address applies from the first day to the year's
  // end and from its start to the last day.
  if (yearless && first > second) return today < first && today > second;
  // Both end days belong to the secondary address's period.
  return today < first || today > second;
}

// Without a slash the whole text goes to the centre. On page 3, "A/B/Page %p" gives "A", "B" and
// "Page 3"; slashes after the second separator are kept as text.
void CPrintEngine::SplitTitleText(const std::string& text, int page, std::string& left, std::string& centre,
                                  std::string& right) {
  std::string* parts[] = {&left, &centre, &right};
  for (std::string* part : parts) part->clear();
  size_t current = text.find('/') == std::string::npos ? 1 : 0;
  bool afterSeparator = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '%') {
      // Lets a slash right after a code separate again, as in "A/%d/B".
      afterSeparator = false;
      // After '%' every character but a code letter is dropped.
      while (++i < text.size()) {
        char buffer[kTimeTextSize];
        const char code = text[i];
        if (code == 'd') {
          theIntlTimeFormat.FormatToday(buffer, sizeof buffer);
        } else if (code == 't') {
          theIntlTimeFormat.FormatTimeOfDay(buffer, sizeof buffer, false);
        } else if (code == 'p') {
          std::snprintf(buffer, sizeof buffer, "%d", page);
        } else {
          continue;
        }
        *parts[current] += buffer;
        // Leaves i on the code letter, which the for loop then steps past. A '%' with no code
        // letter after it swallows the rest of the text.
        break;
      }
      continue;
    }
    // A slash directly after a separator is text: "A//B" puts "A" at the left and "/B" in the
    // centre.
    if (c == '/' && current < 2 && !afterSeparator) {
      ++current;
      afterSeparator = true;
      continue;
    }
    *parts[current] += c;
    afterSeparator = false;
  }
}

// The name counts only on the first call after a reset; until BeginPrinting or EndPrinting resets
// the template, later calls return the one already loaded. If no name matches, the search ends
// after trying the last index.
CABAddrRecTemp& CPrintEngine::Template(const std::string& name) {
  if (!recordTemplate_) {
    recordTemplate_ = std::make_unique<CABAddrRecTemp>();
    const int count = recordTemplate_->GetCount();
    for (int i = 0; i < count; ++i)
      if (recordTemplate_->LoadAt(i) == name) break;
  }
  return *recordTemplate_;
}
