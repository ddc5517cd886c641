#include <gtest/gtest.h>
#include <wx/docmdi.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "browser/lists/ABBrowserList.h"
#include "browser/panes/ABDetailView.h"
#include "browser/panes/ABNotesView.h"
#include "browser/KelvorView.h"
#include "browser/KelvorViewWindow.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/record/UpdateHints.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/store/ABOpenFileCache.h"
#include "core/store/ABUndoDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/ABProgramSettings.h"
#include "core/record/CommandIds.h"
#include "core/document/BookFile.h"
#include "core/document/KelvorDoc.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/frame/MainMenus.h"
#include "tests/browser/FullBook.h"
#include "tests/browser/OpenBookFixture.h"
#include "core/services/StatusPanes.h"
#include "tests/support/EventPump.h"
#include "tests/support/FileOpenCount.h"
#include "tests/support/TempHome.h"

namespace {

// The status bar's text panes as the shared utilities reach them, installed
// while it lives.
class PaneRecorder : public StatusPanes {
 public:
  PaneRecorder() : previous_(Install(this)) {}
  ~PaneRecorder() override { Install(previous_); }
  void SetPaneText(int pane, const std::string& text) override { texts[static_cast<size_t>(pane)] = text; }
  void SetDispatchAll(bool) override {}
  void SetMeter(int, bool) override {}
  std::string texts[5];

 private:
  StatusPanes* previous_;
};

// The full book opened through the document manager, as the program opens
// it, in a main window of its own.
class KelvorViewTest : public OpenBookTest {
 protected:
  CKelvorView* Open() { return Open(book_); }
  CKelvorView* Open(const std::string& path) {
    wxDocument* doc = manager_.CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
    EXPECT_NE(doc, nullptr);
    doc_ = dynamic_cast<CKelvorDoc*>(doc);
    view_ = doc_ ? dynamic_cast<CKelvorView*>(doc_->GetFirstView()) : nullptr;
    EXPECT_NE(view_, nullptr);
    WaitForBookWindow();
    return view_;
  }
  void Close() {
    ASSERT_TRUE(manager_.CloseDocument(doc_, true));
    doc_ = nullptr;
    view_ = nullptr;
  }

  int NumberAt(int row) const { return FullBook::Get().numberOfId.at(List()->GetItemData(row)); }
  std::string Preview() const {
    return view_->GetPreviewPane()->GetShownName() + "\n" + view_->GetPreviewPane()->GetShownBody();
  }
  void Hint(int number) {
    CKelvorHint hint(number);
    doc_->UpdateAllViews(nullptr, &hint);
  }
  bool Enabled(int command) {
    wxUpdateUIEvent event(WxCommandId(command));
    view_->ProcessEvent(event);
    return event.GetEnabled();
  }
  void ExpectListedInOrder() {
    ASSERT_EQ(List()->GetCount(), FullBook::kRecords);
    for (int row = 0; row < FullBook::kRecords; ++row) ASSERT_EQ(NumberAt(row), row) << row;
  }

};

TEST_F(KelvorViewTest, OpenedBookIsListedByItsFirstColumnWithTheFirstRowCurrent) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(doc_->IsLayoutLoaded());
  EXPECT_EQ(List()->GetSortKeys(), (SortKeys{kFieldColumn1, -1, -1}));
  ExpectListedInOrder();
  EXPECT_EQ(view_->GetRememberedId(), List()->GetItemData(0));
  EXPECT_NE(Preview().find(FullBook::LastName(0)), std::string::npos) << Preview();
  EXPECT_EQ(view_->GetStatusText(2), "1 of 2002 Addresses");
  EXPECT_EQ(view_->GetStatusText(3), "All addresses displayed");
  EXPECT_EQ(view_->GetStatusText(1).rfind("Modified: ", 0), 0u);
}

