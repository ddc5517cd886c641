/*
 * Keeps the rows of a list in text order while its selection, caret and range anchor follow them
 * through changes. Bulk loading sorts rows through precomputed keys; later additions are placed by
 * binary search or merged in one pass. The selected flag travels inside each row, but caret and
 * anchor are plain indexes, so each insertion or removal must shift them along with the rows.
 * Indexes for caret and anchor go through one clamping step, where -1 stands for none.
 */
#include "browser/lists/AddressRowModel.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

#include "core/record/TextCompare.h"

namespace {

bool RowSortsBefore(const AddressRow& a, const AddressRow& b) { return CAddressRowModel::SortsBefore(a.text, b.text); }

// The rows in the order of SortsBefore, equal texts in their given order.
// Each row's sort key is made once; the keys then compare byte by byte.
std::vector<AddressRow> SortedRows(std::vector<AddressRow> rows) {
  std::vector<std::pair<std::string, size_t>> keys(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    // The byte order of these keys must agree with SortsBefore, because the binary search and the
    // merge compare the texts themselves.
    AppendSortKey1252(keys[i].first, rows[i].text.c_str());
    keys[i].second = i;
  }
  // Only the key is compared, so it is the stable sort that leaves equal texts in their given
  // order.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<AddressRow> sorted;
  sorted.reserve(rows.size());
  for (const auto& key : keys) sorted.push_back(std::move(rows[key.second]));
  return sorted;
}

}  // namespace

bool CAddressRowModel::SortsBefore(const std::string& a, const std::string& b) {
  return CompareNoCase1252(a.c_str(), b.c_str()) < 0;
}

bool CAddressRowModel::IsSorted() const {
  const AddressRow* above = nullptr;
  for (const AddressRow& row : rows_) {
    if (row.id == kPlaceholderRowId) continue;
    if (above && RowSortsBefore(row, *above)) return false;
    above = &row;
  }
  return true;
}

void CAddressRowModel::Assign(std::vector<AddressRow> rows) {
  // Rows kept in list order (the list cache's) need no sort.
  rows_ = std::is_sorted(rows.begin(), rows.end(), RowSortsBefore) ? std::move(rows) : SortedRows(std::move(rows));
  // Rows may arrive with the flag set, so it is cleared here.
  for (AddressRow& row : rows_) row.selected = false;
  caret_ = anchor_ = -1;
  assert(IsSorted());
}

int CAddressRowModel::Insert(AddressRow row) {
  const auto at = std::upper_bound(rows_.begin(), rows_.end(), row, RowSortsBefore);
  const int index = static_cast<int>(at - rows_.begin());
  rows_.insert(at, std::move(row));
  // A row put in at or above the caret pushes the caret's row down one: with the caret on 3, an
  // insertion at 3 makes it 4. A caret of -1 is below every index and stays.
  if (caret_ >= index) ++caret_;
  if (anchor_ >= index) ++anchor_;
  assert(IsSorted());
  return index;
}

void CAddressRowModel::InsertAll(std::vector<AddressRow> rows) {
  if (rows.empty()) return;
  rows = SortedRows(std::move(rows));
  // A new row goes before an old one exactly when it sorts before it.
  const auto shifted = [&](int index) {
    if (!IsRow(index)) return index;
    const AddressRow& old = Row(index);
    return index + static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                                  [&old](const AddressRow& row) { return RowSortsBefore(row, old); }));
  };
  // Both shifts are worked out before the merge moves the old rows away. With old rows B and D,
  // the caret on D (1) and new rows A, C and D, two sort before D, so the caret becomes 3.
  caret_ = shifted(caret_);
  anchor_ = shifted(anchor_);
  std::vector<AddressRow> merged;
  merged.reserve(rows_.size() + rows.size());
  // On equal texts the merge takes from the first range, so old rows stay ahead of new ones, as
  // with Insert.
  std::merge(std::make_move_iterator(rows_.begin()), std::make_move_iterator(rows_.end()),
             std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()), std::back_inserter(merged),
             RowSortsBefore);
  rows_ = std::move(merged);
  assert(IsSorted());
}

