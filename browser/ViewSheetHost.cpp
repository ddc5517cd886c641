/*
 * Serves the add/edit sheet by passing record saves on to the book's view and by moving through
 * the view's active list. Stepping to a neighbour moves the database, the list caret and the view
 * together, then fills the sheet's own record and marks.
 */
#include "browser/ViewSheetHost.h"

#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"

bool CViewSheetHost::SaveNewRecord(AddrRec& rec, CardMarksRec* marks) { return view_.SaveNewRecord(rec, marks); }

bool CViewSheetHost::SaveEditedRecord(AddrRec& rec, CardMarksRec* marks) {
  return view_.SaveEditedRecord(rec, marks);
}

bool CViewSheetHost::IsFirstRow() {
  const CABAddressList* list = view_.GetListPanes().GetActiveList();
  // A caret of -1 (no row) counts as the first row too, so there is no step back from it.
  return !list || list->GetCaretIndex() <= 0;
}

bool CViewSheetHost::IsLastRow() {
  const CABAddressList* list = view_.GetListPanes().GetActiveList();
  return !list || list->GetCaretIndex() < 0 || list->GetCaretIndex() >= list->GetCount() - 1;
}

bool CViewSheetHost::LoadNeighbourRecord(bool next, AddrRec& rec, CardMarksRec& marks) {
  CABAddressList* list = view_.GetListPanes().GetActiveList();
  CABDatabase* db = GetDatabase();
  if (!list || !db || (next ? IsLastRow() : IsFirstRow())) return false;
  const int row = list->GetCaretIndex() + (next ? 1 : -1);
  const int32_t id = list->GetItemData(row);
  // The database moves first: if the record can't be reached, the list keeps its selection.
  if (!db->GotoRecord(id)) return false;
  list->SelectRow(row);
  view_.ScrollRowIntoView(row);
  CABUtility::CopyRecordParts(&rec, db->GetCurrent());
  // Without stored marks, blank ones are copied over, so the previous record's marks don't linger.
  if (!db->LoadCardMarksInto(id, &marks)) {
    db->BlankCardMarks();
    CABDatabase::CopyCardMarks(&marks, db->GetCardMarks());
  }
  return true;
}

CABDatabase* CViewSheetHost::GetDatabase() {
  auto* book = dynamic_cast<CKelvorDoc*>(view_.GetDocument());
  return book ? book->GetDatabase() : nullptr;
}

std::vector<int32_t> CViewSheetHost::GetListedRecordIds() { return view_.GetListedRecordIds(); }
