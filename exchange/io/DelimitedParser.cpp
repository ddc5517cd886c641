#include "exchange/io/DelimitedParser.h"

namespace {

bool IsBlankRecord(const std::vector<DelimitedValue>& values) {
  if (values.size() != 1 || values[0].quoted) return false;
  return values[0].text.find_first_not_of(" \t") == std::string::npos;
}

}  // namespace

bool CDelimitedParser::NextRecord(std::vector<DelimitedValue>& values) {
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
  size_t start = pos_;
  while (start < text_.size() && IsBlank(text_[start])) ++start;
  if (start < text_.size() && text_[start] == '"') {
    pos_ = start + 1;
    value.quoted = true;
    ReadQuoted(value.text);
    return value;
  }
  while (!IsRecordEnd(pos_) && text_[pos_] != delimiter_) ++pos_;
  value.text.assign(text_.substr(start, pos_ - start));
  return value;
}

void CDelimitedParser::ReadQuoted(std::string& out) {
  while (!AtEnd()) {
    const char c = text_[pos_];
    if (c != '"') {
      out += c;
      ++pos_;
    } else if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
      out += '"';
      pos_ += 2;
    } else if (ClosesValue()) {
      ++pos_;
      while (!AtEnd() && IsBlank(text_[pos_])) ++pos_;
      return;
    } else {
      out += '"';
      ++pos_;
    }
  }
}

bool CDelimitedParser::ClosesValue() const {
  size_t at = pos_ + 1;
  while (at < text_.size() && IsBlank(text_[at])) ++at;
  return IsRecordEnd(at) || text_[at] == delimiter_;
}

void CDelimitedParser::SkipLineEnd() {
  if (AtEnd()) return;
  if (text_[pos_] == '\r') ++pos_;
  if (!AtEnd() && text_[pos_] == '\n') ++pos_;
}
