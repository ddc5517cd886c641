#include "exchange/io/DelimitedParser.h"

namespace {

bool IsBlankRecord(const std::vector<DelimitedValue>& values) {
  return values.size() == 1 && !values[0].quoted && values[0].text.empty();
}

}  // namespace

void CDelimitedParser::AppendQuoted(std::string& line, std::string_view value) {
  line += '"';
  for (size_t quote; (quote = value.find('"')) != std::string_view::npos; value.remove_prefix(quote + 1)) {
    line.append(value.substr(0, quote + 1));
    line += '"';
  }
  line.append(value);
  line += '"';
}

bool CDelimitedParser::NextRecord(std::vector<DelimitedValue>& values) {
  SetBroken(false);
  do {
    values.clear();
    if (AtEnd()) return false;
    values.push_back(ReadValue());
    while (!AtEnd() && text_[pos_] == delimiter_) {
      ++pos_;
      values.push_back(ReadValue());
    }
    SkipLineEnd();
  } while (IsBlankRecord(values));
  return true;
}

DelimitedValue CDelimitedParser::ReadValue() {
  DelimitedValue value;
  while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
  if (!AtEnd() && text_[pos_] == '"') {
    ++pos_;
    value.quoted = true;
    if (!ReadQuoted(value.text)) {
      SetBroken(true);
      return value;
    }
  }
  ReadUnquoted(value.text);
  return value;
}

bool CDelimitedParser::ReadQuoted(std::string& out) {
  while (!AtEnd()) {
    const char c = text_[pos_++];
    if (c != '"') {
      out += c;
    } else if (!AtEnd() && text_[pos_] == '"') {
      out += '"';
      ++pos_;
    } else {
      return true;
    }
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
  if (!AtEnd() && text_[pos_] == '\n') ++pos_;
}
