/*
 * Shows messages, looks up string-table texts and trims or joins C strings in place. A message
 * given by id is first turned into text, then goes to the installed UserPrompts, or to stderr with
 * a default answer when there is none. Buffer sizes include the terminator.
 */
#include "core/services/ABUtility.h"

#include <wx/defs.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/record/Cp1252.h"
#include "core/services/UserPrompts.h"
#include "resources/StringTable.h"

CABUtility theUtility;

namespace {

const char kFailedText[] = "Unable to complete operation.";

// Books open at once, beyond which New and Open are refused.
constexpr int kMostOpenBooks = 11;

}  // namespace

// ---- Message boxes --------------------------------------------------------

int CABUtility::MessageBoxId(int stringId, long style, int helpId) {
  std::string text;
  // An unknown id still brings up a message, with the general failure text.
  if (!LoadText(stringId, text)) text = kFailedText;
  return MessageBoxText(text, style, helpId);
}

int CABUtility::MessageBoxText(const std::string& text, long style, int helpId) {
  CloseSplashFirst();
  // The help id is held only while the prompt is open and goes back to -1 before the answer is
  // returned.
  helpId_ = helpId;
  int answer;
  if (UserPrompts* prompts = UserPrompts::Installed()) {
    answer = prompts->ShowMessage(text, style);
  } else {
    std::fprintf(stderr, "%s\n", Cp1252::ToUtf8(text).c_str());
    answer = UserPrompts::DefaultAnswer(style);
  }
  helpId_ = -1;
  return answer;
}

void CABUtility::MessageBoxFailed() { MessageBoxText(kFailedText, wxOK, -1); }

void CABUtility::CloseSplashFirst() {
  if (splashCloser_) splashCloser_();
}

// ---- Strings --------------------------------------------------------------

bool CABUtility::LoadText(int stringId, char* buffer, size_t size) const {
  if (size == 0) return false;
  buffer[0] = '\0';
  const char* text = StringTable::Find(stringId);
  if (!text) return false;
  StrCatBounded(buffer, text, size);
  // A text that was cut stays in the buffer but counts as a failure: with size 5, "Hello" leaves
  // "Hell" and returns false.
  return std::strlen(text) < size;
}

bool CABUtility::LoadText(int stringId, std::string& text) const {
  const char* found = StringTable::Find(stringId);
  text = found ? found : "";
  return found != nullptr;
}

void CABUtility::StrCatBounded(char* target, const char* source, size_t size) {
  const size_t used = std::strlen(target);
  // A full target is left as it is. Leaving here also keeps size - 1 - used from wrapping below
  // zero, for size 0 too.
  if (used + 1 >= size) return;
  const size_t room = size - 1 - used;
  const size_t length = std::min(std::strlen(source), room);
  std::memcpy(target + used, source, length);
  target[used + length] = '\0';
}

void CABUtility::TrimBlanks(char* text) {
  // Trailing blanks go first, so TrimLeading has fewer bytes to move.
  TrimTrailing(text, ' ');
  TrimLeading(text, ' ');
}

void CABUtility::TrimString(std::string& text) {
  const size_t last = text.find_last_not_of(' ');
  if (last == std::string::npos) {
    text.clear();
    return;
  }
  text.erase(last + 1);
  text.erase(0, text.find_first_not_of(' '));
}

void CABUtility::TrimTrailing(char* text, char c) {
  size_t length = std::strlen(text);
  while (length > 0 && text[length - 1] == c) --length;
  text[length] = '\0';
}

void CABUtility::TrimLeading(char* text, char c) {
  size_t skip = 0;
  while (text[skip] != '\0' && text[skip] == c) ++skip;
  // The ranges overlap, hence memmove; the extra byte carries the terminator along.
  if (skip > 0) std::memmove(text, text + skip, std::strlen(text + skip) + 1);
}

// ---- Other ----------------------------------------------------------------

bool CABUtility::CanOpenAnotherBook() const { return !openBookCounter_ || openBookCounter_() < kMostOpenBooks; }

// The program takes the behaviour of the most recent system class everywhere.
int CABUtility::GetWindowsVersion() const { return 4; }