TEST_F(KelvorViewTest, CurrentRecordFollowsTheSelectionNotThePainting) {
  ASSERT_TRUE(Open());
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = WXK_DOWN;
  for (int i = 0; i < 3; ++i) List()->GetEventHandler()->ProcessEvent(down);
  const int32_t third = List()->GetItemData(3);
  EXPECT_EQ(view_->GetRememberedId(), third);
  EXPECT_EQ(Db()->GetRemembered(), third);
  EXPECT_NE(Preview().find(FullBook::LastName(3)), std::string::npos) << Preview();

  // Painting every row loads each row's record, and changes nothing.
  auto painted = std::make_shared<bool>(false);  // the list may paint after the test
  List()->Bind(wxEVT_PAINT, [painted](wxPaintEvent& event) {
    *painted = true;
    event.Skip();
  });
  List()->Refresh();
  ASSERT_TRUE(PumpUntil([painted] { return *painted; }));
  EXPECT_EQ(view_->GetRememberedId(), third);
  EXPECT_EQ(Db()->GetRemembered(), third);
  EXPECT_EQ(List()->GetCaretIndex(), 3);
}

TEST_F(KelvorViewTest, UpdateHintsReachEveryPane) {
  ASSERT_TRUE(Open());
  // Hint 11: preview and notes show the database's remembered record.
  Db()->SetRemembered(List()->GetItemData(7));
  Hint(kHintRecordChanged);
  EXPECT_NE(Preview().find(FullBook::LastName(7)), std::string::npos) << Preview();
  EXPECT_TRUE(view_->GetNotesPane()->GetEdit()->GetValue().empty());

  // Hint 3: the named address is selected.
  CSelectAddressHint select(doc_->GetBookPath(), "n0123", false);
  doc_->UpdateAllViews(nullptr, &select);
  EXPECT_EQ(List()->GetCaretIndex(), 123);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{123});
  EXPECT_EQ(view_->GetRememberedId(), List()->GetItemData(123));

  // Hint 2 re-sorts a list keyed on a name field; other keys stand.
  view_->Resort(kFieldLastName, -1, -1, true);
  List()->DeleteRow(0);
  Hint(kHintNameOrder);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords - 1);
  view_->Resort(kFieldName, -1, -1, true);
  List()->DeleteRow(0);
  Hint(kHintNameOrder);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);

  // A hint for every other pane leaves the list as it is.
  for (int hint : {0, 7, 9, 10, 12, 13})
    Hint(hint);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
}

TEST_F(KelvorViewTest, LayoutIsStoredAtCloseAndTakenAtOpen) {
  ASSERT_TRUE(Open());
  view_->Resort(kFieldLastName, -1, -1, true);
  ExpectListedInOrder();
  Close();

  ASSERT_TRUE(Open());
  EXPECT_TRUE(doc_->IsLayoutLoaded());
  EXPECT_EQ(List()->GetSortKeys(), (SortKeys{kFieldLastName, -1, -1}));
  ExpectListedInOrder();
  EXPECT_EQ(view_->GetRememberedId(), List()->GetItemData(0));
}

TEST_F(KelvorViewTest, ReopenedBookIsFilledFromTheListCache) {
  ASSERT_TRUE(Open());
  Close();
  CABOpenFileCache::BookLists lists;
  ASSERT_TRUE(cache_->LoadList(BookFile::FullPath(book_), lists));
  ASSERT_EQ(lists.rows.size(), static_cast<size_t>(FullBook::kRecords));

  // A changed copy in the cache shows that the list came from there.
  lists.rows[0].text = "ZZZ";
  cache_->SaveList(BookFile::FullPath(book_), lists);
  ASSERT_TRUE(Open());
  EXPECT_EQ(NumberAt(0), 1);
  EXPECT_EQ(NumberAt(FullBook::kRecords - 1), 0);
  EXPECT_EQ(view_->GetRememberedId(), List()->GetItemData(0));
  // A forced resort reads the book again.
  view_->ResortActiveList();
  ExpectListedInOrder();
}

