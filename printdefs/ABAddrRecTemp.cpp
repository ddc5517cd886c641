/*
 * Edits one address template held in memory and moves it to and from its stored record. Storing,
 * measuring, loading and reading the flags run the same Transfer, so the field order is kept in
 * one place. The cell getters and setters go through CellAt, which checks against the full 35 by
 * 15 grid and not against the rows and columns in use. Inserting a row or column takes two calls,
 * one to grow the count and one to shift the cells. Edits reach the store when Put is called,
 * which RevertToDefault also does.
 */
#include "printdefs/ABAddrRecTemp.h"

#include <wx/defs.h>

#include <algorithm>

#include "core/services/ABUtility.h"
#include "resources/StringIds.h"

namespace {

// Transfer is a template and cannot be passed as an argument by itself; this generic lambda can,
// and it fits whichever reader type the base class uses.
const auto kTransferTemplate = [](auto& io, TemplateFields& f, ResourceFlags& flags) {
  CABAddrRecTemp::Transfer(io, f, flags);
};

std::string Cut(const std::string& text) { return text.substr(0, kTemplateTextMax); }

}  // namespace

// The key lists are loaded here because a virtual call made in the base constructor would not yet
// reach this class's key prefixes.
CABAddrRecTemp::CABAddrRecTemp() { LoadKeyLists(); }

size_t CABAddrRecTemp::RecordSize() {
  CABRecordWriter writer;
  Transfer(writer, fields_, Flags());
  return writer.Size();
}

// The size depends on the content, so it is measured on the finished record: a cell takes 12 bytes
// plus up to 63 for each of its two texts, and 525 full cells come to 72,450 bytes.
bool CABAddrRecTemp::Put(const std::string& key) {
  CABRecordWriter writer;
  Transfer(writer, fields_, Flags());
  if (writer.Size() > kRecordBufferSize) {
    // Refused before anything is written, so the stored template stays whole.
    theUtility.MessageBoxId(kStrTemplateTooLarge, wxOK, -1);
    return false;
  }
  if (StoreRecord(key, writer)) return true;
  ShowWriteFailure();
  return false;
}

bool CABAddrRecTemp::Get(const std::string& key) { return ReadRecord(key, fields_, kTransferTemplate); }

// The flags follow the cells, whose number and texts vary, so they have no fixed offset and the
// fields before them must be gone through first. The template held in fields_ is not passed in.
bool CABAddrRecTemp::ReadFlags(const std::string& key, ResourceFlags& flags) {
  return PeekFlags<TemplateFields>(key, flags, kTransferTemplate);
}

bool CABAddrRecTemp::LoadFromBlob(const std::vector<uint8_t>& body) { return ParseRecord(body, fields_, kTransferTemplate); }

// The name, the second reserved value and the trailing text are left as they are.
void CABAddrRecTemp::Reset() {
  ClearCells();
  fields_.reserved1 = 0;
  fields_.option = 0;
  fields_.widths.fill(0);
}

// Get replaces the whole content, so the template's own name is set aside first and put back
// before storing. Without a key at the position the object still takes the default's content, but
// nothing is stored and the result is false.
bool CABAddrRecTemp::RevertToDefault(int position) {
  const std::string name = fields_.name;
  std::string key;
  const bool named = GetKeyAt(position, key);
  Get(GetDefaultKey());
  fields_.name = name;
  return named && Put(key);
}

