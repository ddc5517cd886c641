#pragma once

#include <cstdint>
#include <string>

class CKelvorDocData;

// The rows a Find searches: a list whose rows carry record ids, read in
// list order. A placeholder row carries kNoRecord.
class FindSource {
 public:
  static constexpr int32_t kNoRecord = -1;

  virtual ~FindSource() = default;
  virtual int GetCount() const = 0;
  virtual int32_t GetItemData(int row) const = 0;

  // The first row from start onwards (forward to the last row, or backward
  // to row 0) whose record holds every word of text (the book's record
  // search, neither whole words nor letter case); -1 when start is outside
  // the list, when none matches, or when a placeholder row comes first.
  int FindMatch(CKelvorDocData& document, const std::string& text, int start, bool forward) const;
};
