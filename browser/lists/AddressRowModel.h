#pragma once

// The rows of an address list, free of windows: each row is a sort text and
// the record id it stands for, kept in the list's order, together with the
// list's extended selection (selected rows, caret row and range anchor).

#include <cstdint>
#include <string>
#include <vector>

// The item data of a placeholder row (an empty row standing for no record).
constexpr int32_t kPlaceholderRowId = -1;

struct AddressRow {
  std::string text;
  int32_t id = kPlaceholderRowId;
  bool selected = false;
};

class CAddressRowModel {
 public:
  // The order of two sort texts: the program's one comparison of
  // Windows-1252 texts (CompareNoCase1252: letter case ignored, accented
  // letters beside their base letters). True when a sorts before b. Rows of
  // equal texts keep the order they were given or inserted in.
  static bool SortsBefore(const std::string& a, const std::string& b);

  // ---- Rows ------------------------------------------------------------------
  // Takes the rows in any order and sorts them once; no row is selected and
  // there is no caret.
  void Assign(std::vector<AddressRow> rows);
  // Puts the row at its sorted place (after rows of equal text); its index.
  int Insert(AddressRow row);
  // Puts every row at its sorted place in one step, as Insert of each in
  // turn would (the caret and anchor stay on their rows).
  void InsertAll(std::vector<AddressRow> rows);
  // Puts a placeholder row at index (kept within the rows), where it stays
  // whatever the order; its index.
  int InsertPlaceholderAt(int index);
  void RemoveAt(int index);
  // Removes the row of that record; the index it had, or -1 when none.
  int RemoveId(int32_t id);
  // Removes every placeholder row.
  void RemovePlaceholders();
  void Clear();

  int Count() const { return static_cast<int>(rows_.size()); }
  bool IsRow(int index) const { return index >= 0 && index < Count(); }
  const AddressRow& Row(int index) const { return rows_[static_cast<size_t>(index)]; }
  // The record id of a row; kPlaceholderRowId outside the rows.
  int32_t IdAt(int index) const { return IsRow(index) ? Row(index).id : kPlaceholderRowId; }
  // The row of a record id; -1 when none.
  int IndexOfId(int32_t id) const;
  // The first row whose text begins with prefix (letter case ignored); -1
  // when none does.
  int FindPrefix(const std::string& prefix) const;

  // ---- Selection -----------------------------------------------------------------
  bool IsSelected(int index) const { return IsRow(index) && Row(index).selected; }
  // Selects or clears one row, or every row with index -1.
  void SetSelected(int index, bool on);
  int SelectedCount() const;
  std::vector<int> SelectedRows() const;
  // The caret row: -1 when there is none.
  int Caret() const { return caret_; }
  // Moves the caret (and the range anchor) without changing the selection.
  void SetCaret(int index);
  // Clears the selection and selects the row alone; caret and anchor on it.
  void SelectOnly(int index);
  // Selects exactly the rows from the anchor to index; the caret goes there.
  void ExtendTo(int index);
  // Turns the row's selection over; caret and anchor on it.
  void Toggle(int index);

 private:
  int Clamp(int index) const;
  // True when no row sorts before the record row above it (placeholder rows
  // stand where they were put); debug builds check it after every sort and
  // insert.
  bool IsSorted() const;

  std::vector<AddressRow> rows_;
  int caret_ = -1;
  int anchor_ = -1;
};
