/*
 * Holds the binary search shared by the completing lists, and the two ways of putting a text into
 * a sorted list of limited size.
 */
#include "entry/lists/SmartEntryList.h"

#include "core/record/TextCompare.h"

SortedPlace FindSortedPlace(int count, const std::function<const std::string&(int)>& keyAt, const std::string& text) {
  int low = 0;
  int high = count - 1;
  int middle = 0;
  int order = 0;
  while (low <= high) {
    middle = (low + high) / 2;
    order = CompareNoCase1252(keyAt(middle).c_str(), text.c_str());
    if (order == 0) return {middle, true};
    if (order < 0)
      low = middle + 1;
    else
      high = middle - 1;
  }
  // The last key compared decides the side. For "d" among "a", "c", "e" the search ends on "e",
  // which is greater, giving index 2; with no keys it gives 0.
  return {order < 0 ? middle + 1 : middle, false};
}

void CSmartEntryList::Reset(int emptyCount) { entries_.assign(static_cast<size_t>(emptyCount), std::string()); }

int CSmartEntryList::InsertSorted(const std::string& text) {
  if (text.empty() || GetSize() >= kMaxEntries) return 0;
  // The spelled-out reference return type matters: a lambda returning a copy would leave keyAt
  // with a dangling reference.
  const SortedPlace place = FindSortedPlace(GetSize(), [this](int i) -> const std::string& { return GetAt(i); }, text);
  if (!place.found) entries_.insert(entries_.begin() + place.index, text);
  return 0;
}

int CSmartEntryList::Add(const std::string& text) {
  if (text.empty()) return 0;
  // Makes room first, since InsertSorted refuses a full list.
  if (GetSize() >= kMaxEntries) entries_.pop_back();
  return InsertSorted(text);
}
