#pragma once

// What the two text readers share: the file's text in Windows-1252, cut
// into records by the format's parser, with the status-bar meter following
// the read position. A record the parser finds broken is not in the format.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/io/Importer.h"
#include "exchange/io/TextRecordParser.h"

class CTextImporter : public CImporter {
 public:
  using CImporter::CImporter;

  bool OpenBytes(std::string bytes) override;
  bool ReadHeader() override;
  bool ReadRecord(AddrRec* record) override;
  bool Close() override;

  // The text without one leading and then one trailing double quote.
  static std::string_view StripQuotes(std::string_view text);

 protected:
  // The parser of the format over text.
  virtual std::unique_ptr<CTextRecordParser> MakeParser(std::string_view text) const = 0;
  // Checks the header record and takes its names; false (the reason shown)
  // when it is not in the format.
  virtual bool TakeHeader(const std::vector<DelimitedValue>& values) = 0;
  // Stores one record's values; false (the reason shown) when the record is
  // not in the format.
  virtual bool TakeRecord(const std::vector<DelimitedValue>& values, AddrRec* record) = 0;
  // Adds names in order until the hundredth, which shows that no more are read.
  void AddNames(const std::vector<DelimitedValue>& values, bool stripQuotes);
  // The value's text, without one leading and one trailing double quote
  // when unquoted values may carry them.
  static std::string_view Cleaned(const DelimitedValue& value, bool stripQuotes);

 private:
  // False (the reason shown) when the parser found the last record broken.
  bool IsInFormat() const;

  std::string text_;
  std::unique_ptr<CTextRecordParser> parser_;
  std::vector<DelimitedValue> values_;
};
