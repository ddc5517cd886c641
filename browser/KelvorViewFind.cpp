// The view's Find, Find Next, Select and Search and Replace commands.

#include <wx/utils.h>

#include "browser/KelvorView.h"
#include "browser/lists/AddressList.h"
#include "browser/find/DlgFind.h"
#include "browser/find/DlgSearchReplace.h"
#include "browser/find/DlgSelect.h"
#include "browser/search/FindSource.h"
#include "browser/search/SelectPhrase.h"
#include "core/document/KelvorDoc.h"
#include "core/record/CommandIds.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/UserPrompts.h"
#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"

namespace {

// The active list's rows as a Find reads them.
class ListFindSource : public FindSource {
 public:
  explicit ListFindSource(const CABAddressList& list) : list_(list) {}
  int GetCount() const override { return list_.GetCount(); }
  int32_t GetItemData(int row) const override { return list_.GetItemData(row); }

 private:
  const CABAddressList& list_;
};

// Redrawing of a window off for the object's lifetime.
class FrozenWindow {
 public:
  explicit FrozenWindow(wxWindow& window) : window_(window) { window_.Freeze(); }
  ~FrozenWindow() { window_.Thaw(); }
  FrozenWindow(const FrozenWindow&) = delete;
  FrozenWindow& operator=(const FrozenWindow&) = delete;

 private:
  wxWindow& window_;
};

}  // namespace

void CKelvorView::BindFindCommands() {
  commands_.SetHandler(kCmdFind, [this] { FindAddress(); });
  commands_.SetHandler(kCmdFindNext, [this] { FindNext(wxGetKeyState(WXK_SHIFT)); });
  commands_.SetHandler(kCmdSelect, [this] { SelectMatching(); });
  commands_.SetHandler(kCmdSearchReplace, [this] { SearchAndReplace(); });
}

// The chosen address's row becomes the one selected row and the caret (the
// current record follows); the text is kept for Find Next even when the
// address is no longer listed.
void CKelvorView::FindAddress() {
  CKelvorDoc* book = Book();
  CABAddressList* list = panes_.GetActiveList();
  if (!book || !list || !EndInPlaceEdit()) return;
  ListFindSource source(*list);
  CDlgFind dialog(GetFrame());
  dialog.SetSearchTarget(&source, &book->GetData());
  if (dialog.ShowModal() != wxID_OK) return;
  if (const int row = list->FindRowOfId(dialog.GetChosenRecord()); row >= 0) {
    list->SelectRow(row);
    ScrollRowIntoView(row);
  }
  RememberFindText(dialog.GetSearchText());
}

// The next row below (or above) the caret whose record holds the Find text
// becomes the selected row and the caret, so that the next F3 goes on from
// it.
int CKelvorView::FindNext(bool upward) {
  // The open row is left as a move to another row leaves it, and its text
  // is searched as stored.
  if (!EndInPlaceEdit()) return -1;
  CKelvorDoc* book = Book();
  CABAddressList* list = panes_.GetActiveList();
  const int caret = list ? list->GetCaretIndex() : -1;
  const int start = caret < 0 ? 0 : caret + (upward ? -1 : 1);
  int row = -1;
  if (book && list && findTextValid_ && start >= 0 && start < list->GetCount()) {
    ListFindSource source(*list);
    CDlgFind finder(GetFrame());
    finder.SetSearchTarget(&source, &book->GetData());
    row = finder.FindInList(findText_, start, !upward);
  }
  if (row < 0) {
    wxBell();
    return -1;
  }
  list->SelectRow(row);
  ScrollRowIntoView(row);
  return row;
}

void CKelvorView::SelectMatching() {
  CKelvorDoc* book = Book();
  if (!book) {
    theUtility.MessageBoxFailed();
    return;
  }
  if (!EndInPlaceEdit()) return;
  CDlgSelect dialog(GetFrame());
  dialog.SetSettings(&selectSettings_);
  dialog.SetDocument(&book->GetData());
  while (dialog.ShowModal() == wxID_OK) {
    const GroupFilter& filter = book->GetData().GetGroupFilter();
    if (selectSettings_.scope == SelectSettings::kAllAddresses && !(filter.showAll && filter.showUngrouped))
      commands_.Run(kCmdShowAll, CommandState());
    if (SelectRowsHolding()) break;
    theUtility.MessageBoxId(kMsgSelectNoMatch, wxOK | wxICON_INFORMATION, kHelpSelect);
    if (CABAddressList* list = panes_.GetActiveList(); list && list->GetCount() > 0) list->SelectRow(0);
  }
  UpdateStatusPanes();
}

bool CKelvorView::SelectRowsHolding() {
  CABAddressList* list = panes_.GetActiveList();
  CKelvorDoc* book = Book();
  if (!list || !book) return false;
  CABDatabase* db = book->GetDatabase();
  const SelectPhrase phrase(selectSettings_.text);
  int first = -1;
  {
    FrozenWindow frozen(*list);
    list->SetSel(-1, false);
    for (int row = 0; row < list->GetCount(); ++row) {
      std::string text;
      if (!db->GotoRecord(list->GetItemData(row)) ||
          !book->GetData().GetFieldText(selectSettings_.fieldId, text, false, false, false) ||
          !phrase.Matches(text))
        continue;
      list->SetSel(row, true);
      if (first < 0) first = row;
    }
  }
  if (first < 0) return false;
  list->SetCaretIndex(first);
  list->Refresh();
  return true;
}

// The records the pass changes are drawn again as the book announces them.
void CKelvorView::SearchAndReplace() {
  CKelvorDoc* book = Book();
  if (!book || !EndInPlaceEdit()) return;
  CDlgSearchReplace dialog(GetFrame(), book->GetData());
  dialog.ShowModal();
}
