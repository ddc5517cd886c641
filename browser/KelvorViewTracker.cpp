// The Card Tracker mode of the main view: entering it on a card list and
// leaving it, renaming and clearing card lists, and marking and unmarking
// the selected rows' cards.

#include <wx/utils.h>

#include <cstring>
#include <new>
#include <vector>

#include "browser/lists/ABBrowserList.h"
#include "browser/KelvorView.h"
#include "browser/KelvorViewWindow.h"
#include "core/document/KelvorDoc.h"
#include "core/record/CardMark.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldTable.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "core/store/ABAddressDatabase.h"
#include "core/ui/frame/MainFrame.h"
#include "entry/cardlists/DlgChangeCardLists.h"
#include "entry/cardlists/DlgClearCardList.h"
#include "entry/cardlists/DlgMarkColumns.h"
#include "entry/cardlists/DlgShowCardList.h"
#include "resources/StringIds.h"

// The entering and leaving commands come in pairs that share one handler. Show Card List also goes
// through ShowCardTracker, so the same code enters the mode and changes to another list while in
// it.
void CKelvorView::BindTrackerCommands() {
  for (int command : {kCmdCardTracker, kCmdShowCardList}) commands_.SetHandler(command, [this] { ShowCardTracker(); });
  for (int command : {kCmdAddressBrowser, kCmdLeaveCardTracker})
    commands_.SetHandler(command, [this] { LeaveCardTracker(); });
  commands_.SetHandler(kCmdRenameCardList, [this] { RenameCardList(); });
  commands_.SetHandler(kCmdClearCardList, [this] { ClearCardList(); });
  commands_.SetHandler(kCmdMarkSelected, [this] { MarkSelected(true); });
  commands_.SetHandler(kCmdUnmarkSelected, [this] { MarkSelected(false); });
}

// ---- Entering and leaving --------------------------------------------------------------------

void CKelvorView::ShowCardTracker() {
  CKelvorDoc* book = Book();
  // EndInPlaceEdit is asked last, so an open edit is ended only when there is an attached book to
  // work on. If it refuses, the mode stays as it is.
  if (!book || !book->IsAttached() || !EndInPlaceEdit()) return;
  CKelvorDocData& data = book->GetData();
  // The filter in force is saved under the set it belongs to before the dialog can choose another
  // list. The card lists are read from the book only when coming from the Address Browser's set.
  if (data.IsBrowserSetActive()) {
    book->GetDatabase()->ReadCardLists();
    data.SaveBrowserFilter();
  } else {
    data.SaveCardListFilter();
  }
  CDlgShowCardList dialog(window_, data);
  if (dialog.ShowModal() != wxID_OK) return;
  cardTracker_ = true;
  // Another card list may pass other records: the list is filled again.
  const bool listChanged = dialog.GetChoice() != data.GetCardList();
  // The comparison above must come before this store: with list 0 in force and 2 chosen it gives
  // true, but afterwards both sides would be 2 and the list would not be filled again.
  data.SetCardList(dialog.GetChoice());

  // The old list and header are hidden while they are still the active ones. The pair made active
  // by SetActiveTracker is shown only after columns, filter and order are set.
  panes_.ShowList(false);
  panes_.ShowHeader(false);
  panes_.SetActiveTracker();
  book->SetBrowserMode(false);
  data.SwitchColumnSet(false);
  data.LoadCardListFilter();
  // The Card Tracker list is sorted as the Address Browser list is.
  const SortKeys keys = panes_.GetBrowserList()->GetSortKeys();
  Resort(keys[0], keys[1], keys[2], listChanged);
  panes_.ShowList(true);
  panes_.ShowHeader(true);
  panes_.UpdateHorizontalExtent();
  Broadcast(kHintRecordChanged);
  window_->ComputeLayout();
  UpdateGroupStatusPane();

  // The book's own title is taken on entry and kept when another list is chosen during the stay,
  // because only leaving empties it. It must be there before ShowTrackerTitle, which builds on it.
  if (savedTitle_.empty()) savedTitle_ = book->GetUserReadableName();
  ShowTrackerTitle();
  FollowModeInMainFrame();
}

// Undoes ShowCardTracker: saves the filter, swaps the panes back, restores title and columns, then
// sets caret and focus. Outside the Card Tracker it does nothing, so a repeated command is
// harmless.
void CKelvorView::LeaveCardTracker() {
  CKelvorDoc* book = Book();
  if (!cardTracker_ || !book || !EndInPlaceEdit()) return;
  cardTracker_ = false;
  CKelvorDocData& data = book->GetData();
  // This has to be asked before SwitchColumnSet below, while the set being left is still the
  // active one.
  if (data.IsBrowserSetActive())
    data.SaveBrowserFilter();
  else
    data.SaveCardListFilter();

  panes_.ShowList(false);
  panes_.ShowHeader(false);
  panes_.SetActiveBrowser();
  book->SetBrowserMode(true);
  SetBookTitle(savedTitle_);
  // Emptied so that the next entry takes the book's title afresh.
  savedTitle_.clear();
  panes_.ShowList(true);
  panes_.ShowHeader(true);
  window_->ComputeLayout();

  data.SwitchColumnSet(true);
  // A read-only book is left unwritten.
  if (CABDatabase* db = book->GetDatabase(); !IsBookReadOnly()) db->WriteCardLists();
  RefreshActiveList();
  Broadcast(kHintRecordChanged);
  UpdateStatusPanes();

  // The Address Browser list keeps its rows; row 0 becomes the caret.
  CABAddressList* list = panes_.GetActiveList();
  list->SetSel(-1, false);
  // An empty list has no row 0 to select and only takes the focus.
  if (list->GetCount() > 0) {
    list->SelectRow(0);
    list->SetTopIndex(0);
  }
  list->SetFocus();
  if (data.IsBrowserSetActive())
    data.RestoreBrowserFilter();
  else
    data.LoadCardListFilter();
  // Comes after the caret is placed, so that the record remembered is the one of the list now
  // active.
  RememberCurrentRecord(true);
  UpdateGroupStatusPane();
  FollowModeInMainFrame();
}

