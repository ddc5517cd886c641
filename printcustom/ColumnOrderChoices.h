#pragma once

// What each of the spreadsheet's ten column lists offers: "<NONE>" (no
// column) and "<CURRENT>" (the book's own column) on top, then the long
// captions of the address fields a spreadsheet column can show, sorted. A
// list keeps the text it shows; the column's field is found again by that
// text, letter case ignored.

#include <cstdint>
#include <string>
#include <vector>

class CKelvorDocData;

struct ColumnChoice {
  std::string text;  // Windows-1252
  int32_t field = 0;
  bool operator==(const ColumnChoice&) const = default;
};

class ColumnOrderChoices {
 public:
  static constexpr const char* kNoneText = "<NONE>";
  static constexpr const char* kCurrentText = "<CURRENT>";

  // The entries with the book's captions; a field without a caption, or with
  // an empty one, is left out. Without a book only the two special entries.
  explicit ColumnOrderChoices(const CKelvorDocData* book);

  // The fields offered, in id order.
  static std::vector<int> OfferedFields();

  const std::vector<ColumnChoice>& Entries() const { return entries_; }
  // The entry a list shows for a column's field; -1 for a field it does not
  // offer.
  int IndexOf(int32_t field) const;
  // The field of the first entry whose text equals text (letter case
  // ignored); the book's own column when none does.
  int32_t FieldOf(const std::string& text) const;

 private:
  std::vector<ColumnChoice> entries_;
};
