// The view's storing and deleting of records: the edits themselves are the
// book's record edits (CBookEdits); the view keeps its lists in step and
// says what went wrong.
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <memory>
#include <vector>

#include "browser/lists/ABListEditor.h"
#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABUndoDatabase.h"
#include "resources/StringIds.h"

namespace {

// The longest name a delete question shows.
constexpr size_t kLongestQuestionName = 100;

}  // namespace

bool CKelvorView::Written(EditResult result) {
  switch (result) {
    case EditResult::kDone:
      return true;
    case EditResult::kBookFull:
      theUtility.MessageBoxId(kMsgBookFull, wxOK | wxICON_EXCLAMATION, kMsgBookFull);
      return false;
    case EditResult::kNotFound:
    case EditResult::kFailed:
      break;
  }
  theUtility.MessageBoxFailed();
  return false;
}

CABDatabase* CKelvorView::Database() const {
  CKelvorDoc* book = Book();
  return book ? book->GetDatabase() : nullptr;
}

void CKelvorView::SelectStoredRow(int row, int32_t id) {
  CABAddressList* list = panes_.GetActiveList();
  list->SelectRow(row);
  ScrollRowIntoView(row);
  Book()->GetDatabase()->SetRemembered(id);
  RememberCurrentRecord(true);
}

// The stored address's rows, as the lists' filters allow, with its stored
// card marks: the active list's row, else -1 or -2.
int CKelvorView::AddStoredRows(int32_t id) {
  CABDatabase* db = Database();
  const auto buffer = std::make_unique<AddrRecBuffer>();
  CardMarksRec marks{};
  if (!db->LoadRecordInto(id, &buffer->rec)) return -1;
  db->LoadCardMarksInto(id, &marks);  // blank when the address has none
  return panes_.AddRecordRows(buffer->rec, &marks);
}

// The stored address's row (the lists made it as the book announced the
// edit) selected, or the message that the group filter hides it.
void CKelvorView::ShowStoredAddress(const AddrRec& rec) {
  const int row = panes_.GetActiveList()->FindRowOfId(rec.id);
  if (!Book()->GetData().PassesGroupFilter(&rec))
    theUtility.MessageBoxId(kMsgNotInShownGroups, wxOK, kMsgNotInShownGroups);
  else if (row >= 0)
    SelectStoredRow(row, rec.id);
}

bool CKelvorView::SaveNewRecord(AddrRec& rec, CardMarksRec* marks) {
  CABDatabase* db = Database();
  if (!db) return false;
  CABUtility::StampToday(&rec);
  // The buffer takes the ids the book gave, so that a later store of the
  // same buffer updates this record.
  if (!Written(CBookEdits(*db).Add(rec, marks))) return false;
  ShowStoredAddress(rec);
  return true;
}

// Every confirmed edit rewrites the record with a fresh date; its rows are
// made again at their places in the order.
bool CKelvorView::SaveEditedRecord(AddrRec& rec, CardMarksRec* marks, bool undoable, const CBookEdits::Merge& merge) {
  CABDatabase* db = Database();
  if (!db) return false;
  const auto complete = [](AddrRec& into) {
    CABUtility::TrimRecordFields(&into);
    CABUtility::StampToday(&into);
  };
  CBookEdits edits(*db);
  EditResult written;
  if (undoable) {
    written = edits.Change(rec, marks, [&merge, &complete](const AddrRec& stored, AddrRec& into) {
      if (merge) merge(stored, into);
      complete(into);
    });
  } else {
    complete(rec);
    written = edits.Update(rec, marks);
  }
  if (!Written(written)) return false;
  ShowStoredAddress(rec);
  return true;
}

