#pragma once

// The type-ahead of an address list, free of windows: the characters typed
// in quick succession, from which the list finds the first row that begins
// with them.

#include <cstdint>
#include <string>

class CTypeAhead {
 public:
  // A pause longer than this (milliseconds) starts a new search.
  static constexpr int64_t kPauseMs = 2000;
  // The buffer holds at most this many typed characters.
  static constexpr size_t kMaxChars = 29;

  // What the list does after a key.
  struct Step {
    bool handled = false;   // false: the key is not type-ahead
    bool firstRow = false;  // first select row 0 alone (and show it at the top)
    bool find = false;      // then make the first row beginning with Buffer() the only selected, top row
  };

  // Takes one typed Windows-1252 character (8 Backspace, 27 Esc) at tick ms.
  Step Key(unsigned char c, int64_t tick);
  const std::string& Buffer() const { return buffer_; }

 private:
  static bool IsSearchChar(unsigned char c);
  // Appends c; a pause first empties the buffer and asks for row 0.
  void Append(unsigned char c, int64_t tick, bool renewTime, Step& step);

  std::string buffer_;
  int64_t keyTime_ = -1;
};
