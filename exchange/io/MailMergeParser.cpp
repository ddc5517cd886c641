#include "exchange/io/MailMergeParser.h"

namespace {

constexpr std::string_view kSeparator = "\",\"";

bool IsBlankLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

bool CMailMergeParser::NextRecord(std::vector<DelimitedValue>& values) {
  SetBroken(false);
  values.clear();
  std::string_view line;
  do {
    if (AtEnd()) return false;
    line = NextLine();
  } while (IsBlankLine(line));
  SplitLine(line, values);
  return true;
}

std::string_view CMailMergeParser::NextLine() {
  const size_t start = pos_;
  size_t end = text_.find('\n', start);
  if (end == std::string_view::npos) end = text_.size();
  pos_ = end < text_.size() ? end + 1 : end;
  if (end > start && text_[end - 1] == '\r') --end;
  return text_.substr(start, end - start);
}

// The last double quote of the line and what follows it become a
// separator, so that every value, the last one too, ends at a separator;
// each value starts after the quote that opens it, the quote that ends the
// separator before it. The last separator's quote ends the line.
void CMailMergeParser::SplitLine(std::string_view line, std::vector<DelimitedValue>& values) {
  const size_t first = line.find('"');
  if (first == std::string_view::npos) return;
  std::string text(line.substr(0, line.rfind('"')));
  text += kSeparator;
  for (size_t quote = first; quote + 1 < text.size();) {
    const size_t separator = text.find(kSeparator, quote + 1);
    if (separator == std::string::npos) {
      SetBroken(true);
      return;
    }
    values.push_back({text.substr(quote + 1, separator - quote - 1), true});
    quote = separator + kSeparator.size() - 1;
  }
}