bool CKelvorView::DeleteSelected(bool confirm) {
  CKelvorDoc* book = Book();
  CABDatabase* db = Database();
  CABAddressList* list = panes_.GetActiveList();
  if (!db || !list) return false;
  // An open row is stored (or refused) while it is still there: its boxes
  // would stay over whatever row took its place.
  if (!EndInPlaceEdit()) return false;
  const std::vector<int> rows = list->GetSelItems();
  if (rows.empty()) return true;
  if (confirm) {
    std::string subject;
    if (rows.size() > 1 || list->GetItemData(rows.back()) == kPlaceholderRowId) {
      theUtility.LoadText(kStrAllSelected, subject);
    } else if (!db->GotoRecord(list->GetItemData(rows.back()))) {
      // The address could not be read (another program may hold the book):
      // the user is told why nothing was deleted.
      db->ShowLastError();
      return false;
    } else if (!book->GetData().GetFieldText(kFieldNameOrOrganization, subject, false, false, false)) {
      return false;
    }
    std::string question, mark;
    theUtility.LoadText(kStrDeleteQuestion, question);
    theUtility.LoadText(kStrQuestionMark, mark);
    wxBell();
    if (theUtility.MessageBoxText(question + " " + subject.substr(0, kLongestQuestionName) + mark, wxYES_NO, -1) != wxYES)
      return false;
  }
  wxBusyCursor wait;
  if (list->GetCount() == static_cast<int>(rows.size())) panes_.UpdateHorizontalExtent();
  // Placeholder rows only leave the list.
  std::vector<int32_t> ids;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (const int32_t id = list->GetItemData(*row); id != kPlaceholderRowId)
      ids.push_back(id);
    else
      panes_.DeleteRow(*row);
  }
  // The lists drop the deleted rows as the book announces the deletion.
  const EditOutcome deleted = CBookEdits(*db).Delete(ids);
  SelectAfterDelete();
  RememberCurrentRecord(true);
  Written(deleted.result);
  return true;
}

bool CKelvorView::CanAddRecord(bool showMessage) {
  CABDatabase* db = Database();
  if (db && db->GetRecordCount() < kMaxBookRecords) return true;
  if (showMessage) Written(EditResult::kBookFull);
  return false;
}

// The caret row stays selected (its record remembered); without one, row 0.
void CKelvorView::SelectAfterDelete() {
  CABAddressList* list = panes_.GetActiveList();
  const int caret = list->GetCaretIndex();
  if (caret < 0) {
    if (list->GetCount() > 0) list->SelectRow(0);
    return;
  }
  list->SelectRow(caret);
  if (const int32_t id = list->GetItemData(caret); id != kPlaceholderRowId) Book()->GetDatabase()->SetRemembered(id);
}

CKelvorView::AddedRows CKelvorView::SelectAddedRows(const std::vector<int32_t>& ids) {
  CABAddressList* list = panes_.GetActiveList();
  AddedRows shown;
  for (int32_t id : ids) {
    const int row = list->FindRowOfId(id);
    if (row < 0) {
      shown.allShown = false;
      continue;
    }
    if (shown.lowest < 0) list->SetSel(-1, false);
    list->SetSel(row, true);
    if (shown.lowest < 0 || row < shown.lowest) shown.lowest = row;
  }
  return shown;
}

// Undo gives back the addresses of the last delete, or the address a list
// changed last as it was (its rows are made again); those the group filter
// shows are selected. An open row
// is stored first, so that nothing goes on from a copy older than the book.
void CKelvorView::UndoLastEdit() {
  CABDatabase* db = Database();
  if (!db) {
    theUtility.MessageBoxFailed();
    return;
  }
  if (!EndInPlaceEdit()) return;
  CABAddressList* list = panes_.GetActiveList();
  EditOutcome restored;
  AddedRows shown;
  {
    wxWindowUpdateLocker frozen(list);
    wxBusyCursor wait;
    restored = CBookEdits(*db).Undo();
    shown = SelectAddedRows(restored.ids);
  }
  Written(restored.result);
  // The caret goes to row 0, or to the changed address put back.
  if (list->GetCount() > 0) list->SetCaretIndex(restored.putBack && shown.lowest >= 0 ? shown.lowest : 0);
  if (!restored.ids.empty()) db->SetRemembered(restored.ids.back());
  list->Refresh();
  if (list->GetHorizontalExtent() == 0) panes_.UpdateHorizontalExtent();
  UpdateStatusPanes();
  RememberCurrentRecord(false);
}

void CKelvorView::AddIntoList() {
  if (!panes_.IsBrowserActive()) return;
  CABAddressList* list = panes_.GetActiveList();
  if (list->GetEditor().AddIntoList() && list->GetHorizontalExtent() == 0) panes_.UpdateHorizontalExtent();
}
