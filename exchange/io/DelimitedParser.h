#pragma once

// Splits delimited text into records and values, quote-aware as RFC 4180
// reads it: a value that starts with a double quote (after blanks) runs to
// its closing quote and may hold delimiters, carriage returns and line
// feeds; a doubled quote inside it is one quote. A quote inside a quoted
// value that is followed by neither a quote, nor (after blanks) the
// delimiter or the end of the line, is kept as it is, so files written
// without doubling read as well as they can. A record ends at CR LF, LF or
// CR alone outside quotes. Blank lines are passed over.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct DelimitedValue {
  std::string text;
  bool quoted = false;
};

class CDelimitedParser {
 public:
  // text must outlive the parser.
  CDelimitedParser(std::string_view text, char delimiter) : text_(text), delimiter_(delimiter) {}

  // The values of the next record that is not blank; false at the end.
  bool NextRecord(std::vector<DelimitedValue>& values);
  // How far the parser has read, in characters.
  size_t Position() const { return pos_; }
  size_t Size() const { return text_.size(); }

 private:
  bool AtEnd() const { return pos_ >= text_.size(); }
  bool IsBlank(char c) const { return c != delimiter_ && (c == ' ' || c == '\t'); }
  bool IsRecordEnd(size_t at) const { return at >= text_.size() || text_[at] == '\r' || text_[at] == '\n'; }
  // Reads one value; the position is then on a delimiter, a line end or the end.
  DelimitedValue ReadValue();
  void ReadQuoted(std::string& out);
  // True when the quote at pos_ closes the value.
  bool ClosesValue() const;
  void SkipLineEnd();

  std::string_view text_;
  char delimiter_;
  size_t pos_ = 0;
};
