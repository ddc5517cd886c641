#include "browser/KelvorViewImport.h"

#include <wx/wupdlock.h>

#include <unordered_set>

#include "browser/KelvorView.h"
#include "browser/ABBrowserList.h"
#include "browser/ABTrackerList.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"

CKelvorViewImport::CKelvorViewImport(CKelvorView& view) : view_(view) {}

CKelvorViewImport::~CKelvorViewImport() = default;

bool CKelvorViewImport::EndInPlaceEdit() { return view_.EndInPlaceEdit(); }

void CKelvorViewImport::BeginRows() {
  frozen_ = std::make_unique<wxWindowUpdateLocker>(view_.GetListPanes().GetActiveList());
}

bool CKelvorViewImport::AddRows(const AddrRec& rec, const CardMarksRec* marks) {
  return view_.GetListPanes().AddRecordRows(rec, marks) >= 0;
}

// Each list finds its own row of a record.
void CKelvorViewImport::DropRows(const std::vector<int32_t>& ids) {
  CABListPanes& panes = view_.GetListPanes();
  for (const int32_t id : ids) panes.DeleteRecordRows(id);
}

void CKelvorViewImport::EndRows(const std::vector<int32_t>& ids) {
  CABListPanes& panes = view_.GetListPanes();
  CABAddressList* list = panes.GetActiveList();
  int caret = SelectRowsOf(ids);
  if (caret < 0 && list->GetCount() > 0) {
    caret = 0;
    list->SetSel(caret, true);
  }
  if (caret >= 0) {
    list->SetCaretIndex(caret);
    if (auto* book = dynamic_cast<CKelvorDoc*>(view_.GetDocument()); book && book->GetDatabase())
      book->GetDatabase()->SetRemembered(list->GetItemData(caret));
  }
  frozen_.reset();
  list->Refresh();
  if (list->GetCount() > 0) panes.UpdateHorizontalExtent();
  view_.RememberCurrentRecord(true);
}

int CKelvorViewImport::SelectRowsOf(const std::vector<int32_t>& ids) {
  CABAddressList* list = view_.GetListPanes().GetActiveList();
  const std::unordered_set<int32_t> wanted(ids.begin(), ids.end());
  list->SetSel(-1, false);
  int first = -1;
  for (int row = 0; row < list->GetCount(); ++row) {
    if (!wanted.count(list->GetItemData(row))) continue;
    list->SetSel(row, true);
    if (first < 0) first = row;
  }
  return first;
}

void CKelvorViewImport::UpdateStatus() {
  view_.UpdateStatusPanes();
  view_.UpdateGroupStatusPane();
}
