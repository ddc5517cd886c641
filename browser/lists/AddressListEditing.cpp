// The address list's side of in-place row editing: the editor's timer, F2,
// the rows it adds and finds, and the open row's record for painting.
#include "browser/lists/ABListEditor.h"
#include "browser/lists/AddressList.h"
#include "core/services/ABUtility.h"

void CABAddressList::BindEditing() {
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { editor_->OnTimer(); }, CABListEditor::kStartTimerId);
}

void CABAddressList::InitEditor(CABColumnHeader* header) { editor_->Init(header, sources_); }

void CABAddressList::RepaintEditedRow() {
  if (editor_->IsEditing()) RefreshRow(rows_.Caret());
}

void CABAddressList::OnColumnResized(int column) { editor_->OnColumnResized(column); }

int CABAddressList::InsertPlaceholderAt(int row) {
  const int index = rows_.InsertPlaceholderAt(row);
  SyncVirtualSize();
  Refresh();
  return index;
}

int CABAddressList::FindRowOfId(int32_t id) const { return rows_.IndexOfId(id); }

bool CABAddressList::LoadEditedRow(int row) {
  if (!editor_->IsEditing() || row != editor_->GetEditRow()) return false;
  CABUtility::CopyRecordParts(rowRecord_.get(), &editor_->GetWorkingRecord());
  *rowMarks_ = editor_->GetWorkingMarks();
  return true;
}

// The row: with no selection the top row, with one the selected row, with
// several the caret row; it becomes the only selected row.
void CABAddressList::StartEditing() {
  if (editor_->IsEditing() || GetCount() == 0) return;
  int row = rows_.Caret();
  if (GetSelCount() == 0) row = GetTopIndex();
  if (GetSelCount() == 1) row = GetCurSel();
  if (!rows_.IsRow(row)) row = GetTopIndex();
  if (GetSelCount() != 1) SelectRow(row);
  editor_->BeginEdit(row, ColumnAtPoint(0, 0));
}