// The arguments come column first while the storage is indexed row first. Column 14 of row 34 is
// the last valid cell; column 15 or row 35 gives null.
CABTemplateCell* CABAddrRecTemp::CellAt(int column, int row) {
  if (column < 0 || column >= kTemplateMaxColumns || row < 0 || row >= kTemplateMaxRows) return nullptr;
  return &fields_.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

const CABTemplateCell* CABAddrRecTemp::CellAt(int column, int row) const {
  return const_cast<CABAddrRecTemp*>(this)->CellAt(column, row);
}

bool CABAddrRecTemp::GetCell(int column, int row, CABTemplateCell& cell) const {
  const CABTemplateCell* at = CellAt(column, row);
  if (at) cell = *at;
  return at != nullptr;
}

// The texts are cut to 63 characters here because the whole-cell assignment would otherwise bring
// in longer ones.
void CABAddrRecTemp::SetCell(int column, int row, const CABTemplateCell& cell) {
  if (CABTemplateCell* at = CellAt(column, row)) {
    *at = cell;
    at->before = Cut(cell.before);
    at->after = Cut(cell.after);
  }
}

void CABAddrRecTemp::ClearCell(int column, int row) { SetCell(column, row, CABTemplateCell{}); }

void CABAddrRecTemp::SetCellField(int column, int row, int32_t fieldId) {
  if (CABTemplateCell* at = CellAt(column, row)) at->fieldId = fieldId;
}

bool CABAddrRecTemp::GetCellField(int column, int row, int32_t& fieldId) const {
  const CABTemplateCell* at = CellAt(column, row);
  if (at) fieldId = at->fieldId;
  return at != nullptr;
}

void CABAddrRecTemp::SetCellBefore(int column, int row, const std::string& text, int32_t show) {
  if (CABTemplateCell* at = CellAt(column, row)) {
    at->before = Cut(text);
    at->showBefore = show;
  }
}

bool CABAddrRecTemp::GetCellBefore(int column, int row, std::string& text, int32_t& show) const {
  const CABTemplateCell* at = CellAt(column, row);
  if (at) {
    text = at->before;
    show = at->showBefore;
  }
  return at != nullptr;
}

void CABAddrRecTemp::SetCellAfter(int column, int row, const std::string& text, int32_t show) {
  if (CABTemplateCell* at = CellAt(column, row)) {
    at->after = Cut(text);
    at->showAfter = show;
  }
}

bool CABAddrRecTemp::GetCellAfter(int column, int row, std::string& text, int32_t& show) const {
  const CABTemplateCell* at = CellAt(column, row);
  if (at) {
    text = at->after;
    show = at->showAfter;
  }
  return at != nullptr;
}

void CABAddrRecTemp::SetCellBold(int column, int row, int32_t bold) {
  if (CABTemplateCell* at = CellAt(column, row)) at->bold = bold;
}

bool CABAddrRecTemp::GetCellBold(int column, int row, int32_t& bold) const {
  const CABTemplateCell* at = CellAt(column, row);
  if (at) bold = at->bold;
  return at != nullptr;
}

void CABAddrRecTemp::SetColumnWidth(int column, float inches) {
  if (column >= 0 && column < kTemplateMaxColumns) fields_.widths[static_cast<size_t>(column)] = inches;
}

bool CABAddrRecTemp::GetColumnWidth(int column, float& inches) const {
  if (column < 0 || column >= kTemplateMaxColumns) return false;
  inches = fields_.widths[static_cast<size_t>(column)];
  return true;
}

// Lowering the count does not empty the rows beyond it; they keep their cells and show them again
// if the count is raised.
void CABAddrRecTemp::SetRowCount(int32_t rows) { fields_.rows = std::clamp(rows, 0, kTemplateMaxRows); }

// With 30 rows in use, adding 5 gives 35 and is accepted, while adding 6 is refused.
bool CABAddrRecTemp::AddRows(int32_t n) {
  if (n < 0 || fields_.rows + n > kTemplateMaxRows) return false;
  fields_.rows += n;
  return true;
}

bool CABAddrRecTemp::AddColumns(int32_t n) {
  if (n < 0 || fields_.columns + n > kTemplateMaxColumns) return false;
  fields_.columns += n;
  return true;
}

void CABAddrRecTemp::EmptyRow(int row, int lastColumn) {
  for (int c = 0; c <= lastColumn; ++c) ClearCell(c, row);
}

void CABAddrRecTemp::ShiftRowsDown(int position, int lastRow, int lastColumn) {
  if (lastRow < position) return;
  // Runs from the bottom up so that each row is copied before it is overwritten. With position 1
  // and last row 3, row 2 goes to 3 and row 1 to 2, then row 1 is emptied; the old row 3 is lost.
  for (int r = lastRow; r > position; --r)
    for (int c = 0; c <= lastColumn; ++c) {
      CABTemplateCell above;
      if (GetCell(c, r - 1, above)) SetCell(c, r, above);
    }
  EmptyRow(position, lastColumn);
}

// Goes from right to left for the same reason. Cells move but the column widths stay at their
// indexes.
void CABAddrRecTemp::ShiftColumnsRight(int position, int lastRow, int lastColumn) {
  for (int r = 0; r <= lastRow; ++r) {
    for (int c = lastColumn; c > position; --c) {
      CABTemplateCell left;
      if (GetCell(c - 1, r, left)) SetCell(c, r, left);
    }
    ClearCell(position, r);
  }
}

// The position must lie below the row count in both modes, so mode 0 leaves at least one row.
bool CABAddrRecTemp::DeleteRow(int position, int mode) {
  if (position < 0 || fields_.rows - position <= 0) return false;
  if (mode == 1) {
    for (int c = 0; c < fields_.columns; ++c)
      for (int r = position; r + 1 < fields_.rows; ++r) SetCell(c, r, fields_.cells[static_cast<size_t>(r) + 1][static_cast<size_t>(c)]);
    EmptyRow(fields_.rows - 1, fields_.columns - 1);
    fields_.rows -= 1;
  } else {
    // With 5 rows and position 2, rows 4 and 3 are emptied and the count becomes 3.
    for (int n = 0; n < position; ++n) EmptyRow(fields_.rows - 1 - n, fields_.columns - 1);
    fields_.rows -= position;
  }
  return true;
}

bool CABAddrRecTemp::DeleteColumn(int position, int mode) {
  if (position < 0 || fields_.columns - position <= 0) return false;
  const int count = mode == 1 ? 1 : position;
  for (int r = 0; r < fields_.rows; ++r) {
    if (mode == 1)
      for (int c = position; c + 1 < fields_.columns; ++c) SetCell(c, r, fields_.cells[static_cast<size_t>(r)][static_cast<size_t>(c) + 1]);
    // In mode 1 this empties the last column, whose cells were just copied one to the left. With 4
    // columns and position 1, columns 2 and 3 move to 1 and 2, and column 3 is cleared.
    for (int n = 0; n < count; ++n) ClearCell(fields_.columns - 1 - n, r);
  }
  fields_.columns -= count;
  return true;
}

void CABAddrRecTemp::ClearCells() {
  for (CABTemplateRow& row : fields_.cells) row.fill(CABTemplateCell{});
  fields_.rows = 0;
  fields_.columns = 0;
}
