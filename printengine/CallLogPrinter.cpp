/*
 * Turns the rows of the installed call log into report records, with a call's index in the log as
 * its record id. CollectRecords has to run first, since it fetches the source that AddRecordEntry
 * and LoadRecord read. AddRecordEntry filters a call by name and date and builds its sort text;
 * LoadRecord later copies one call into call_, and FieldText hands out that call's texts for its
 * block. The source is not owned here, so it has to outlive the job.
 */
#include "printengine/CallLogPrinter.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <numeric>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/Clock.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"

namespace {

constexpr const char* kNoCalls =
    "Unable to print a call log report because no information is available.  To add call log information, select "
    "Enter Call from the Address Menu.";
// The part of a call's date that becomes its day-number sort text.
constexpr size_t kLongestSortDate = 23;

// The call's date as a day number; 0 when it cannot be read.
long DayNumber(const std::string& date) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  if (!theUtility.ParseDate(date.c_str(), day, month, year, false)) return 0;
  return CABUtility::DateToJulian(month, day, year);
}

// The whole name has to match, letter case included; an empty list chooses no call.
bool IsChosen(const std::string& name) {
  return std::find(CallLogPrintList.begin(), CallLogPrintList.end(), name) != CallLogPrintList.end();
}

// Both ends count as inside. An unreadable date has day 0 and so falls before a window that starts
// on a positive day.
bool InDateWindow(const CCallLogPrinter& printer, const std::string& date) {
  long from = 0, to = 0;
  printer.DateWindow(from, to);
  const auto day = static_cast<uint32_t>(DayNumber(date));
  return day >= static_cast<uint32_t>(from) && day <= static_cast<uint32_t>(to);
}

// An unreadable date, or a sort code without a case here, gives an empty text, so such calls share
// one sort key.
std::string SortText(int sortCode, const CallLogRow& call) {
  switch (sortCode) {
    case kSortCallDate: {
      std::string day;
      if (!theUtility.DateTextToDayText(call.date.substr(0, kLongestSortDate).c_str(), day, false)) return {};
      return day;
    }
    case kSortCallName:
      return call.name;
    case kSortCallTopic:
      return call.topic;
    default:
      return {};
  }
}

}  // namespace

CCallLogPrinter::CCallLogPrinter(const PrintJobSettings& job) : CReportPrinter(job, std::make_unique<CABCLReportClass>()) {
  // A definition without columns leaves its pages empty without a word.
  warnFontTooLarge_ = 0;
}

bool CCallLogPrinter::CollectRecords(DocViewLink&) {
  source_ = CallLogRowSource::Installed();
  const int count = source_ ? source_->GetCallCount() : 0;
  if (count <= 0) {
    theUtility.MessageBoxText(kNoCalls, wxOK, -1);
    return false;
  }
  std::vector<int32_t> calls;
  // For three calls the list is 0, 1, 2, the log's own order; other address ranges leave it empty.
  if (Job().addressRange == kRangeListed || Job().addressRange == kRangeGroup) {
    calls.resize(static_cast<size_t>(count));
    std::iota(calls.begin(), calls.end(), 0);
  }
  return TakeRows(std::move(calls));
}

void CCallLogPrinter::DateWindow(long& from, long& to) const {
  from = Job().rangeFrom;
  to = Job().rangeTo;
  // Without a first day, a last day that was given is ignored too. December is a case of its own
  // because its window ends on January 1 of the next year, not in a month 13.
  if (from == 0) {
    struct tm now {};
    Clock::LocalNow(now);
    const int year = now.tm_year + 1900, month = now.tm_mon + 1;
    from = CABUtility::DateToJulian(month, 1, year);
    to = month == 12 ? CABUtility::DateToJulian(1, 1, year + 1) : CABUtility::DateToJulian(month + 1, 1, year);
  } else if (to == 0) {
    to = from;
  }
}

bool CCallLogPrinter::AddRecordEntry(CPrintCanvas&, int32_t callIndex, CKelvorDocData&, PrintRecordEntry& entry) {
  // Counted before the tests, so that rejected calls advance the progress as well.
  StepProgress();
  CallLogRow call;
  if (!source_ || !source_->GetCallAt(callIndex, call)) return false;
  const bool everyCall = Job().barCode == 1;
  if (!everyCall && !IsChosen(call.name)) return false;
  if (!everyCall && !InDateWindow(*this, call.date)) return false;
  // Both changes have to come before SortText reads the sort code. Letter breaks come second and
  // so win: the break letter is taken from the sort text, which must then be the name.
  if (Job().sortCode == kSortListOrder) JobToAdjust().sortCode = kSortCallDate;
  if (Job().letterBreaks == 1) JobToAdjust().sortCode = kSortCallName;
  entry = PrintRecordEntry{};
  entry.recordId = callIndex;
  // strncpy writes no terminator when the text fills the count, so the reset of the entry above
  // has to leave the last byte zero.
  std::strncpy(entry.sortText, SortText(Job().sortCode, call).c_str(), kSortTextSize - 1);
  return true;
}

bool CCallLogPrinter::LoadRecord(CKelvorDocData&, int32_t callIndex) {
  // Emptied first, so that a failed read does not leave the previous call's texts to be drawn.
  call_ = CallLogRow{};
  return source_ && source_->GetCallAt(callIndex, call_);
}

RecordBlockStyle CCallLogPrinter::FlowStyle() const {
  RecordBlockStyle style = CReportPrinter::FlowStyle();
  style.texts = this;
  // A topic cut at its column ends with an ellipsis, as the call log shows it.
  style.markCuts = true;
  return style;
}

void CCallLogPrinter::DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) {
  if (FontsReady()) DrawRecordBlock(canvas, document, rect, DrawStyle());
}

unsigned char CCallLogPrinter::BreakLetter(const char* sortText) const {
  return static_cast<unsigned char>(sortText[0]);
}

std::string CCallLogPrinter::CallLogFieldText(const CallLogRow& call, int fieldId) {
  const std::string* text = nullptr;
  switch (fieldId) {
    case kFieldCallName: text = &call.name; break;
    case kFieldCallPhone: text = &call.number; break;
    case kFieldCallTopic: text = &call.topic; break;
    case kFieldCallNote: text = &call.notes; break;
    case kFieldCallDate: text = &call.date; break;
    case kFieldCallTime: text = &call.time; break;
    case kFieldCallDuration: text = &call.duration; break;
    default: return {};
  }
  // The note wraps down the block: all of it prints, as the call log shows it.
  return fieldId == kFieldCallNote ? *text : text->substr(0, kLongestFieldText);
}

std::string CCallLogPrinter::FieldText(int fieldId) const { return InJobCapitals(CallLogFieldText(call_, fieldId), Job()); }

int CCallLogPrinter::WrappedField() const { return kFieldCallNote; }
