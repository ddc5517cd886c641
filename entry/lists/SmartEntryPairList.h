#pragma once

#include <string>
#include <vector>

// A city and its state or province.
struct CSmartEntryPair {
  std::string first;
  std::string second;
};

// The city/state list of a book: pairs in ascending order by their first
// texts (case-insensitive comparison), first texts unique and non-empty, at
// most kMaxPairs pairs.
class CSmartEntryPairList {
 public:
  static constexpr int kMaxPairs = 250;

  int GetSize() const { return static_cast<int>(pairs_.size()); }
  const CSmartEntryPair& GetAt(int index) const { return pairs_[static_cast<size_t>(index)]; }

  // Inserts the pair at its sorted place, or replaces the pair with an equal
  // first text (the city then keeps the letter case given here). An empty
  // first text or a full list changes nothing. Returns 0.
  int InsertSorted(const std::string& first, const std::string& second);

  // As InsertSorted, but a full list first gives up its last pair. Returns 0.
  int Add(const std::string& first, const std::string& second);

  void RemoveAll() { pairs_.clear(); }

 private:
  std::vector<CSmartEntryPair> pairs_;
};
