/*
 * Splits, joins and checks address texts byte by byte, with ASCII rules that do not depend on the
 * locale. Words makes the upper-case form that IsPlainWords accepts once joined by single blanks,
 * "#" excepted.
 */
#include "verify/ams/AmsText.h"

namespace {

bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char UpperChar(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsWordChar(char c) { return IsLetter(c) || IsDigit(c) || c == '-' || c == '/' || c == '\''; }

}  // namespace

std::string AmsText::Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperChar(c);
  return upper;
}

std::vector<std::string> AmsText::Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (char raw : text) {
    const char c = UpperChar(raw);
    if (IsWordChar(c)) {
      word += c;
    } else if (c == '#') {
      flush();
      words.emplace_back("#");
    } else {
      flush();
    }
  }
  // The last word has no separator after it, so it is stored here.
  flush();
  return words;
}

std::string AmsText::Join(const std::vector<std::string>& words, size_t from, size_t to) {
  std::string joined;
  // An end past the last word is cut short, so asking for the first word of an empty list gives an
  // empty text.
  for (size_t i = from; i < to && i < words.size(); ++i) {
    if (!joined.empty()) joined += ' ';
    joined += words[i];
  }
  return joined;
}

bool AmsText::IsDigits(std::string_view text, size_t minLength, size_t maxLength) {
  if (text.size() < minLength || text.size() > maxLength) return false;
  for (char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

int64_t AmsText::Number(std::string_view text) {
  // Nine digits at most keep the sum far from overflow. "007" gives 7.
  if (!IsDigits(text, 1, 9)) return -1;
  int64_t number = 0;
  for (char c : text) number = number * 10 + (c - '0');
  return number;
}

bool AmsText::IsPlainWords(std::string_view text, size_t maxLength) {
  if (text.empty() || text.size() > maxLength || text.front() == ' ' || text.back() == ' ') return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Reading text[i - 1] is in bounds because a blank in front was refused above. Lower-case
    // letters fail IsWordChar.
    if (c == ' ' ? text[i - 1] == ' ' : !IsWordChar(c)) return false;
  }
  return true;
}
