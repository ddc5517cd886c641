/*
 * Composes the lines of a text export from item texts and hands them to a file that Close commits.
 * WriteHeader must come before the records: it sets the widths, whose number fixes how many values
 * each record line has. WriteHeader and WriteRecord both fill items_ with views and pass through
 * WriteItems, where the subclass's FormatLine lays out the line. The views are valid only while
 * the text they point into lives, so both replace them before use.
 */
#include "exchange/io/TextExportFile.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdlib>

#include "exchange/io/DelimitedParser.h"
#include "exchange/io/ExchangeMessages.h"

namespace {

constexpr const char* kAskOverwrite = "File already exists.  Overwrite?";
constexpr const char* kReadOnly = "File is Read Only, Hidden, or System!";
constexpr const char* kCannotCreate = "Unable to create file!";
constexpr const char* kCannotReplace = "Failed to open file!";
constexpr const char* kUnmatchedPair = "Unmatched #,String pair!";

// An item of one blank is an empty item.
std::string ItemText(std::string_view item) { return item == " " ? std::string() : std::string(item); }

// One pass over the value's bytes (a search of the four bytes for each byte
// of the value costs a call per byte).
bool NeedsQuotes(std::string_view value, char delimiter) {
  // A line break inside an unquoted value would end the record early, so CR and LF call for quotes
  // as the delimiter does.
  return std::any_of(value.begin(), value.end(),
                     [delimiter](char c) { return c == '"' || c == '\r' || c == '\n' || c == delimiter; });
}

void AppendQuotedWhenNeeded(std::string& line, std::string_view value, char delimiter) {
  if (NeedsQuotes(value, delimiter))
    CDelimitedParser::AppendQuoted(line, value);
  else
    line.append(value);
}

}  // namespace

void CTextExportFile::Items(std::string_view text, std::vector<std::string_view>& items) {
  // One pass over the bytes: the items are short, a search call for each
  // would cost more than it scans.
  items.clear();
  // An item counts only once its end byte is found: "12\x01Name\x01" gives "12" and "Name", and
  // text after the last end byte is dropped.
  size_t start = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != kItemEnd) continue;
    items.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

bool CTextExportFile::Open(const std::string& path) {
  if (IsOpen()) return false;
  // Looked up before the file is opened, so that a failure can be told as a failed replacement or
  // a failed creation.
  const bool existed = CExportFile::Exists(path);
  const auto ask = [] {
    return CExchangeMessages::ShowText(kAskOverwrite, CExchangeMessages::kNoHelp, wxYES_NO | wxNO_DEFAULT) == wxYES;
  };
  switch (file_.Open(path, ask)) {
    case CExportFile::Opened::kOpened: return true;
    case CExportFile::Opened::kDeclined: return false;
    case CExportFile::Opened::kReadOnly:
      CExchangeMessages::ShowText(kReadOnly, CExchangeMessages::kNoHelp);
      return false;
    case CExportFile::Opened::kFailed:
      CExchangeMessages::ShowText(existed ? kCannotReplace : kCannotCreate, CExchangeMessages::kNoHelp);
      return false;
  }
  return false;
}

bool CTextExportFile::Close() { return !IsOpen() || file_.Commit(); }

bool CTextExportFile::WriteLine(const std::string& text) { return file_.WriteLine(text); }

bool CTextExportFile::WriteHeader(const std::string& headerText, bool writeLine) {
  Items(headerText, items_);
  widths_.clear();
  captions_.clear();
  if (items_.size() % 2 != 0) {
    CExchangeMessages::ShowText(kUnmatchedPair, CExchangeMessages::kNoHelp);
    return false;
  }
  for (size_t k = 0; k < items_.size(); k += 2) {
    // atoi needs a terminated string, which a view is not, hence the copy; an item that is not a
    // number gives width 0.
    widths_.push_back(std::atoi(std::string(items_[k]).c_str()));
    captions_.push_back(ItemText(items_[k + 1]));
  }
  if (!writeLine) return true;
  // The views are taken only now that captions_ is complete: growing the vector could move its
  // strings and leave earlier views dangling.
  items_.assign(captions_.begin(), captions_.end());
  return WriteItems(true);
}

bool CTextExportFile::WriteRecord(const std::string& recordText) {
  Items(recordText, items_);
  // Missing values become empty ones and surplus values are dropped, which also keeps the index
  // into Widths() in range.
  items_.resize(widths_.size());
  // Leading blanks go, so "  Ann" becomes "Ann"; a value of blanks alone finds no other character,
  // and the minimum with its size makes it empty.
  for (std::string_view& value : items_) value.remove_prefix(std::min(value.find_first_not_of(' '), value.size()));
  return WriteItems(false);
}

bool CTextExportFile::WriteItems(bool header) {
  line_.clear();
  FormatLine(items_, header, line_);
  return WriteLine(line_);
}

void CDelimitedExportFile::FormatLine(const std::vector<std::string_view>& items, bool, std::string& line) const {
  const bool quoteAll = GetFormat() == kExportQuotedComma;
  const char delimiter = GetFormat() == kExportTabDelimited ? '\t' : ',';
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) line += delimiter;
    if (quoteAll)
      CDelimitedParser::AppendQuoted(line, items[k]);
    else
      AppendQuotedWhenNeeded(line, items[k], delimiter);
  }
}

void CFixedWidthExportFile::FormatLine(const std::vector<std::string_view>& items, bool, std::string& line) const {
  for (size_t k = 0; k < items.size(); ++k) {
    line.append(items[k]);
    const size_t width = static_cast<size_t>(std::max(Widths()[k], 0));
    // With widths 10 and 5, "Ann" gets 7 blanks and the next item starts at 10. The last item is
    // not padded, and an item as long as its width or longer runs straight into the next.
    if (k + 1 < items.size() && items[k].size() < width) line.append(width - items[k].size(), ' ');
  }
}
