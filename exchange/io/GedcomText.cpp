/*
 * Turns the raw bytes of a GEDCOM file into text plus a count of replaced characters. Decode goes
 * by the first bytes before it asks DeclaredCharacterSet, since that search compares single bytes
 * and would find no CHAR line in UTF-16. A set that the header does not name, or that has no
 * branch here, goes to the general guess.
 */
#include "exchange/io/GedcomText.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "exchange/io/AnselText.h"
#include "exchange/io/ImportCodePage.h"

namespace {

constexpr std::string_view kCharacterSetLine = "1 CHAR ";
constexpr int kIbmPc = 437;
// A character set's name is a short word; a longer text names none.
constexpr size_t kLongestCharacterSet = 16;

bool Starts(std::string_view bytes, std::string_view start) { return bytes.substr(0, start.size()) == start; }

bool HasByteOrderMark(std::string_view bytes) {
  return Starts(bytes, "\xEF\xBB\xBF") || Starts(bytes, "\xFF\xFE") || Starts(bytes, "\xFE\xFF");
}

}  // namespace

std::string CGedcomText::DeclaredCharacterSet(std::string_view bytes) {
  // The header's lines: up to the next line of level 0 after the first.
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = std::min(bytes.find_first_of("\r\n", at), bytes.size());
    const std::string_view line = bytes.substr(at, end - at);
    // The first line is itself of level 0, so the test waits until the search has moved past it.
    if (at > 0 && Starts(line, "0")) break;
    if (Starts(line, kCharacterSetLine)) {
      std::string name(line.substr(kCharacterSetLine.size(), kLongestCharacterSet));
      // Blanks go from inside the name too, so "1 CHAR ibm pc" gives "IBMPC".
      name.erase(std::remove_if(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; }),
                 name.end());
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
      return name;
    }
    at = bytes.find_first_not_of("\r\n", end);
    if (at == std::string_view::npos) break;
  }
  return {};
}

DecodedText CGedcomText::Decode(std::string bytes) {
  if (HasByteOrderMark(bytes)) return CImportText::DecodeTaking(std::move(bytes));
  if (Starts(bytes, std::string_view("0\0", 2))) return CImportText::FromUtf16(bytes, false);
  // The literal is split because "\00" would be read as one octal escape, and the length is given
  // because a zero byte would end the string.
  if (Starts(bytes, std::string_view("\0" "0", 2))) return CImportText::FromUtf16(bytes, true);
  const std::string characterSet = DeclaredCharacterSet(bytes);
  if (characterSet == "ANSEL") return CAnselText::Decode(bytes);
  if (characterSet == "ANSI") return {std::move(bytes), 0};
  if (characterSet == "UTF-8" || characterSet == "UTF8") return CImportText::FromUtf8(bytes);
  if (characterSet == "IBMPC") {
    // When no converter for the code page can be opened, control falls through to the guess below.
    if (const std::optional<CImportCodePage> dos = CImportCodePage::FromNumber(kIbmPc)) return dos->Decode(bytes);
  }
  return CImportText::DecodeTaking(std::move(bytes));
}
