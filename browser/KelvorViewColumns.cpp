// The view's column commands: the field a column shows (the column menus),
// Remove Column and the Setup Columns sheet.

#include "browser/lists/ABColumnHeader.h"
#include "browser/lists/ABListEditor.h"
#include "browser/KelvorView.h"
#include "browser/KelvorViewWindow.h"
#include "core/document/KelvorDoc.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldTable.h"
#include "entry/columns/ColPropPage.h"
#include "entry/columns/ColPropertySht.h"

namespace {

// Sort keys 1 to 3 may stand for the fields of columns 1 to 3.
constexpr int kSortKeyCount = 3;

}  // namespace

void CKelvorView::BindColumnCommands() {
  for (const FieldInfo& field : theFieldTable)
    if (field.command >= 0) commands_.SetHandler(field.command, [this, id = field.id] { SetColumnField(id); });
  commands_.SetHandler(kCmdRemoveColumn, [this] { RemoveColumn(); });
  commands_.SetHandler(kCmdSetupColumns, [this] { SetupColumns(); });
}

void CKelvorView::ShowColumnMenu(int column) { panes_.ShowColumnMenu(column); }

void CKelvorView::SetColumnField(int fieldId) { SetColumnFieldAt(panes_.GetActiveHeader()->GetMenuColumn(), fieldId); }

void CKelvorView::RemoveColumn() { RemoveColumnAt(panes_.GetActiveHeader()->GetMenuColumn()); }

void CKelvorView::SetColumnFieldAt(int column, int fieldId) {
  CKelvorDoc* book = Book();
  if (!book) return;
  CKelvorDocData& data = book->GetData();
  if (column < 1 || column > data.GetLastColumn() || data.GetColumnField(column) == fieldId) return;
  const CABListEditor& editor = panes_.GetActiveList()->GetEditor();
  if (editor.IsEditing() && editor.GetEditColumn() == column && !EndInPlaceEdit()) return;
  data.SetColumnField(column, fieldId);
  // A sort key that stands for this column's place follows its new field.
  const SortKeys& keys = panes_.GetActiveList()->GetSortKeys();
  const bool positionalKey =
      column <= kSortKeyCount && CKelvorDocData::PositionalColumn(keys[static_cast<size_t>(column - 1)]) == column;
  if (positionalKey) Resort(keys[0], keys[1], keys[2], true);
  panes_.GetActiveList()->InvalidateColumn(column);
  panes_.GetActiveHeader()->InvalidateColumn(column);
}

void CKelvorView::RemoveColumnAt(int column) {
  CKelvorDoc* book = Book();
  if (!book || !EndInPlaceEdit()) return;
  CKelvorDocData& data = book->GetData();
  data.RemoveColumn(column, data.IsBrowserSetActive());
  RefreshActiveList();
  panes_.GetActiveHeader()->Refresh();
}

// After OK the lists show the new sets.
void CKelvorView::SetupColumns() {
  CKelvorDoc* book = Book();
  if (!book || !EndInPlaceEdit() || !CColPropertySht::RunSetupColumns(window_, book->GetData())) return;
  RefreshActiveList();
  panes_.GetActiveHeader()->Refresh();
}
