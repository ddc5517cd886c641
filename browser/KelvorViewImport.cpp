/*
 * Carries a book's view through an import: BeginRows freezes the active list and holds the rows,
 * and EndRows releases them, picks a row and thaws, with frozen_ keeping the lock between the two
 * calls.
 */
#include "browser/KelvorViewImport.h"

#include <wx/wupdlock.h>

#include <algorithm>
#include <unordered_set>

#include "browser/KelvorView.h"
#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABTrackerList.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"

CKelvorViewImport::CKelvorViewImport(CKelvorView& view) : view_(view) {}

// Defaulted here because unique_ptr needs the complete wxWindowUpdateLocker to delete it, and the
// header only declares it.
CKelvorViewImport::~CKelvorViewImport() = default;

bool CKelvorViewImport::EndInPlaceEdit() { return view_.EndInPlaceEdit(); }

void CKelvorViewImport::BeginRows() {
  frozen_ = std::make_unique<wxWindowUpdateLocker>(view_.GetListPanes().GetActiveList());
  view_.GetListPanes().HoldRows();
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
  // Thawed after the rows and selection are set, so that no half-built list is painted.
  frozen_.reset();
  list->Refresh();
  if (list->GetCount() > 0) panes.UpdateHorizontalExtent();
  view_.RememberCurrentRecord(true);
}

// One pass collects the listed ids; with 4 listed, {4, 9} gives false and an empty ids gives true.
bool CKelvorViewImport::ShowsAll(const std::vector<int32_t>& ids) {
  const CABAddressList* list = view_.GetListPanes().GetActiveList();
  std::unordered_set<int32_t> listed;
  for (int row = 0; row < list->GetCount(); ++row) listed.insert(static_cast<int32_t>(list->GetItemData(row)));
  return std::all_of(ids.begin(), ids.end(), [&listed](int32_t id) { return listed.count(id) > 0; });
}

void CKelvorViewImport::UpdateStatus() {
  view_.UpdateStatusPanes();
  view_.UpdateGroupStatusPane();
}
