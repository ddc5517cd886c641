/*
 * Keeps the pairs sorted and unique by first text, using the search of the single lists with only
 * the first text as key.
 */
#include "entry/lists/SmartEntryPairList.h"

#include "entry/lists/SmartEntryList.h"

int CSmartEntryPairList::InsertSorted(const std::string& first, const std::string& second) {
  // The size is tested before the search, so a full list refuses even a replacement.
  if (first.empty() || GetSize() >= kMaxPairs) return 0;
  const SortedPlace place =
      FindSortedPlace(GetSize(), [this](int i) -> const std::string& { return GetAt(i).first; }, first);
  CSmartEntryPair pair{first, second};
  if (place.found)
    pairs_[static_cast<size_t>(place.index)] = std::move(pair);
  else
    pairs_.insert(pairs_.begin() + place.index, std::move(pair));
  return 0;
}

int CSmartEntryPairList::Add(const std::string& first, const std::string& second) {
  if (first.empty()) return 0;
  // If the text matches a remaining pair, that pair is replaced and 250 pairs become 249.
  if (GetSize() >= kMaxPairs) pairs_.pop_back();
  return InsertSorted(first, second);
}
