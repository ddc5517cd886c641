#pragma once

#include <string>
#include <vector>

// The texts a Find was last chosen with, kept in the profile section
// "Search List": "1" (newest) to "6" (oldest) and "Last", the last text.
// Texts are as the profile holds them (UTF-8).
class SearchHistory {
 public:
  static constexpr const char* kSection = "Search List";
  static constexpr const char* kLastKey = "Last";
  static constexpr size_t kEntries = 6;
  // The longest text a Find takes; a longer entry is never taken as equal.
  static constexpr size_t kLongestText = 79;

  // The non-empty entries "1" to "6", newest first.
  static std::vector<std::string> Load();
  // Puts text first: an equal entry (letter case ignored) leaves its place,
  // else the oldest of six goes; text becomes "Last" and "1", the others
  // follow as "2" to "6". An empty text changes nothing.
  static void Save(const std::string& text);

 private:
  static std::string Key(size_t entry);
  static bool SameText(const std::string& a, const std::string& b);
};
