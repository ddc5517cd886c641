/*
 * Turns parsed rows of delimited text into column names and record fields. The parser made here
 * splits the text; the header row supplies the names, and a later row fills a record by column
 * position. A row with fewer than two values is reported as a format error and refused.
 */
#include "exchange/io/DelimitedImporter.h"

#include <algorithm>

#include "exchange/io/DelimitedParser.h"
#include "resources/StringIds.h"

namespace {

// out becomes text with its line breaks of any form (CR LF, LF, CR) as
// CR LF; out keeps its storage from value to value.
void AssignWithRecordLineBreaks(std::string& out, std::string_view text) {
  out.clear();
  if (std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; })) {
    out.append(text);
    return;
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      // Steps over the LF of a CR LF pair, which would otherwise give a second break.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
}

}  // namespace

std::unique_ptr<CTextRecordParser> CDelimitedImporter::MakeParser(std::string_view text) const {
  return std::make_unique<CDelimitedParser>(text, delimiter_);
}

bool CDelimitedImporter::TakeHeader(const std::vector<DelimitedValue>& values) {
  if (values.size() < 2) {
    Report(kMsgImportFormat);
    return false;
  }
  AddNames(values, true);
  return true;
}

bool CDelimitedImporter::TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) {
  if (values.size() < 2) {
    Report(kMsgImportFormat);
    return false;
  }
  for (size_t column = 0; column < values.size() && column < static_cast<size_t>(kMaxColumns); ++column) {
    const std::string_view text = Cleaned(values[column], true);
    // An empty value never reaches SetField, but its column still counts, so later values keep
    // their places.
    if (text.empty()) continue;
    AssignWithRecordLineBreaks(field_, text);
    SetField(record, field_, static_cast<int>(column));
  }
  return true;
}
