#pragma once

// Splits delimited text into records and values, quote-aware as RFC 4180
// reads it: a value that starts with a double quote (after blanks) is quoted
// up to its closing quote and may hold delimiters, carriage returns and line
// feeds; a doubled quote inside it is one quote. Text after the closing
// quote belongs to the value up to the next delimiter, as common CSV readers
// take it. Blanks inside the quotes are part of the value, blanks outside
// them are trimmed. A quote still open at the end of the text leaves its
// record broken. A record ends at CR LF, LF or CR alone outside quotes;
// blank lines are passed over.

#include "exchange/io/TextRecordParser.h"

class CDelimitedParser : public CTextRecordParser {
 public:
  // text must outlive the parser.
  CDelimitedParser(std::string_view text, char delimiter) : CTextRecordParser(text), delimiter_(delimiter) {}

  bool NextRecord(std::vector<DelimitedValue>& values) override;

  // Appends value in double quotes, its quotes doubled: the form this
  // parser (and RFC 4180) reads back as the one value whole.
  static void AppendQuoted(std::string& line, std::string_view value);

 private:
  bool IsBlank(char c) const { return c != delimiter_ && (c == ' ' || c == '\t'); }
  bool IsRecordEnd(size_t at) const { return at >= text_.size() || text_[at] == '\r' || text_[at] == '\n'; }
  bool IsValueEnd(size_t at) const { return IsRecordEnd(at) || text_[at] == delimiter_; }
  // Reads one value into an empty one; the position is then on a delimiter,
  // a line end or the end.
  void ReadValue(DelimitedValue& value);
  // Reads the quoted part after its opening quote up to and past its
  // closing quote; false when the text ends first.
  bool ReadQuoted(std::string& out);
  // Appends the rest of the value, without the blanks at its end.
  void ReadUnquoted(std::string& out);
  void SkipLineEnd();

  char delimiter_;
};
