#include "exchange/io/MailMergeImporter.h"

#include "resources/StringIds.h"

bool CMailMergeImporter::TakeHeader(const std::vector<DelimitedValue>& values) {
  if (!HasQuotedValue(values)) {
    Report(kMsgImportFormat);
    return false;
  }
  AddNames(values, false);
  return true;
}

bool CMailMergeImporter::TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) {
  if (!HasQuotedValue(values)) {
    Report(kMsgImportIncomplete);
    return false;
  }
  for (size_t column = 0; column < values.size() && column < static_cast<size_t>(kMaxColumns); ++column) {
    const std::string text = Cleaned(values[column], false);
    if (!text.empty()) SetField(record, text, static_cast<int>(column));
  }
  CollapseDoubleReturns(record->note);
  return true;
}

void CMailMergeImporter::CollapseDoubleReturns(char* note) {
  for (char* at = note; at[0] != '\0' && at[1] != '\0'; ++at)
    if (at[0] == '\r' && at[1] == '\r') at[1] = '\n';
}