void CKelvorView::SetBookTitle(const wxString& title) {
  if (wxWindow* frame = GetFrame()) frame->SetLabel(title);
}

// A list named Greetings in a book titled Family shows as "Greetings - Family". Callers make sure
// of the book first, as Book() is used here without a test.
void CKelvorView::ShowTrackerTitle() {
  std::string name;
  Book()->GetData().GetCardListName(name);
  SetBookTitle(WindowText(name) + " - " + savedTitle_);
}

// The cast yields null both for a missing main frame and for one of another class; either way
// nothing is told.
void CKelvorView::FollowModeInMainFrame() {
  if (auto* main = dynamic_cast<CMainFrame*>(mainFrame_)) main->FollowViewMode(this);
}

// ---- Card lists ----------------------------------------------------------------------------------

void CKelvorView::RenameCardList() {
  CKelvorDoc* book = Book();
  if (!book) return;
  CDlgChangeCardLists dialog(window_, book->GetData());
  // The title names only the active list, so renaming any other list leaves it alone.
  if (dialog.ShowModal() == wxID_OK && dialog.IsListChanged(book->GetData().GetCardList())) ShowTrackerTitle();
}

// The list gets its default name back and loses every mark, as one change
// of the book.
void CKelvorView::ClearCardList() {
  CKelvorDoc* book = Book();
  CABDatabase* db = book ? book->GetDatabase() : nullptr;
  CardListTable* table = db ? db->GetCardListTable() : nullptr;
  if (!table) return;
  CDlgClearCardList dialog(window_, book->GetData());
  if (dialog.ShowModal() != wxID_OK) return;
  // The choice may be a list other than the active one; the title is renewed at the end only when
  // they are the same.
  const int list = dialog.GetChoice();
  std::string clearThe, listEnd;
  if (!theUtility.LoadText(kStrClearTheList, clearThe) || !theUtility.LoadText(kStrClearListQuestionEnd, listEnd)) {
    theUtility.MessageBoxFailed();
    return;
  }
  const CardListEntry& entry = table->lists[list];
  // The length is bounded by the array, as a name that fills it may have no closing zero.
  const std::string question = clearThe + " " + std::string(entry.name, strnlen(entry.name, sizeof entry.name)) + listEnd;
  if (theUtility.MessageBoxText(question, wxYES_NO | wxICON_QUESTION, -1) != wxYES) return;

  wxBusyCursor wait;
  // A real copy, needed to put the name back on failure: the reference taken above looks into the
  // table and would already show the default name.
  const CardListEntry before = table->lists[list];
  // The default names go into a scratch table, so that only the chosen list's name is replaced and
  // the other lists keep theirs.
  CardListTable defaults{};
  theUtility.DefaultCardListNames(&defaults);
  StoreFieldText(table->lists[list].name, sizeof table->lists[list].name, defaults.lists[list].name);
  // A list that could not be cleared keeps its name.
  if (CBookEdits(*book->GetDatabase()).ClearCardList(list) != EditResult::kDone) {
    table->lists[list] = before;
    theUtility.MessageBoxFailed();
  }
  // The rows follow the book's announcement of the cleared marks.
  if (list == book->GetData().GetCardList()) ShowTrackerTitle();
}

// ---- Marks ---------------------------------------------------------------------------------------

void CKelvorView::MarkSelected(bool mark) {
  CKelvorDoc* book = Book();
  if (!book) return;
  CKelvorDocData& data = book->GetData();
  CDlgMarkColumns dialog(window_, data, mark ? 1 : 0);
  if (dialog.ShowModal() != wxID_OK) {
    RepaintActiveList();
    return;
  }
  std::vector<int32_t> ids;
  try {
    // The ids are gathered before any mark is touched, so running out of memory here leaves the
    // book unchanged.
    ids = GetSelectedRecordIds();
  } catch (const std::bad_alloc&) {
    theUtility.MessageBoxId(kMsgNoMemory, wxOK | wxICON_EXCLAMATION, -1);
    theUtility.ClearMessagePane();
    return;
  }
  CABDatabase* db = book->GetDatabase();
  const int list = data.GetCardList();
  wxBusyCursor wait;
  // The function edits the marks record it is handed and reports whether it altered anything. It
  // applies each column of the dialog to that record, for the card list active when the command
  // began.
  Written(CBookEdits(*db).ChangeMarks(ids, [&](CardMarksRec& marks) {
    bool changed = false;
    for (int column = 0; column < dialog.GetColumnCount(); ++column) {
      int year = 0;
      char kind = CardMark::kNone;
      dialog.GetColumn(column, year, kind);
      const char old = db->GetCardMark(list, year, &marks);
      const char now = mark ? CardMark::With(old, kind) : CardMark::Without(old, kind);
      db->SetCardMark(list, year, now, &marks);
      // One altered column is enough: if the first of three columns changes and the other two come
      // out as before, the result stays true.
      changed = changed || now != old;
    }
    return changed;
  }));
}
