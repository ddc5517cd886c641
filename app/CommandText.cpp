#include "app/CommandText.h"

#include <strings.h>

#include <algorithm>

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool IsSwitch(const std::string& word) {
  return StartsWith(word, "-f") || StartsWith(word, "-r") || StartsWith(word, "-s") || StartsWith(word, "-w");
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The printouts of -w: each letter's bit.
struct PrintLetter {
  char letter;
  uint16_t bit;
};
constexpr PrintLetter kPrintLetters[] = {
    {'a', CommandText::kReport},       {'c', CommandText::kCardTracker}, {'d', CommandText::kLabels},
    {'e', CommandText::kEnvelopes},    {'l', CommandText::kLetters},     {'o', CommandText::kCallLog},
    {'r', CommandText::kReturnLabels}, {'s', CommandText::kSpreadsheet},
};

uint16_t PrintMask(const std::string& word) {
  uint16_t mask = 0;
  for (const PrintLetter& entry : kPrintLetters)
    if (word.find(entry.letter) != std::string::npos) mask |= entry.bit;
  return mask;
}

using Words = std::vector<CommandText::Word>;

// The value of a switch: the rest of its word, or else the next word (whose
// index then becomes `next`). Empty when there is none.
std::string SwitchValue(const Words& words, size_t at, size_t prefixLength, size_t& next) {
  next = at + 1;
  if (words[at].text.size() > prefixLength) return words[at].text.substr(prefixLength);
  if (next < words.size() && !IsSwitch(words[next].text)) return words[next++].text;
  return {};
}

// The selection key: the rest of the -r/-ro word and the words after it up
// to the next switch, joined by blanks.
std::string SelectionKey(const Words& words, size_t at, size_t prefixLength) {
  std::string key = words[at].text.substr(prefixLength);
  for (size_t i = at + 1; i < words.size() && !IsSwitch(words[i].text); ++i) {
    if (!key.empty()) key += ' ';
    key += words[i].text;
  }
  return key;
}

// Appends the quoted part that opens at text[at] to word and moves at past
// its closing quote. Inside quotes \" stands for a quote and \\ for a
// backslash; any other backslash is itself. False when the quote is never
// closed: the rest of the text is then taken and at is the text's end.
bool TakeQuoted(const std::string& text, size_t& at, std::string& word) {
  size_t i = at + 1;
  while (i < text.size() && text[i] != '"') {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
    word += text[i++];
  }
  at = std::min(i + 1, text.size());
  return i < text.size();
}

// The word in quotes, its quotes and backslashes escaped as TakeQuoted reads
// them.
std::string Quoted(const std::string& word) {
  std::string text = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') text += '\\';
    text += c;
  }
  return text + '"';
}

}  // namespace

std::vector<CommandText::Word> CommandText::Split(const std::string& text) {
  std::vector<Word> words;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i == text.size()) break;
    Word word;
    while (i < text.size() && !IsBlank(text[i])) {
      if (text[i] != '"') {
        word.text += text[i++];
        continue;
      }
      if (!TakeQuoted(text, i, word.text)) break;  // an open quote takes the rest
      word.quoted = true;
    }
    words.push_back(std::move(word));
  }
  return words;
}

CommandText::Request CommandText::Parse(const std::string& text) {
  const Words words = Split(text);
  Request request;
  bool havePath = false, haveText = false;
  for (size_t i = 0; i < words.size(); ++i) {
    const Word& word = words[i];
    size_t next = i;
    if (StartsWith(word.text, "-f") && !havePath) {
      request.path = SwitchValue(words, i, 2, next);
      havePath = true;
    } else if (StartsWith(word.text, "-ro") && !request.select) {
      request.select = request.byOrganisation = true;
      request.key = SelectionKey(words, i, 3);
    } else if (word.text == "-r" && !request.select) {
      request.select = true;
      request.key = SelectionKey(words, i, 2);
    } else if (StartsWith(word.text, "-s") && !haveText) {
      // The text must stand in quotes, right after -s or as the next word.
      if (word.text.size() > 2 && word.quoted) {
        request.printText = word.text.substr(2);
        haveText = true;
      } else if (word.text == "-s" && i + 1 < words.size() && words[i + 1].quoted) {
        request.printText = words[i + 1].text;
        haveText = true;
      }
    } else if (StartsWith(word.text, "-w") && request.printMask == 0) {
      request.printMask = PrintMask(word.text);
    }
  }
  return request;
}

std::string CommandText::Join(const std::vector<Word>& words) {
  std::string text;
  for (const Word& word : words) {
    if (!text.empty()) text += ' ';
    if (word.quoted && StartsWith(word.text, "-s"))
      text += "-s" + Quoted(word.text.substr(2));
    else if (word.quoted || word.text.empty() || word.text.find_first_of(" \t\r\n\"\\") != std::string::npos)
      text += Quoted(word.text);
    else
      text += word.text;
  }
  return text;
}

std::string CommandText::FromArguments(const std::vector<std::string>& arguments) {
  std::vector<Word> words;
  for (const std::string& argument : arguments) words.push_back({argument, false});
  return Join(words);
}

std::string CommandText::FileArgument(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (!argument.empty() && argument[0] != '-') return argument;
  return {};
}

bool CommandText::IsServerStart(const std::vector<std::string>& arguments) {
  for (const std::string& argument : arguments)
    if (strcasecmp(argument.c_str(), "-Embedding") == 0 || strcasecmp(argument.c_str(), "-Automation") == 0) return true;
  return false;
}

std::string CommandText::WithAbsolutePath(const std::string& text, const std::string& folder) {
  std::vector<Word> words = Split(text);
  for (size_t i = 0; i < words.size(); ++i) {
    if (!StartsWith(words[i].text, "-f")) continue;
    size_t next = i;
    const std::string path = SwitchValue(words, i, 2, next);
    if (!path.empty() && path[0] != '/') {
      Word& holder = next > i + 1 ? words[i + 1] : words[i];
      holder.text = (next > i + 1 ? "" : "-f") + folder + path;
    }
    break;
  }
  return Join(words);
}