TEST_F(KelvorViewTest, TheCommandTextsBookIsSortedAfreshOnItsFirstResort) {
  ASSERT_TRUE(Open());
  Close();
  CABOpenFileCache::BookLists lists;
  ASSERT_TRUE(cache_->LoadList(BookFile::FullPath(book_), lists));
  lists.rows[0].text = "ZZZ";
  cache_->SaveList(BookFile::FullPath(book_), lists);

  // The book the command text names must show its addresses as stored, so
  // the list read from the cache is sorted from the book at once.
  CKelvorView::Services services;
  services.cache = cache_.get();
  services.options = &options_;
  const std::string named = BookFile::FullPath(book_);
  services.isSelectionBook = [named](const std::string& path) { return path == named; };
  CKelvorView::SetServices(services);
  ASSERT_TRUE(Open());
  ExpectListedInOrder();
}

TEST_F(KelvorViewTest, GroupFilterHidesRows) {
  ASSERT_TRUE(Open());
  GroupFilter& filter = doc_->GetData().GetGroupFilter();
  filter.showAll = 0;
  filter.showUngrouped = 0;
  std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
  filter.groups[FullBook::kGroup] = 1;
  view_->ResortActiveList();
  view_->UpdateGroupStatusPane();
  ASSERT_EQ(List()->GetCount(), (FullBook::kRecords + 2) / 3);
  for (int row = 0; row < List()->GetCount(); ++row) ASSERT_TRUE(FullBook::InGroup(NumberAt(row))) << row;
  EXPECT_NE(view_->GetStatusText(3), "All addresses displayed");
  EXPECT_EQ(view_->GetStatusText(2), "1 of 668 Addresses");
}

TEST_F(KelvorViewTest, CommandsOfLaterWorkStayDisabledAndPreviewModesWork) {
  ASSERT_TRUE(Open());
  EXPECT_FALSE(Enabled(kCmdMergeBooks));
  int adds = 0;
  view_->GetCommands().SetHandler(kCmdMergeBooks, [&] { ++adds; });
  EXPECT_TRUE(Enabled(kCmdMergeBooks));
  wxCommandEvent add(wxEVT_MENU, WxCommandId(kCmdMergeBooks));
  view_->ProcessEvent(add);
  EXPECT_EQ(adds, 1);

  EXPECT_TRUE(Enabled(kCmdPreviewPhones));
  wxCommandEvent preview(wxEVT_MENU, WxCommandId(kCmdPreviewPhones));
  view_->ProcessEvent(preview);
  EXPECT_EQ(CKelvorView::GetPreviewMode(), 2);
}

TEST_F(KelvorViewTest, WheelScrollsTheListThreeRowsANotch) {
  ASSERT_TRUE(Open());
  view_->GetWindow()->ScrollByWheel(-120);
  EXPECT_EQ(List()->GetTopIndex(), 3);
  view_->GetWindow()->ScrollByWheel(-240);
  EXPECT_EQ(List()->GetTopIndex(), 6);
  view_->GetWindow()->ScrollByWheel(120);
  EXPECT_EQ(List()->GetTopIndex(), 3);
}

