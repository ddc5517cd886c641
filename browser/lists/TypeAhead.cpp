/*
 * Turns typed characters into a search prefix and tells the list what to do next. Key sorts the
 * character into a case and fills a Step; Append adds to the buffer and restarts it after a pause.
 */
#include "browser/lists/TypeAhead.h"

#include <cstring>

#include "core/record/TextCompare.h"

namespace {

constexpr unsigned char kBackspace = 8;
constexpr unsigned char kEscape = 27;

}  // namespace

CTypeAhead::Step CTypeAhead::Key(unsigned char c, int64_t tick) {
  Step step;
  if (c == kBackspace) {
    step.handled = true;
    if (!buffer_.empty()) buffer_.pop_back();
    if (buffer_.empty())
      step.firstRow = true;
    else
      step.find = true;
  } else if (c == kEscape) {
    step.handled = true;
    buffer_.clear();
    step.firstRow = true;
  } else if (c == ' ') {
    step.handled = true;
    // A blank does not renew the time. With a letter at 0 ms, a blank at 1500 and a letter at
    // 2500, the last letter starts a new search, since 2500 is counted from 0.
    if (!buffer_.empty()) Append(c, tick, false, step);
  } else if (IsSearchChar(c)) {
    step.handled = true;
    Append(c, tick, true, step);
  }
  return step;
}

void CTypeAhead::Append(unsigned char c, int64_t tick, bool renewTime, Step& step) {
  if (keyTime_ < 0 || tick - keyTime_ > kPauseMs) {
    buffer_.clear();
    step.firstRow = true;
  }
  // A blank never starts a search, not even after a pause.
  if (buffer_.size() < kMaxChars && (c != ' ' || !buffer_.empty())) buffer_.push_back(static_cast<char>(c));
  // The time is renewed even when the buffer is full and the character was dropped.
  if (renewTime) keyTime_ = tick;
  step.find = !buffer_.empty();
}

bool CTypeAhead::IsSearchChar(unsigned char c) {
  if (c >= '0' && c <= '9') return true;
  if (c != 0 && std::strchr("#&(),-./", c)) return true;
  // A letter is a byte with another case form; plus the two without one.
  return FoldCase1252(c) != ToUpper1252(c) || c == 0xDF || c == 0xB5;
}
