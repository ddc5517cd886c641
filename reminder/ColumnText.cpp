/*
 * Cuts a UTF-8 text from its end until it fits with an ellipsis.
 */
#include "reminder/ColumnText.h"

namespace {

constexpr const char* kEllipsis = "...";

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Drops the last character, with every byte of it.
void DropLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace

std::string FitColumnText(const std::string& text, int width, const std::function<int(const std::string&)>& measure) {
  if (measure(text) <= width) return text;
  std::string kept = text;
  // With a width of 5 and one unit per character, "abcdefg" ends as "ab...". At least one
  // character goes, since the whole text was too wide.
  do {
    DropLastCharacter(kept);
  } while (!kept.empty() && measure(kept + kEllipsis) > width);
  return kept + kEllipsis;
}
