/*
 * Drives a text import: OpenBytes decodes the bytes, builds the format's parser and reads the
 * header, then each ReadRecord takes one more record from that parser. The format's own rules come
 * in through MakeParser, TakeHeader and TakeRecord.
 */
#include "exchange/io/TextImporter.h"

#include "exchange/io/ImportText.h"
#include "resources/StringIds.h"

bool CTextImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  DecodedText decoded = CImportText::DecodeTaking(std::move(bytes));
  text_ = std::move(decoded.text);
  SetReplacedCount(decoded.replaced);
  // The parser only views text_, so text_ must be in its final place first and stay unchanged
  // while the parser lives; Close drops the parser before the text for the same reason.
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
    // Marks a refused record as a failure; the plain end of the text above returns false without
    // the mark.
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
    AddColumnName(std::string(Cleaned(value, stripQuotes)));
    // Checked after adding, so the name that reaches the limit is still kept.
    if (GetColumnNames().size() == static_cast<size_t>(kMaxColumns)) {
      Report(kMsgHeadingLimit);
      return;
    }
  }
}

std::string_view CTextImporter::Cleaned(const DelimitedValue& value, bool stripQuotes) {
  return stripQuotes && !value.quoted ? StripQuotes(value.text) : std::string_view(value.text);
}

std::string_view CTextImporter::StripQuotes(std::string_view text) {
  if (!text.empty() && text.front() == '"') text.remove_prefix(1);
  // The second empty test matters for a lone double quote, which the line before has already used
  // up.
  if (!text.empty() && text.back() == '"') text.remove_suffix(1);
  return text;
}