TEST_F(KelvorViewTest, StatusPanesFollowTheActiveBookAndEverySelectionChange) {
  PaneRecorder panes;
  const std::string other = home_.Path("Other.AB2");
  std::filesystem::copy_file(FullBook::Get().path, other);
  CKelvorView* firstView = Open();
  ASSERT_TRUE(firstView);
  CKelvorDoc* firstDoc = doc_;
  EXPECT_EQ(panes.texts[2], "1 of 2002 Addresses");

  // Ctrl+Space takes the caret row out of the selection: the same record
  // stays current, and the count follows.
  wxKeyEvent space(wxEVT_KEY_DOWN);
  space.m_keyCode = WXK_SPACE;
  space.SetControlDown(true);
  List()->GetEventHandler()->ProcessEvent(space);
  EXPECT_EQ(panes.texts[2], "0 of 2002 Addresses");

  // The second book has a group filter, so each book's panes differ.
  ASSERT_TRUE(Open(other));
  GroupFilter& filter = doc_->GetData().GetGroupFilter();
  filter.showAll = 0;
  filter.showUngrouped = 0;
  std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
  filter.groups[FullBook::kGroup] = 1;
  view_->ResortActiveList();
  view_->UpdateGroupStatusPane();
  const std::string secondGroups = view_->GetStatusText(3);
  EXPECT_EQ(panes.texts[2], "1 of 668 Addresses");

  // A tab switch shows the first book's texts, with no focus change.
  CKelvorView* second = view_;
  auto tabOf = [](CKelvorView* view) { return dynamic_cast<wxMDIChildFrame*>(view->GetFrame()); };
  const auto shown = [&panes] { return std::pair{panes.texts[2], panes.texts[3]}; };
  tabOf(firstView)->Activate();
  const std::pair<std::string, std::string> first{"0 of 2002 Addresses", "All addresses displayed"};
  EXPECT_EQ(PumpUntilEqual(shown, first), first);

  tabOf(second)->Activate();
  const std::pair<std::string, std::string> inGroup{"1 of 668 Addresses", secondGroups};
  EXPECT_EQ(PumpUntilEqual(shown, inGroup), inGroup);

  // Closing the active book shows the texts of the one that stays.
  tabOf(firstView)->Activate();
  EXPECT_EQ(PumpUntilEqual(shown, first), first);
  doc_ = firstDoc;
  Close();
  EXPECT_EQ(PumpUntilEqual(shown, inGroup), inGroup);
}

TEST_F(KelvorViewTest, TheViewMenuMarksTheShownMode) {
  frame_->SetMenuBar(MainMenus::Build(false));
  ASSERT_TRUE(Open());
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  const wxMenuBar* bar = frame_->GetMenuBar();
  EXPECT_TRUE(bar->IsChecked(WxCommandId(kCmdAddressBrowser)));
  EXPECT_FALSE(bar->IsChecked(WxCommandId(kCmdCardTracker)));
}

TEST_F(KelvorViewTest, UndoFindNextAndClearTextFollowTheirInputs) {
  ASSERT_TRUE(Open());
  for (int command : {kCmdUndo, kCmdFindNext, kCmdClear}) view_->GetCommands().SetHandler(command, [] {});
  EXPECT_FALSE(Enabled(kCmdUndo));
  EXPECT_FALSE(Enabled(kCmdFindNext));
  EXPECT_FALSE(Enabled(kCmdClear));

  // A delete puts the record into the book's undo book.
  {
    const EditOutcome deleted = CBookEdits(*Db()).Delete({List()->GetItemData(0)});
    ASSERT_EQ(deleted.result, EditResult::kDone);
    List()->DeleteRow(0);
  }
  EXPECT_TRUE(Enabled(kCmdUndo));
  ASSERT_TRUE(CABUndoDatabase::DeleteUndoFile(doc_->GetBookPath()));
  EXPECT_FALSE(Enabled(kCmdUndo));

  view_->RememberFindText(std::string(50, 'x'));
  EXPECT_EQ(view_->GetFindText(), std::string(40, 'x'));
  EXPECT_TRUE(Enabled(kCmdFindNext));

  // Clear Text: the focused edit control has text selected.
  wxTextCtrl* preview = view_->GetNotesPane()->GetEdit();
  preview->ChangeValue("an address");
  preview->SetFocus();
  ASSERT_TRUE(PumpUntil([&] { return wxWindow::FindFocus() == preview; }));
  preview->SetSelection(0, 0);
  EXPECT_FALSE(Enabled(kCmdClear));
  preview->SetSelection(0, 3);
  EXPECT_TRUE(Enabled(kCmdClear));
}

