#pragma once

#include "exchange/io/TextImporter.h"

// Reads comma- or tab-delimited text with a header row of column names.
// Values may be quoted (RFC 4180, CDelimitedParser); a file without quotes
// reads value by value between the delimiters. Line breaks inside quoted
// values, whatever their form, become CR LF as the record keeps them.
class CDelimitedImporter : public CTextImporter {
 public:
  // delimiter: ',' (Comma Delimited) or '\t' (Tab Delimited).
  CDelimitedImporter(const ProgramOptions& options, char delimiter) : CTextImporter(options), delimiter_(delimiter) {}

 protected:
  std::unique_ptr<CTextRecordParser> MakeParser(std::string_view text) const override;
  bool TakeHeader(const std::vector<DelimitedValue>& values) override;
  bool TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) override;

 private:
  char delimiter_;
  // The value being stored, its storage kept from value to value.
  std::string field_;
};
