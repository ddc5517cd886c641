#include "exchange/io/MailMergeImporter.h"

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
  for (size_t column = 0; column < values.size() && column < static_cast<size_t>(kMaxColumns); ++column)
    if (!values[column].text.empty()) SetField(record, values[column].text, static_cast<int>(column));
  CollapseDoubleReturns(record->note);
  return true;
}

void CMailMergeImporter::CollapseDoubleReturns(char* note) {
  for (char* at = note; at[0] != '\0' && at[1] != '\0'; ++at)
    if (at[0] == '\r' && at[1] == '\r') at[1] = '\n';
}
