#pragma once

// Splits mail-merge text into records and values. The format is its own,
// not RFC 4180: its writer leaves quotes inside values undoubled, so a
// record is one line (ending at a line feed, a carriage return before it
// dropped) whose values run from the first double quote of the line, each
// after an opening quote up to the next separator - a double quote, a comma
// and a double quote; the last double quote of the line ends the last
// value, and what follows it is passed over. Every value is quoted and given
// whole, blanks included (the reader trims it). A line without a double
// quote gives no values; a line with only one is broken. Blank lines are
// passed over.

#include "exchange/io/TextRecordParser.h"

class CMailMergeParser : public CTextRecordParser {
 public:
  // text must outlive the parser.
  explicit CMailMergeParser(std::string_view text) : CTextRecordParser(text) {}

  bool NextRecord(std::vector<DelimitedValue>& values) override;

 private:
  // The next line without its line end.
  std::string_view NextLine();
  // Cuts a line that is not blank into values.
  void SplitLine(std::string_view line, std::vector<DelimitedValue>& values);
};
