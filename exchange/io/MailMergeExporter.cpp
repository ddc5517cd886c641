/*
 * Writes records as lines of quoted, comma-separated values under a line of headings, which Open
 * writes as soon as the file is open. Headings and values are both gathered through
 * ForEachIncluded, so they share one column order, and each list is complete before WriteLine
 * runs, so a failed fetch leaves no partial line.
 */
#include "exchange/io/MailMergeExporter.h"

#include <vector>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/DelimitedParser.h"
#include "exchange/io/ExchangeMessages.h"
#include "resources/StringIds.h"

std::string CMailMergeExporter::Quoted(const std::string& value) { return '"' + value + '"'; }

bool CMailMergeExporter::IsWordMergeFile(const std::string& path) {
  const std::string name = kWordMergeFile;
  // The size test comes first to keep the unsigned subtraction from wrapping on a short path.
  return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
}

bool CMailMergeExporter::Open(const std::string& path) {
  if (!IsReady()) return false;
  if (!OpenFile(path, !IsWordMergeFile(path))) return false;
  if (WriteHeader()) return true;
  Abandon();
  return false;
}

bool CMailMergeExporter::WriteHeader() {
  std::vector<std::string> headings;
  bool fetched = true;
  ForEachIncluded([&](int fieldId) {
    std::string heading;
    fetched = fetched && GetFieldHeader(fieldId, heading);
    headings.push_back(heading);
  });
  if (!fetched) {
    CExchangeMessages::Show(kMsgExportIncompleteFile, kHelpExport);
    return false;
  }
  return WriteLine(headings);
}

bool CMailMergeExporter::WriteRecord() {
  if (!IsReady()) return false;
  std::vector<std::string> values;
  bool fetched = true;
  ForEachIncluded([&](int fieldId) {
    std::string text;
    // After one failure the && skips the remaining fetches, and the gathered values are dropped
    // below.
    fetched = fetched && (fieldId == kFieldNote ? Document()->GetNoteText(text, sizeof AddrRecImage::note)
                                                : Document()->GetFieldText(fieldId, text, false, false, false));
    values.push_back(text);
  });
  if (!fetched) {
    CExchangeMessages::Show(kMsgExportIncompleteFile, kHelpExport);
    return false;
  }
  return WriteLine(values);
}

bool CMailMergeExporter::WriteLine(const std::vector<std::string>& items) {
  std::string line;
  for (const std::string& item : items) {
    // Even an empty item adds two quotes, so line is empty only before the first item.
    if (!line.empty()) line += ',';
    // The value a"b becomes "a""b" when doubling is on, else "a"b".
    if (doubleQuotes_)
      CDelimitedParser::AppendQuoted(line, item);
    else
      line += Quoted(item);
  }
  if (HasTrailingColumn()) line += ",\"\"";
  return File().WriteLine(line);
}
