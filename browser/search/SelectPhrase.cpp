/*
 * Pads and upper-cases both texts alike, so a plain substring search finds whole phrases.
 */
#include "browser/search/SelectPhrase.h"

#include "core/record/TextCompare.h"

// Beyond 40 characters the cut drops the closing blank, so the end may match inside a word.
SelectPhrase::SelectPhrase(const std::string& text) : needle_(Upper(' ' + text + ' ').substr(0, kLongestNeedle)) {}

std::string SelectPhrase::Upper(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  return upper;
}

bool SelectPhrase::Matches(const std::string& fieldText) const {
  return Upper(' ' + fieldText + ' ').find(needle_) != std::string::npos;
}
