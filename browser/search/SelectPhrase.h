#pragma once

#include <string>

// The phrase match of Select: the text, between blanks, must stand in the
// field's text between blanks, letter case ignored. So "Ann" matches
// "Ann Lee" and "Mary Ann" but neither "Anne" nor "Lee, Ann" for "Lee" (the
// comma is not a blank).
class SelectPhrase {
 public:
  // The needle is bounded to this many characters, its blanks included.
  static constexpr size_t kLongestNeedle = 42;

  explicit SelectPhrase(const std::string& text);
  bool Matches(const std::string& fieldText) const;

 private:
  static std::string Upper(const std::string& text);

  std::string needle_;
};
