#include "browser/KelvorViewImport.h"

#include <wx/wupdlock.h>

#include "browser/KelvorView.h"
#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABTrackerList.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"

CKelvorViewImport::CKelvorViewImport(CKelvorView& view) : view_(view) {}

CKelvorViewImport::~CKelvorViewImport() = default;

bool CKelvorViewImport::EndInPlaceEdit() { return view_.EndInPlaceEdit(); }

void CKelvorViewImport::BeginRows() {
  frozen_ = std::make_unique<wxWindowUpdateLocker>(view_.GetListPanes().GetActiveList());
  view_.GetListPanes().HoldRows();
}

bool CKelvorViewImport::AddRows(const AddrRec& rec, const CardMarksRec* marks) {
  return view_.GetListPanes().AddRecordRows(rec, marks) >= 0;
}

// Each list finds its own row of a record.
void CKelvorViewImport::DropRows(const std::vector<int32_t>& ids) {
  CABListPanes& panes = view_.GetListPanes();
  for (const int32_t id : ids) panes.DeleteRecordRows(id);
}

void CKelvorViewImport::EndRows() {
  CABListPanes& panes = view_.GetListPanes();
  panes.ReleaseRows();
  CABAddressList* list = panes.GetActiveList();
  list->SetSel(-1, false);
  if (list->GetCount() > 0) {
    list->SetSel(0, true);
    list->SetCaretIndex(0);
    if (auto* book = dynamic_cast<CKelvorDoc*>(view_.GetDocument()); book && book->GetDatabase())
      book->GetDatabase()->SetRemembered(list->GetItemData(0));
  }
  frozen_.reset();
  list->Refresh();
  if (list->GetCount() > 0) panes.UpdateHorizontalExtent();
  view_.RememberCurrentRecord(true);
}

void CKelvorViewImport::UpdateStatus() {
  view_.UpdateStatusPanes();
  view_.UpdateGroupStatusPane();
}
