#include "exchange/io/MailMergeImporter.h"

#include "core/services/ABUtility.h"
#include "exchange/io/MailMergeParser.h"
#include "resources/StringIds.h"

std::unique_ptr<CTextRecordParser> CMailMergeImporter::MakeParser(std::string_view text) const {
  return std::make_unique<CMailMergeParser>(text);
}

// A line without a double quote gives no values.
bool CMailMergeImporter::TakeHeader(const std::vector<DelimitedValue>& values) {
  if (values.empty()) {
    Report(kMsgImportFormat);
    return false;
  }
  AddNames(values, false);
  return true;
}

bool CMailMergeImporter::TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) {
  if (values.empty()) {
    Report(kMsgImportIncomplete);
    return false;
  }
  // Every value is quoted, so blanks inside the quotes are the writer's
  // padding, not part of the value: each value but an empty one is trimmed.
  for (size_t column = 0; column < values.size() && column < static_cast<size_t>(kMaxColumns); ++column) {
    if (values[column].text.empty()) continue;
    std::string text = values[column].text;
    CABUtility::TrimString(text);
    SetField(record, text, static_cast<int>(column));
  }
  CollapseDoubleReturns(record->note);
  return true;
}

void CMailMergeImporter::CollapseDoubleReturns(char* note) {
  for (char* at = note; at[0] != '\0' && at[1] != '\0'; ++at)
    if (at[0] == '\r' && at[1] == '\r') at[1] = '\n';
}
