#pragma once

#include <functional>
#include <string>
#include <vector>

// Where a text belongs among count keys held in ascending order by the
// case-insensitive comparison of texts (CompareNoCase1252), found by binary
// search: the index of a key equal to the text, or the index at which the
// text would be inserted.
struct SortedPlace {
  int index;
  bool found;
};
SortedPlace FindSortedPlace(int count, const std::function<const std::string&(int)>& keyAt, const std::string& text);

// One completing list: Windows-1252 texts in ascending order by the
// case-insensitive comparison, no two equal, at most kMaxEntries entries.
// Empty entries sort before every text and stay at the front; they count
// towards the limit (a book's lists start with 50 of them) and the searches
// skip them.
class CSmartEntryList {
 public:
  static constexpr int kMaxEntries = 250;

  int GetSize() const { return static_cast<int>(entries_.size()); }
  const std::string& GetAt(int index) const { return entries_[static_cast<size_t>(index)]; }

  // Empties the list, leaving emptyCount empty entries at its front.
  void Reset(int emptyCount);

  // Inserts text at its sorted place unless it is empty, already present (in
  // any letter case) or the list is full. Returns 0.
  int InsertSorted(const std::string& text);

  // As InsertSorted, but a full list first gives up its last (greatest)
  // entry, even when text then turns out to be present. Returns 0.
  int Add(const std::string& text);

 private:
  std::vector<std::string> entries_;
};
