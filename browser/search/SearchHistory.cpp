/*
 * Keeps a short list of texts in the profile, newest first. Save reads the list through Load,
 * reorders it in memory and writes the slots back in one batch, so nothing is held between calls.
 */
#include "browser/search/SearchHistory.h"

#include <algorithm>

#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"
#include "platform/Profile.h"

std::string SearchHistory::Key(size_t entry) { return std::to_string(entry + 1); }

bool SearchHistory::SameText(const std::string& a, const std::string& b) {
  return CompareNoCase1252(Cp1252::FromUtf8(a).c_str(), Cp1252::FromUtf8(b).c_str()) == 0;
}

std::vector<std::string> SearchHistory::Load() {
  std::vector<std::string> entries;
  for (size_t entry = 0; entry < kEntries; ++entry) {
    std::string text = Profile::Get().GetString(kSection, Key(entry), std::string());
    // Skipping empty slots closes gaps: with only "1" and "3" filled, the next new text pushes
    // them to "2" and "3".
    if (!text.empty()) entries.push_back(text);
  }
  return entries;
}

void SearchHistory::Save(const std::string& text) {
  if (text.empty()) return;
  std::vector<std::string> entries = Load();
  const auto equal = std::find_if(entries.begin(), entries.end(), [&text](const std::string& entry) {
    return Cp1252::FromUtf8(entry).size() <= kLongestText && SameText(entry, text);
  });
  if (equal != entries.end())
    entries.erase(equal);
  else if (entries.size() == kEntries)
    entries.pop_back();
  entries.insert(entries.begin(), text);
  Profile& profile = Profile::Get();
  Profile::Batch batch(profile);
  profile.WriteString(kSection, kLastKey, text);
  // Unused slots are written as empty text, so an entry that moved up leaves no copy in its old
  // slot.
  for (size_t entry = 0; entry < kEntries; ++entry)
    profile.WriteString(kSection, Key(entry), entry < entries.size() ? entries[entry] : std::string());
}
