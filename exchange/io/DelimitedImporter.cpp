#include "exchange/io/DelimitedImporter.h"

#include "exchange/io/DelimitedParser.h"
#include "resources/StringIds.h"

namespace {

// Line breaks of any form (CR LF, LF, CR) as CR LF.
std::string WithRecordLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      out += "\r\n";
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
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
    const std::string text = Cleaned(values[column], true);
    if (!text.empty()) SetField(record, WithRecordLineBreaks(text), static_cast<int>(column));
  }
  return true;
}
