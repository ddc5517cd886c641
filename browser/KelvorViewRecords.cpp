// The view's storing and deleting of records edited in its lists.
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <cstring>
#include <vector>

#include "browser/ABListEditor.h"
#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/ReminderPush.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABRecordTransfer.h"
#include "core/store/ABUndoDatabase.h"
#include "resources/StringIds.h"

namespace {

// The longest name a delete question shows.
constexpr size_t kLongestQuestionName = 100;
// The undo book is walked in the order of this index.
constexpr int kUndoWalkIndex = 1;

bool MarksDiffer(const CardMarksRec& a, const CardMarksRec& b) { return std::memcmp(&a, &b, sizeof(CardMarksRec)) != 0; }

}  // namespace

void CKelvorView::SelectStoredRow(int row, int32_t id) {
  CABAddressList* list = panes_.GetActiveList();
  list->SelectRow(row);
  ScrollRowIntoView(row);
  Book()->GetDatabase()->SetRemembered(id);
  RememberCurrentRecord(true);
}

// Tells the reminder program of the address's dates when either reminder
// option is on.
void CKelvorView::SyncRecordEvents(const AddrRec& rec) {
  ReminderPush* push = ReminderPush::Installed();
  const ProgramOptions* options = services_.options;
  if (push && options && (options->remindBirthdays || options->remindAnniversaries)) push->SyncRecordEvents(*this, rec);
}

bool CKelvorView::SaveNewRecord(AddrRec& rec, CardMarksRec* marks) {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  if (!db) return false;
  if (db->GetRecordCount() >= kMaxBookRecords) {
    theUtility.MessageBoxId(kMsgBookFull, wxOK | wxICON_EXCLAMATION, kMsgBookFull);
    return false;
  }
  const bool marksChanged = marks && MarksDiffer(*marks, *db->GetCardMarks());
  CABUtility::CopyRecordParts(db->GetCurrent(), &rec);
  CABUtility::StampToday(db->GetCurrent());
  if (marksChanged) CABDatabase::CopyCardMarks(db->GetCardMarks(), marks);
  if (!db->AddRecord()) {
    theUtility.MessageBoxFailed();
    return false;
  }
  if (marksChanged) db->InsertCardMarks();
  // The buffer takes the ids the book gave, so that a later store of the
  // same buffer updates this record.
  const int32_t id = db->GetCurrent()->id;
  rec.id = id;
  rec.cardMarksId = db->GetCurrent()->cardMarksId;
  const int row = panes_.AddRecordRows(*db->GetCurrent(), db->GetCardMarks());
  SyncRecordEvents(*db->GetCurrent());
  if (!book->GetData().PassesGroupFilter(db->GetCurrent()))
    theUtility.MessageBoxId(kMsgNotInShownGroups, wxOK, kMsgNotInShownGroups);
  else if (row >= 0)
    SelectStoredRow(row, id);
  return true;
}

// Every confirmed edit rewrites the record with a fresh date; its rows are
// made again at their places in the order.
bool CKelvorView::SaveEditedRecord(AddrRec& rec, CardMarksRec* marks) {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  if (!db) return false;
  if (!db->GotoRecord(rec.id)) {
    theUtility.MessageBoxFailed();
    return false;
  }
  CABUtility::TrimRecordFields(&rec);
  if (marks) {
    AddrRec& current = *db->GetCurrent();
    if (current.cardMarksId != -1 && !db->LoadCardMarks(rec.id) && current.cardMarksId == 0) current.cardMarksId = -1;
    if (current.cardMarksId != -1) {
      if (MarksDiffer(*marks, *db->GetCardMarks())) {
        CABDatabase::CopyCardMarks(db->GetCardMarks(), marks);
        db->UpdateCardMarks();
      }
    } else {
      db->BlankCardMarks();
      if (MarksDiffer(*marks, *db->GetCardMarks())) {
        CABDatabase::CopyCardMarks(db->GetCardMarks(), marks);
        db->InsertCardMarks();
        rec.cardMarksId = current.cardMarksId;
      }
    }
  }
  CABUtility::StampToday(&rec);
  CABUtility::CopyRecordParts(db->GetCurrent(), &rec);
  SyncRecordEvents(rec);
  if (!db->UpdateRecord()) {
    theUtility.MessageBoxFailed();
    return false;
  }
  const int32_t id = rec.id;
  CABAddressList* list = panes_.GetActiveList();
  if (const int old = list->FindRowOfId(id); old >= 0) panes_.DeleteRow(old);
  if (!book->GetData().PassesGroupFilter(&rec)) {
    theUtility.MessageBoxId(kMsgNotInShownGroups, wxOK, kMsgNotInShownGroups);
    return true;
  }
  db->GotoRecord(id);
  const int row = panes_.AddRecordRows(*db->GetCurrent(), db->GetCardMarks());
  if (row >= 0) SelectStoredRow(row, id);
  return true;
}

