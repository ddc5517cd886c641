#pragma once

// What the two text readers share: the file's text in Windows-1252, cut
// into records by a quote-aware parser, with the status-bar meter following
// the read position.

#include <memory>
#include <string>
#include <vector>

#include "exchange/io/DelimitedParser.h"
#include "exchange/io/Importer.h"

class CTextImporter : public CImporter {
 public:
  CTextImporter(const ProgramOptions& options, char delimiter) : CImporter(options), delimiter_(delimiter) {}

  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override;
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;

  char GetDelimiter() const { return delimiter_; }
  // Removes one leading and then one trailing double quote.
  static void StripQuotes(std::string& text);

 protected:
  // Checks the header record and takes its names; false (the reason shown)
  // when it is not in the format.
  virtual bool TakeHeader(const std::vector<DelimitedValue>& values) = 0;
  // Stores one record's values; false (the reason shown) when the record is
  // not in the format.
  virtual bool TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) = 0;
  // Adds names in order until the hundredth, which shows that no more are read.
  void AddNames(const std::vector<DelimitedValue>& values, bool stripQuotes);
  // The value trimmed of blanks, and of one leading and one trailing double
  // quote when unquoted values may carry them.
  static std::string Cleaned(const DelimitedValue& value, bool stripQuotes);
  static bool HasQuotedValue(const std::vector<DelimitedValue>& values);

 private:
  char delimiter_;
  std::string text_;
  std::unique_ptr<CDelimitedParser> parser_;
  std::vector<DelimitedValue> values_;
};
