/*
 * Drives exports from a list of record ids to a finished file. RunExport and ExportText share
 * WriteRows, which makes each record current before the writer reads it, and they place the file
 * only if the number written equals the number of rows. ExportMailMergeFile has its own loop,
 * because there an id that cannot be reached is skipped instead of ending the run. The current
 * record of the database is the state that links the loops to the writers.
 */
#include "exchange/io/ExportRun.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABBookWalk.h"
#include "core/store/ABDatabase.h"
#include "core/store/ABReadScope.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/ExchangeMessages.h"
#include "exchange/io/ExportWriterSet.h"
#include "exchange/io/MailMergeExporter.h"
#include "resources/StringIds.h"

namespace {

constexpr int kTextExportHelp = 0;
// Every column of a text export is this wide in the fixed-width format.
constexpr const char* kTextColumnWidth = "80";

void ReportStopped(size_t written, size_t total) {
  CExchangeMessages::Show(kMsgExportIncomplete, CExporter::kHelpExport,
                          {std::to_string(written), std::to_string(total)});
}

// The text up to the first carriage return or line feed.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find_first_of("\r\n")); }

}  // namespace

template <class Write>
size_t CExportRun::WriteRows(const std::vector<int32_t>& rows, Write write) {
  CABDatabase* db = document_.GetDatabase();
  const CABReadScope reads(db);
  size_t written = 0;
  // Each step repaints the meter: it is stepped when its percentage changes.
  int shown = -1;
  for (const int32_t id : rows) {
    if (!db || !db->GotoRecord(id) || !write()) break;
    ++written;
    // Capped at 99, since the callers step the meter to its end themselves. With 200 rows the
    // first record shows 0, the second 1, and the last two cause no step because 99 was reached at
    // record 198. Empty rows never get here, so there is no division by zero.
    const int percent = static_cast<int>(std::min<size_t>(written * 100 / rows.size(), 99));
    if (percent != shown) theUtility.StepMeter(shown = percent);
  }
  return written;
}

// Init and Attach come before Open because a writer is ready only after both. An empty list counts
// as complete, so its file is still put in place.
bool CExportRun::RunExport(CExporter& writer, const std::string& path, const std::vector<int32_t>& rows) {
  BusyScope busy;
  if (!writer.Init()) return false;
  writer.Attach(&document_);
  if (!writer.Open(path)) return false;
  theUtility.ClearMessagePane();
  writer.SetToExport(static_cast<int>(rows.size()));
  const size_t written = WriteRows(rows, [&] { return writer.WriteRecord(); });
  // ReportResult compares this count with SetToExport's. Nothing sets it back to 0, so each run
  // needs a new writer.
  for (size_t k = 0; k < written; ++k) writer.CountExported();
  const bool complete = written == rows.size();
  // The comma expression abandons the file and yields false.
  const bool placed = complete ? writer.Close() : (writer.Abandon(), false);
  theUtility.StepMeter(CABUtility::kMeterDone);
  theUtility.ClearMessagePane();
  // Tested first because ReportResult knows only the counts and would announce success for a file
  // that was written in full but not put in place.
  if (complete && !placed)
    CExchangeMessages::Show(kMsgExportIncompleteFile, CExporter::kHelpExport);
  else if (placed && CMailMergeExporter::IsWordMergeFile(path))
    CExchangeMessages::Show(kMsgWordMergeSteps, CExporter::kHelpExport);
  else
    writer.ReportResult();
  return placed;
}

bool CExportRun::ExportMailMergeFile(const std::string& text, const std::string& fileName, bool all, int mode) {
  if (!document_.GetDatabase()) return false;
  std::string folder;
  {
    char buffer[4096] = {};
    theUtility.GetProgramDir(buffer, sizeof buffer);
    folder = buffer;
  }
  // Joined without a separator, so the folder text has to end in one.
  const std::string path = folder + fileName;
  std::error_code ec;
  // The old file goes before the steps that can fail, so a failed run does not leave earlier
  // addresses to be merged by mistake.
  std::filesystem::remove(path, ec);

  CMailMergeExporter writer;
  writer.SetAllRows(all);
  int32_t every[kExchangeOrderSize];
  // Flags all 100 places; SetFieldFlags ignores the unused ones.
  std::fill(std::begin(every), std::end(every), 1);
  writer.SetFieldFlags(every, kExchangeOrderSize);
  if (!writer.Init()) return false;
  writer.Attach(&document_);
  if (!writer.Open(path)) return false;
  const std::vector<int32_t> ids = MailMergeIds(text, all, mode);
  // An id that cannot be made current is passed over.
  CABDatabase* db = document_.GetDatabase();
  const CABReadScope reads(db);
  for (const int32_t id : ids) {
    if (!db->GotoRecord(id)) continue;
    // Unlike an unreachable id, a failed write ends the run and drops the file.
    if (!writer.WriteRecord()) {
      writer.Abandon();
      return false;
    }
  }
  return writer.Close();
}