bool CKelvorView::DeleteSelected(bool confirm) {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  CABAddressList* list = panes_.GetActiveList();
  if (!db || !list) return false;
  const std::vector<int> rows = list->GetSelItems();
  if (rows.empty()) return true;
  if (confirm) {
    std::string subject;
    if (rows.size() > 1 || list->GetItemData(rows.back()) == kPlaceholderRowId) {
      theUtility.LoadText(kStrAllSelected, subject);
    } else if (!db->GotoRecord(list->GetItemData(rows.back())) ||
               !book->GetData().GetFieldText(kFieldNameOrOrganization, subject, false, false, false)) {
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
  CABUndoDatabase undo;
  const bool undoOpen = undo.Begin(book->GetBookPath()) && undo.OpenOrCreate();
  bool failed = false;
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const int32_t id = list->GetItemData(*row);
    if (id == kPlaceholderRowId) {
      panes_.DeleteRow(*row);
      continue;
    }
    if (!db->GotoRecord(id)) continue;
    // An address the undo book could not take whole stays in the book.
    if ((undoOpen && !ABRecordTransfer::AddCurrentWithMarks(*db, undo)) || !db->DeleteRecord()) {
      failed = true;
      continue;
    }
    panes_.DeleteRow(*row);
  }
  if (undoOpen) undo.CloseFile();
  SelectAfterDelete();
  RememberCurrentRecord(true);
  if (failed) theUtility.MessageBoxFailed();
  return true;
}

bool CKelvorView::CanAddRecord(bool showMessage) {
  CABDatabase* db = Book() ? Book()->GetDatabase() : nullptr;
  if (db && db->GetRecordCount() < kMaxBookRecords) return true;
  if (showMessage) theUtility.MessageBoxId(kMsgBookFull, wxOK | wxICON_EXCLAMATION, kMsgBookFull);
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

// Undo gives back the addresses of the last delete. Each one given back
// leaves the undo book at once, so an Undo cut short (by the record limit or
// a failure) never gives the same address twice.
void CKelvorView::UndoDelete() {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  CABUndoDatabase undo;
  if (!db || !undo.Begin(book->GetBookPath()) || !undo.Open()) {
    theUtility.MessageBoxFailed();
    return;
  }
  CABAddressList* list = panes_.GetActiveList();
  bool failed = false, first = true;
  {
    wxWindowUpdateLocker frozen(list);
    wxBusyCursor wait;
    bool more = undo.FirstIn(kUndoWalkIndex, undo.GetCurrent()) && (undo.GetCurrent()->kind == 1 || undo.NextAddress());
    while (more && !failed && CanAddRecord(true)) {
      if (!ABRecordTransfer::AddCurrentWithMarks(undo, *db) || !undo.DeleteRecord()) {
        failed = true;
        break;
      }
      if (book->GetData().PassesGroupFilter(db->GetCurrent())) {
        const int row = panes_.AddRecordRows(*db->GetCurrent(), db->GetCardMarks());
        if (row < 0) {
          failed = true;
          break;
        }
        if (first) list->SetSel(-1, false);
        first = false;
        list->SetSel(row, true);
      }
      more = undo.FirstIn(kUndoWalkIndex, undo.GetCurrent()) && (undo.GetCurrent()->kind == 1 || undo.NextAddress());
    }
    undo.CloseFile();
    if (!more && !failed) CABUndoDatabase::DeleteUndoFile(book->GetBookPath());
  }
  if (failed) theUtility.MessageBoxFailed();
  if (list->GetCount() > 0) list->SetCaretIndex(0);
  db->SetRemembered(db->GetCurrent()->id);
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