// The program's main window asks the view's update rules at every idle
// time, its tool bar's Undo among them: undo books not written since the
// last look are not read again for that, and Undo still follows them.
TEST_F(KelvorViewTest, IdleUpdatesOfTheMainWindowDoNotReadUndoBooksNotWrittenSince) {
  CMainFrame* main = CMainFrame::Create(&manager_, config_.get(), "Address Book");
  ASSERT_NE(main, nullptr);
  CKelvorView::SetMainFrame(main);
  main->Show();
  ASSERT_TRUE(Open());
  // A deletion given back and a change: both undo books on disk, written a
  // minute ago.
  CBookEdits edits(*Db());
  ASSERT_EQ(edits.Delete({List()->GetItemData(0)}).result, EditResult::kDone);
  ASSERT_EQ(edits.Undo().result, EditResult::kDone);
  AddrRecBuffer changed;
  ASSERT_TRUE(Db()->LoadRecordInto(List()->GetItemData(1), &changed.rec));
  std::strcpy(changed.rec.firstName, "Changed");
  ASSERT_EQ(edits.Change(changed.rec), EditResult::kDone);
  std::vector<std::string> undoNames;
  std::string undoPath;
  for (const auto kind : {CABUndoDatabase::Kind::kDeletion, CABUndoDatabase::Kind::kChange}) {
    ASSERT_TRUE(CABUndoDatabase::UndoPathFor(doc_->GetBookPath(), undoPath, kind));
    std::filesystem::last_write_time(undoPath,
                                     std::filesystem::file_time_type::clock::now() - std::chrono::minutes(1));
    undoNames.push_back(std::filesystem::path(undoPath).filename());
  }
  FileOpenCount opens(std::filesystem::path(undoPath).parent_path());
  auto passes = std::make_shared<int>(0);
  main->Bind(wxEVT_IDLE, [passes](wxIdleEvent& event) {
    ++*passes;
    event.Skip();
  });
  const auto undoOffered = [main] { return main->GetToolBar()->GetToolEnabled(WxCommandId(kCmdUndo)); };
  EXPECT_TRUE(PumpUntil([&] { return *passes >= 20 && undoOffered(); }))
      << "waited for 20 idle updates of the main window and Undo on its tool bar";
  ASSERT_TRUE(opens.Counting());
  EXPECT_LE(opens.Opens(undoNames[0]) + opens.Opens(undoNames[1]), 2) << "over " << *passes << " idle updates";

  // Removed meanwhile, the undo books are seen gone.
  ASSERT_TRUE(CABUndoDatabase::DeleteUndoFile(doc_->GetBookPath()));
  EXPECT_TRUE(PumpUntil([&] { return !undoOffered(); })) << "waited for Undo to go off the tool bar";
  Close();
  CKelvorView::SetMainFrame(frame_);
  delete main;
}

TEST_F(KelvorViewTest, PasswordIsOfferedOnlyInAWritableBook) {
  ASSERT_TRUE(Open());
  EXPECT_TRUE(Enabled(kCmdPassword));
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                          std::filesystem::perms::others_write,
                               std::filesystem::perm_options::remove);
  EXPECT_FALSE(Enabled(kCmdPassword));
  std::filesystem::permissions(book_, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(KelvorViewTest, RefreshingTheCaretRowReplacesItByItsNote) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(view_->GetListPanes().Resort(kFieldNote, -1, -1, false, true));
  const int32_t id = List()->GetItemData(List()->GetCaretIndex());
  ASSERT_EQ(List()->GetCaretIndex(), 0);

  // The note changes while the list is away (as the notes pane stores it).
  CABDatabase* db = doc_->GetDatabase();
  ASSERT_TRUE(db->GotoRecord(id));
  std::strcpy(GetFieldBytes(db->GetCurrent(), kFieldNote), "zzz sorts last");
  ASSERT_TRUE(db->UpdateRecord());

  EXPECT_EQ(view_->RefreshCurrentRow(), 1);
  const int last = List()->GetCount() - 1;
  EXPECT_EQ(List()->GetCaretIndex(), last);
  EXPECT_EQ(List()->GetItemData(last), id);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{last});
  EXPECT_EQ(db->GetRemembered(), id);
}

// The notes pane shows the note but cannot be typed into yet: it is read-only
// and takes no focus, not even from the notes-focus hint.
}  // namespace