// Group mode is decided before all, so all has no effect with it. An unknown group name gives no
// ids. The database must exist, which ExportMailMergeFile has checked.
std::vector<int32_t> CExportRun::MailMergeIds(const std::string& text, bool all, int mode) {
  if (mode == kMailMergeGroup) {
    const std::string name = FirstLine(text);
    const GroupNameTable* table = document_.GetDatabase()->GetGroupTable();
    // A name may fill its 40 characters without a terminator, so the bounded copy supplies one for
    // the comparison. The first matching group wins.
    for (int group = 0; table && group < kGroupCount; ++group)
      if (table->names[group][0] != '\0' &&
          CompareNoCase1252(std::string(table->names[group], strnlen(table->names[group], 40)).c_str(),
                            name.c_str()) == 0)
        return BookIds(group);
    return {};
  }
  if (all) return BookIds(-1);
  // Pairs of lines, each ended by a carriage return: a name, then a record id.
  std::vector<int32_t> ids;
  std::istringstream lines(text);
  std::string first, second;
  // "Ann\r12\rBob\r7\r" gives 12 and 7. Without the last carriage return, reading 7 reaches the
  // end of the text and that pair is dropped. Line feeds after the carriage returns are tolerated.
  while (std::getline(lines, first, '\r') && std::getline(lines, second, '\r') && !lines.eof()) {
    if (!second.empty() && second.front() == '\n') second.erase(0, 1);
    // A line that does not start with a number gives id 0.
    ids.push_back(static_cast<int32_t>(std::strtol(second.c_str(), nullptr, 10)));
    if (lines.peek() == '\n') lines.get();
  }
  return ids;
}

std::vector<int32_t> CExportRun::BookIds(int group) {
  CABDatabase& db = *document_.GetDatabase();
  std::vector<int32_t> ids;
  for (CABBookWalk walk(db, 0, CABBookWalk::Direction::kForward); walk.IsOnRecord(); walk.Step()) {
    const AddrRec& rec = walk.Record();
    // A negative group takes every record of the walk.
    if (group < 0 || IsInGroup(&rec, group)) ids.push_back(int32_t{rec.id});
  }
  return ids;
}

// The match is exact, including case. kExportQuotedComma has no text here, so ExportText cannot
// select it.
int CExportRun::TextFormatId(const std::string& formatText) {
  if (formatText == "Comma Delimited") return kExportCommaDelimited;
  if (formatText == "Tab Delimited") return kExportTabDelimited;
  if (formatText == "Fixed Width") return kExportFixedWidth;
  return 0;
}

void CExportRun::ExportText(const std::string& formatText, const std::string& path,
                            const std::vector<int32_t>& rows, const int32_t (&include)[kExchangeOrderSize]) {
  BusyScope busy;
  const int formatId = TextFormatId(formatText);
  if (formatId == 0) return;
  CExportWriterSet writers;
  if (!writers.Open(formatId, path)) return;
  // The header goes first and describes the columns; records then carry only their texts, so both
  // calls must get the same flags and order.
  if (!WriteTextExportHeader(writers, include, ImportFieldOrder)) {
    writers.Abandon();
    return;
  }
  theUtility.ClearMessagePane();
  const size_t written = WriteRows(rows, [&] { return WriteTextExportRecord(writers, include, ImportFieldOrder); });
  const bool complete = written == rows.size();
  const bool placed = complete ? writers.Close() : (writers.Abandon(), false);
  theUtility.StepMeter(CABUtility::kMeterDone);
  theUtility.ClearMessagePane();
  // Three outcomes: file in place, all rows written but the file not placed, or stopped early with
  // the counts.
  if (placed)
    CExchangeMessages::ShowText(kTextExportDone, kTextExportHelp, wxOK | wxICON_INFORMATION);
  else if (complete)
    CExchangeMessages::Show(kMsgExportIncompleteFile, CExporter::kHelpExport);
  else
    ReportStopped(written, rows.size());
}

bool CExportRun::WriteTextExportHeader(CExportWriterSet& writers, const int32_t (&include)[kExchangeOrderSize],
                                       const ExchangeOrder& order) {
  std::string header;
  for (int k = 0; k < kExchangeOrderSize && order[k] != -1; ++k) {
    // Only the value 1 includes a field here, whereas CExporter accepts any value but 0.
    if (include[k] != 1) continue;
    std::string caption;
    document_.GetFieldCaption(order[k], caption, true);
    // Each column adds two items, width then caption, so places 0 and 2 alone give four items. A
    // missing caption becomes one blank.
    header += std::string(kTextColumnWidth) + CTextExportFile::kItemEnd + (caption.empty() ? " " : caption) +
              CTextExportFile::kItemEnd;
  }
  return writers.WriteHeader(header, true);
}

bool CExportRun::WriteTextExportRecord(CExportWriterSet& writers, const int32_t (&include)[kExchangeOrderSize],
                                       const ExchangeOrder& order) {
  // The current record and its card marks, looked up once for all its fields.
  const CABDatabase* db = document_.GetDatabase();
  const AddrRec* rec = db ? db->GetCurrent() : nullptr;
  const CardMarksRec* marks = db ? db->GetCardMarks() : nullptr;
  recordText_.clear();
  for (int k = 0; k < kExchangeOrderSize && order[k] != -1; ++k) {
    if (include[k] != 1) continue;
    // The view is appended before the next call reuses fieldText_. An empty field still adds a
    // blank item, which keeps later texts under their own columns.
    const std::string_view text = document_.PlainFieldText(rec, marks, order[k], fieldText_);
    recordText_ += text.empty() ? std::string_view(" ") : text;
    recordText_ += CTextExportFile::kItemEnd;
  }
  return writers.WriteRecord(recordText_);
}
