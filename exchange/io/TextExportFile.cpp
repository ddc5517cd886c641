#include "exchange/io/TextExportFile.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdlib>

#include "exchange/io/ExchangeMessages.h"

namespace {

constexpr int kNoHelp = 0;
constexpr const char* kAskOverwrite = "File already exists.  Overwrite?";
constexpr const char* kReadOnly = "File is Read Only, Hidden, or System!";
constexpr const char* kCannotCreate = "Unable to create file!";
constexpr const char* kCannotReplace = "Failed to open file!";
constexpr const char* kUnmatchedPair = "Unmatched #,String pair!";

// An item of one blank is an empty item.
std::string ItemText(const std::string& item) { return item == " " ? std::string() : item; }

// The value in double quotes, its quotes doubled, as RFC 4180 quotes it.
std::string Quoted(const std::string& value) {
  std::string out = "\"";
  for (const char c : value) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + '"';
}

std::string QuotedWhenNeeded(const std::string& value, char delimiter) {
  if (value.find_first_of(std::string("\"\r\n") + delimiter) == std::string::npos) return value;
  return Quoted(value);
}

}  // namespace

std::vector<std::string> CTextExportFile::Items(const std::string& text) {
  std::vector<std::string> items;
  size_t start = 0;
  for (size_t end; (end = text.find(kItemEnd, start)) != std::string::npos; start = end + 1)
    items.push_back(text.substr(start, end - start));
  return items;
}

bool CTextExportFile::Open(const std::string& path) {
  if (IsOpen()) return false;
  const bool existed = CExportFile::Exists(path);
  const auto ask = [] {
    return CExchangeMessages::ShowText(kAskOverwrite, kNoHelp, wxYES_NO | wxNO_DEFAULT) == wxYES;
  };
  switch (file_.Open(path, ask)) {
    case CExportFile::Opened::kOpened: return true;
    case CExportFile::Opened::kDeclined: return false;
    case CExportFile::Opened::kReadOnly: CExchangeMessages::ShowText(kReadOnly, kNoHelp); return false;
    case CExportFile::Opened::kFailed:
      CExchangeMessages::ShowText(existed ? kCannotReplace : kCannotCreate, kNoHelp);
      return false;
  }
  return false;
}

bool CTextExportFile::Close() { return !IsOpen() || file_.Commit(); }

bool CTextExportFile::WriteLine(const std::string& text) { return file_.WriteLine(text); }

bool CTextExportFile::WriteHeader(const std::string& headerText, bool writeLine) {
  const std::vector<std::string> items = Items(headerText);
  widths_.clear();
  captions_.clear();
  if (items.size() % 2 != 0) {
    CExchangeMessages::ShowText(kUnmatchedPair, kNoHelp);
    return false;
  }
  for (size_t k = 0; k < items.size(); k += 2) {
    widths_.push_back(std::atoi(items[k].c_str()));
    captions_.push_back(ItemText(items[k + 1]));
  }
  return !writeLine || WriteLine(FormatLine(captions_, true));
}

bool CTextExportFile::WriteRecord(const std::string& recordText) {
  std::vector<std::string> values = Items(recordText);
  values.resize(widths_.size());
  for (std::string& value : values) value.erase(0, std::min(value.find_first_not_of(' '), value.size()));
  return WriteLine(FormatLine(values, false));
}

std::string CDelimitedExportFile::FormatLine(const std::vector<std::string>& items, bool) const {
  std::string line;
  const bool quoteAll = GetFormat() == kExportQuotedComma;
  const char delimiter = GetFormat() == kExportTabDelimited ? '\t' : ',';
  for (size_t k = 0; k < items.size(); ++k) {
    if (k > 0) line += delimiter;
    line += quoteAll ? Quoted(items[k]) : QuotedWhenNeeded(items[k], delimiter);
  }
  return line;
}

std::string CFixedWidthExportFile::FormatLine(const std::vector<std::string>& items, bool) const {
  std::string line;
  for (size_t k = 0; k < items.size(); ++k) {
    line += items[k];
    const size_t width = static_cast<size_t>(std::max(Widths()[k], 0));
    if (k + 1 < items.size() && items[k].size() < width) line.append(width - items[k].size(), ' ');
  }
  return line;
}