int CAddressRowModel::InsertPlaceholderAt(int index) {
  index = std::clamp(index, 0, Count());
  rows_.insert(rows_.begin() + index, AddressRow{});
  if (caret_ >= index) ++caret_;
  if (anchor_ >= index) ++anchor_;
  return index;
}

void CAddressRowModel::RemoveAt(int index) {
  if (!IsRow(index)) return;
  rows_.erase(rows_.begin() + index);
  // A caret on the removed row stays at its place (the next row), as far as
  // there are rows.
  if (caret_ > index) --caret_;
  if (anchor_ > index) --anchor_;
  // Removing the last of five rows with the caret on it leaves 4, which becomes 3; an emptied list
  // gives -1.
  caret_ = Clamp(caret_);
  anchor_ = Clamp(anchor_);
}

int CAddressRowModel::RemoveId(int32_t id) {
  const int index = IndexOfId(id);
  // An id that is not found gives -1, which RemoveAt ignores.
  RemoveAt(index);
  return index;
}

void CAddressRowModel::RemovePlaceholders() {
  // Going from the bottom up, a removal moves only rows already visited.
  for (int index = Count() - 1; index >= 0; --index)
    if (Row(index).id == kPlaceholderRowId) RemoveAt(index);
}

void CAddressRowModel::Clear() {
  rows_.clear();
  caret_ = anchor_ = -1;
}

int CAddressRowModel::IndexOfId(int32_t id) const {
  const auto at = std::find_if(rows_.begin(), rows_.end(), [id](const AddressRow& row) { return row.id == id; });
  return at == rows_.end() ? -1 : static_cast<int>(at - rows_.begin());
}

int CAddressRowModel::FindPrefix(const std::string& prefix) const {
  for (int index = 0; index < Count(); ++index)
    if (CompareNoCase1252(Row(index).text.c_str(), prefix.c_str(), prefix.size()) == 0) return index;
  return -1;
}

void CAddressRowModel::SetSelected(int index, bool on) {
  if (index == -1) {
    for (AddressRow& row : rows_) row.selected = on;
  } else if (IsRow(index)) {
    rows_[static_cast<size_t>(index)].selected = on;
  }
}

int CAddressRowModel::SelectedCount() const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(), [](const AddressRow& row) { return row.selected; }));
}

std::vector<int> CAddressRowModel::SelectedRows() const {
  std::vector<int> selected;
  for (int index = 0; index < Count(); ++index)
    if (Row(index).selected) selected.push_back(index);
  return selected;
}

void CAddressRowModel::SetCaret(int index) { caret_ = anchor_ = Clamp(index); }

void CAddressRowModel::SelectOnly(int index) {
  SetSelected(-1, false);
  SetCaret(index);
  SetSelected(caret_, true);
}

// The anchor stays put between calls, so the range pivots on it: with the anchor on 5, extending
// to 8 selects 5 to 8, and then extending to 3 selects 3 to 5 and clears the rest.
void CAddressRowModel::ExtendTo(int index) {
  index = Clamp(index);
  if (index < 0) return;
  if (anchor_ < 0) anchor_ = index;
  const int low = std::min(anchor_, index);
  const int high = std::max(anchor_, index);
  for (int row = 0; row < Count(); ++row) rows_[static_cast<size_t>(row)].selected = row >= low && row <= high;
  caret_ = index;
}

void CAddressRowModel::Toggle(int index) {
  if (!IsRow(index)) return;
  // The other rows keep their selection, and a following ExtendTo starts from this row.
  SetCaret(index);
  rows_[static_cast<size_t>(index)].selected = !Row(index).selected;
}

int CAddressRowModel::Clamp(int index) const {
  if (rows_.empty() || index < 0) return -1;
  return std::min(index, Count() - 1);
}
