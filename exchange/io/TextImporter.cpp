#include "exchange/io/TextImporter.h"

#include "exchange/io/ImportText.h"
#include "resources/StringIds.h"

bool CTextImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  DecodedText decoded = CImportText::Decode(bytes);
  bytes.clear();
  text_ = std::move(decoded.text);
  SetReplacedCount(decoded.replaced);
  parser_ = MakeParser(text_);
  if (ReadHeader()) return true;
  Close();
  return false;
}

bool CTextImporter::ReadHeader() {
  if (!parser_ || !parser_->NextRecord(values_)) {
    Report(kMsgImportIncomplete);
    return false;
  }
  return IsInFormat() && TakeHeader(values_) && MatchFields();
}

bool CTextImporter::ReadRecord(AddrRec* record) {
  if (!parser_ || !parser_->NextRecord(values_)) return false;
  StepMeter(parser_->Position(), parser_->Size());
  if (!IsInFormat() || !TakeRecord(values_, record)) {
    MarkFailed();
    return false;
  }
  ApplyDefaults(record);
  return true;
}

bool CTextImporter::Close() {
  parser_.reset();
  text_.clear();
  text_.shrink_to_fit();
  return true;
}

bool CTextImporter::IsInFormat() const {
  if (!parser_->IsBroken()) return true;
  Report(kMsgImportFormat);
  return false;
}

void CTextImporter::AddNames(const std::vector<DelimitedValue>& values, bool stripQuotes) {
  for (const DelimitedValue& value : values) {
    AddColumnName(Cleaned(value, stripQuotes));
    if (GetColumnNames().size() == static_cast<size_t>(kMaxColumns)) {
      Report(kMsgHeadingLimit);
      return;
    }
  }
}

std::string CTextImporter::Cleaned(const DelimitedValue& value, bool stripQuotes) {
  std::string text = value.text;
  if (stripQuotes && !value.quoted) StripQuotes(text);
  return text;
}

void CTextImporter::StripQuotes(std::string& text) {
  if (!text.empty() && text.front() == '"') text.erase(0, 1);
  if (!text.empty() && text.back() == '"') text.pop_back();
}
