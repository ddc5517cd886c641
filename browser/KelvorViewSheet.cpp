// The view's Add and Edit commands: the add/edit sheet on a record buffer,
// stored when the sheet ends with OK.
#include "browser/lists/ABBrowserList.h"
#include "browser/KelvorView.h"
#include "browser/ViewSheetHost.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "entry/sheet/CustomLabels.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"

namespace {

// The buffers the sheet works on.
struct SheetBuffers : AddrRecBuffer {
  CardMarksRec marks{};
};

}  // namespace

// Fills the buffers from the caret row's record (edit) or blank (add);
// false when there is nothing to edit or no room to add. The record takes
// the program's custom labels where it has none of its own.
bool CKelvorView::PrepareSheetRecord(bool edit, AddrRec& rec, CardMarksRec& marks) {
  CABDatabase* db = Database();
  if (!db) return false;
  const ProgramOptions* options = services_.options;
  if (edit) {
    const CABAddressList* list = panes_.GetActiveList();
    if (!db->LoadRecordInto(list->GetItemData(list->GetCaretIndex()), &rec)) return false;
    if (options) CustomLabels::Of(*options).StoreOverUnset(rec);
    db->LoadCardMarksInto(rec.id, &marks);  // blank when the address has none
    return true;
  }
  if (!CanAddRecord(true)) return false;
  CBookEdits::BlankAddress(rec, &marks);
  if (options) CustomLabels::Of(*options).StoreInto(rec);
  return true;
}

void CKelvorView::RunAddressSheet(bool edit) {
  if (!EndInPlaceEdit()) return;
  // The notes store their text first: the sheet edits the stored note.
  if (edit) ReturnToRememberedRecord();
  // Without an address at the caret, Edit adds one.
  const CABAddressList* list = panes_.GetActiveList();
  const int caret = list ? list->GetCaretIndex() : -1;
  if (caret < 0 || list->GetItemData(caret) == kPlaceholderRowId) edit = false;
  SheetBuffers buffers;
  if (!PrepareSheetRecord(edit, buffers.rec, buffers.marks)) return;
  CViewSheetHost host(*this);
  CDlgAddSheet sheet(edit ? kStrEditAddress : kStrAddAddress, GetFrame(), 0);
  sheet.SetRecord(&buffers.rec, &buffers.marks);
  sheet.SetStore(&host, &Book()->GetSmartEntryLists(), services_.options);
  sheet.SetStoredBefore(edit);
  if (sheet.ShowModal() == wxID_OK && sheet.IsChanged() && CABUtility::RecordHasName(&buffers.rec)) {
    if (sheet.IsStoredBefore())
      SaveEditedRecord(buffers.rec, &buffers.marks);
    else
      SaveNewRecord(buffers.rec, &buffers.marks);
  }
  UpdateStatusPanes();
}
