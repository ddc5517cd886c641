/*
 * Splits delimited text into records, moving one position forward through it. NextRecord reads
 * values for as long as a delimiter follows, then steps over the line end; ReadValue chooses
 * quoted or plain reading by the first character that is not blank. Blank lines are skipped, and a
 * quote still open at the end of the text marks the record as broken, though it is returned.
 */
#include "exchange/io/DelimitedParser.h"

namespace {

bool IsBlankRecord(const std::vector<DelimitedValue>& values, size_t count) {
  return count == 1 && !values[0].quoted && values[0].text.empty();
}

// The value at index, emptied; a slot of an earlier record keeps its text's
// storage, so that records of the same shape read without new allocations.
DelimitedValue& EmptySlot(std::vector<DelimitedValue>& values, size_t index) {
  if (index == values.size()) return values.emplace_back();
  DelimitedValue& value = values[index];
  value.text.clear();
  value.quoted = false;
  return value;
}

}  // namespace

void CDelimitedParser::AppendQuoted(std::string& line, std::string_view value) {
  line += '"';
  // Each piece is copied up to and including its quote, then one more quote is added: a"b is
  // written as "a""b".
  for (size_t quote; (quote = value.find('"')) != std::string_view::npos; value.remove_prefix(quote + 1)) {
    line.append(value.substr(0, quote + 1));
    line += '"';
  }
  line.append(value);
  line += '"';
}

bool CDelimitedParser::NextRecord(std::vector<DelimitedValue>& values) {
  SetBroken(false);
  size_t count = 0;
  do {
    if (AtEnd()) {
      values.clear();
      return false;
    }
    count = 0;
    ReadValue(EmptySlot(values, count++));
    while (!AtEnd() && text_[pos_] == delimiter_) {
      ++pos_;
      ReadValue(EmptySlot(values, count++));
    }
    SkipLineEnd();
  } while (IsBlankRecord(values, count));
  // Slots left from a longer earlier record are cut only here; until then count, not
  // values.size(), tells how many values were read.
  values.resize(count);
  return true;
}

void CDelimitedParser::ReadValue(DelimitedValue& value) {
  while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  if (!AtEnd() && text_[pos_] == '"') {
    ++pos_;
    value.quoted = true;
    if (!ReadQuoted(value.text)) {
      SetBroken(true);
      return;
    }
  }
  // Also runs after a closing quote, so "ab"c reads as abc; blanks inside the quotes stay, those
  // before the delimiter go.
  ReadUnquoted(value.text);
}

// Copies the text between quotes in one piece; a doubled quote is one quote.
bool CDelimitedParser::ReadQuoted(std::string& out) {
  while (!AtEnd()) {
    const size_t quote = text_.find('"', pos_);
    if (quote == std::string_view::npos) {
      out.append(text_.substr(pos_));
      pos_ = text_.size();
      return false;
    }
    out.append(text_.substr(pos_, quote - pos_));
    pos_ = quote + 1;
    if (AtEnd() || text_[pos_] != '"') return true;
    out += '"';
    ++pos_;
  }
  return false;
}

void CDelimitedParser::ReadUnquoted(std::string& out) {
  const size_t start = pos_;
  while (!IsValueEnd(pos_)) ++pos_;
  size_t end = pos_;
  while (end > start && IsBlank(text_[end - 1])) --end;
  out.append(text_.substr(start, end - start));
}

void CDelimitedParser::SkipLineEnd() {
  if (AtEnd()) return;
  if (text_[pos_] == '\r') ++pos_;
  // CR LF, a lone CR and a lone LF each pass as one line end.
  if (!AtEnd() && text_[pos_] == '\n') ++pos_;
}
