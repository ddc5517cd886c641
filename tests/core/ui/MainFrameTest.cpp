#include <wx/accel.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include <string>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/ui/frame/3WaySplitterFrame.h"
#include "core/ui/frame/BookTabTooltip.h"
#include "core/ui/frame/ABSplitWnd.h"
#include "core/ui/frame/ABToolBar.h"
#include "core/ui/frame/WindowPlacement.h"
#include "resources/StringIds.h"
#include "resources/StringTable.h"
#include "tests/core/ui/FrameFixture.h"
#include "tests/support/gui/ToolkitLayout.h"

namespace {

// ---- Placement ----------------------------------------------------------------

// ---- Status bar ---------------------------------------------------------------

// A message a command left in the first pane (the end of a cancelled search)
// gives way, once the user has gone through a menu, to the prompt the pane
// shows while no command is highlighted, not to the message again.
TEST_F(FrameTest, AMenuGoneThroughLeavesTheIdlePromptInTheFirstPane) {
  ASSERT_TRUE(MakeFrame());
  wxStatusBar* bar = frame_->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  const wxString idle = bar->GetStatusText(0);
  ASSERT_FALSE(idle.empty());
  const wxString cancelled = StringTable::Find(kStrSearchCanceled);
  bar->SetStatusText(cancelled, 0);
  wxMenu* file = frame_->GetMenuBar()->GetMenu(0);
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, file);
  frame_->ProcessWindowEvent(open);
  wxMenuEvent highlight(wxEVT_MENU_HIGHLIGHT, WxCommandId(kCmdFileOpen), file);
  frame_->ProcessWindowEvent(highlight);
  EXPECT_NE(bar->GetStatusText(0), cancelled);
  wxMenuEvent close(wxEVT_MENU_CLOSE, 0, file);
  frame_->ProcessWindowEvent(close);
  EXPECT_EQ(bar->GetStatusText(0).utf8_string(), idle.utf8_string());
  CloseFrame();
}

TEST_F(FrameTest, TheFirstRunOpensMaximisedOverTheDefaultRectangle) {
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  ASSERT_TRUE(PumpUntil([this] { return LaidOutByToolkit(*frame_->GetClientWindow()); }));
  CloseFrame();
  WinPlacementRec stored{};
  ASSERT_TRUE(config_->GetPlacement(stored));
  EXPECT_EQ(stored.length, 44u);
  EXPECT_EQ(stored.normalPosition.left, 5);
  EXPECT_EQ(stored.normalPosition.top, 5);
  EXPECT_EQ(stored.normalPosition.right, 630);
  EXPECT_EQ(stored.normalPosition.bottom, 460);
  // Maximised unless the display has no window manager to do it.
  EXPECT_TRUE(stored.showCmd == WindowPlacement::kShowMaximized || stored.showCmd == WindowPlacement::kShowNormal);
}

// A close asked for while a modal window is up (the desktop ending, another
// program) cancels that window first and closes once its loop has ended; the
// window on the caller's stack is never destroyed under it.
TEST_F(FrameTest, ACloseDuringAModalWindowEndsTheWindowFirst) {
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  wxWeakRef<wxWindow> frame(frame_);
  wxTimer closer;
  closer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { frame_->Close(true); });
  closer.StartOnce(50);
  {
    wxDialog dialog(frame_, wxID_ANY, "Modal");
    EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
    EXPECT_TRUE(frame);  // still there while the dialog's caller runs
  }
  ASSERT_TRUE(PumpUntil([&frame] {
    wxTheApp->ProcessIdle();
    return !frame;
  }));
  frame_ = nullptr;
}

TEST_F(FrameTest, ThePlacementIsRestoredAndStoredAgain) {
  config_->PutPlacement(WindowPlacement::Make(WindowPlacement::kShowNormal, wxRect(40, 30, 520, 400)));
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  ASSERT_TRUE(PumpUntil([this] { return LaidOutByToolkit(*frame_->GetClientWindow()); }));
  EXPECT_EQ(frame_->GetRect(), wxRect(40, 30, 520, 400));

  frame_->SetSize(wxRect(60, 50, 500, 380));
  ASSERT_TRUE(PumpUntil([this] { return LaidOutByToolkit(*frame_->GetClientWindow()); }));
  CloseFrame();
  WinPlacementRec stored{};
  ASSERT_TRUE(config_->GetPlacement(stored));
  EXPECT_EQ(stored.showCmd, WindowPlacement::kShowNormal);
  EXPECT_EQ(WindowPlacement::NormalRect(stored), wxRect(60, 50, 500, 380));
}

TEST_F(FrameTest, AFrameNeverShownStoresNoPlacement) {
  ASSERT_TRUE(MakeFrame());
  CloseFrame();
  WinPlacementRec stored{};
  EXPECT_FALSE(config_->GetPlacement(stored));
}

// ---- Menus, tool bar and commands ----------------------------------------------------

TEST_F(FrameTest, StartsWithTheAddressBrowserMenuAndToolBar) {
  ASSERT_TRUE(MakeFrame());
  EXPECT_FALSE(frame_->IsCardTrackerMenu());
  wxMenuBar* bar = frame_->GetMenuBar();
  EXPECT_NE(bar->FindItem(WxCommandId(kCmdCardTracker)), nullptr);
  EXPECT_EQ(bar->FindItem(WxCommandId(kCmdMarkSelected)), nullptr);
  EXPECT_EQ(bar->FindMenu("Cards"), wxNOT_FOUND);
  ASSERT_NE(frame_->GetABToolBar(), nullptr);
  EXPECT_EQ(frame_->GetABToolBar()->GetVariant(), 2);  // colour, small, address buttons
  EXPECT_EQ(bar->GetLabel(WxCommandId(kCmdFileNew)), "&New...\tCtrl+N");
}

TEST_F(FrameTest, TheMenuFollowsTheActiveBooksMode) {
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  TestBookView* first = OpenBook();
  TestBookView* second = OpenBook();
  ASSERT_TRUE(first && second);
  first->cardTracker = second->cardTracker = true;

  frame_->FollowViewMode(first);
  EXPECT_TRUE(frame_->IsCardTrackerMenu());
  EXPECT_NE(frame_->GetMenuBar()->FindItem(WxCommandId(kCmdMarkSelected)), nullptr);
  const CABToolBar* trackerBar = frame_->GetABToolBar();
  EXPECT_EQ(trackerBar->GetVariant(), 10);

  // Activating the other card-tracker book keeps menu and tool bar.
  wxActivateEvent activate(wxEVT_ACTIVATE, true);
  second->GetFrame()->GetEventHandler()->ProcessEvent(activate);
  EXPECT_TRUE(frame_->IsCardTrackerMenu());
  EXPECT_EQ(frame_->GetABToolBar(), trackerBar);

  first->cardTracker = false;
  first->GetFrame()->GetEventHandler()->ProcessEvent(activate);
  EXPECT_FALSE(frame_->IsCardTrackerMenu());
  EXPECT_EQ(frame_->GetABToolBar()->GetVariant(), 2);
}

TEST_F(FrameTest, TitleAndTabsNameTheBooksByTheirFileNames) {
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  auto idle = [this] {
    Pump();
    wxIdleEvent event;
    frame_->ProcessWindowEvent(event);
    return frame_->GetTitle().utf8_string();
  };
  EXPECT_EQ(PumpUntilEqual(idle, "Address Book"), "Address Book");
  // Books named by their files, as the program's books are.
  auto openBook = [this](const std::string& path) {
    TestBookView* view = OpenBook();
    if (!view) return view;
    view->GetDocument()->SetTitle(wxString());
    view->GetDocument()->SetFilename(wxString::FromUTF8(path), true);
    return view;
  };
  TestBookView* first = openBook(home_.Path("Friends.AB2"));
  ASSERT_TRUE(first);
  TestBookView* second = openBook(home_.Path("club/Club.AB2"));
  ASSERT_TRUE(second);
  EXPECT_EQ(PumpUntilEqual(idle, "Address Book - Club.AB2"), "Address Book - Club.AB2");
  EXPECT_EQ(first->GetFrame()->GetLabel(), "Friends.AB2");
  EXPECT_EQ(second->GetFrame()->GetLabel(), "Club.AB2");

  static_cast<wxMDIChildFrame*>(first->GetFrame())->Activate();
  EXPECT_EQ(PumpUntilEqual(idle, "Address Book - Friends.AB2"), "Address Book - Friends.AB2");
  manager_->CloseDocuments(true);
  EXPECT_EQ(PumpUntilEqual(idle, "Address Book"), "Address Book");
}

TEST_F(FrameTest, ModeItemsAreRadioItemsInBothMenus) {
  ASSERT_TRUE(MakeFrame());
  for (bool cardTracker : {false, true}) {
    SCOPED_TRACE(cardTracker);
    cardTracker ? frame_->ShowCardTrackerMenu() : frame_->ShowAddressMenu();
    wxMenuBar* bar = frame_->GetMenuBar();
    for (int command : {kCmdAddressBrowser, cardTracker ? kCmdShowCardList : kCmdCardTracker}) {
      wxMenu* menu = nullptr;
      const wxMenuItem* item = bar->FindItem(WxCommandId(command), &menu);
      ASSERT_NE(item, nullptr) << command;
      EXPECT_EQ(item->GetKind(), wxITEM_RADIO) << command;
      EXPECT_EQ(menu, bar->GetMenu(bar->FindMenu("View")));
    }
  }
}

TEST_F(FrameTest, BothViewMenusCarryTheThreeSortPopups) {
  ASSERT_TRUE(MakeFrame());
  for (bool cardTracker : {false, true}) {
    SCOPED_TRACE(cardTracker);
    cardTracker ? frame_->ShowCardTrackerMenu() : frame_->ShowAddressMenu();
    wxMenuBar* bar = frame_->GetMenuBar();
    std::vector<wxString> titles;
    for (const wxMenuItem* item : bar->GetMenu(bar->FindMenu("View"))->GetMenuItems())
      if (item->IsSubMenu()) titles.push_back(item->GetItemLabel());
    EXPECT_EQ(titles, (std::vector<wxString>{"&First Sort By...", "&Then By...", "T&hen By..."}));
    for (int command : {kCmdSort1FirstColumn, kCmdSort1Event1, kCmdSort2None, kCmdSort3ThirdColumn}) {
      const wxMenuItem* item = bar->FindItem(WxCommandId(command));
      ASSERT_NE(item, nullptr) << command;
      EXPECT_TRUE(item->IsCheckable()) << command;
    }
  }
}

TEST_F(FrameTest, SortPopupsAreDisabledWhileAllTheirItemsAre) {
  ASSERT_TRUE(MakeFrame());
  wxMenuBar* bar = frame_->GetMenuBar();
  // The View menu's popups in order: First Sort By, Then By, Then By.
  std::vector<const wxMenuItem*> popups;
  for (const wxMenuItem* item : bar->GetMenu(bar->FindMenu("View"))->GetMenuItems())
    if (item->IsSubMenu()) popups.push_back(item);
  ASSERT_EQ(popups.size(), 3u);
  auto enabled = [&] {
    frame_->UpdateWindowUI();
    return std::vector<bool>{popups[0]->IsEnabled(), popups[1]->IsEnabled(), popups[2]->IsEnabled()};
  };
  EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false}));

  frame_->SetCommandHandler(kCmdSort2City, [] {});
  EXPECT_EQ(enabled(), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(bar->IsEnabled(WxCommandId(kCmdSort2City)));
  EXPECT_FALSE(bar->IsEnabled(WxCommandId(kCmdSort2Name)));
  // The recent-file list is the document manager's and stays as it is.
  EXPECT_TRUE(bar->FindItem(bar->FindMenuItem("&File", "Recent &Files"))->IsEnabled());
}

TEST_F(FrameTest, SecondKeysBarIdsAndTheBookWindowsLeastSize) {
  ASSERT_TRUE(MakeFrame());
  struct Key {
    int modifiers;
    int code;
    int command;
  } const keys[] = {{wxMOD_CONTROL, 'T', kCmdToggleClock},
                    {wxMOD_CONTROL, WXK_INSERT, kCmdCopy},
                    {wxMOD_SHIFT, WXK_INSERT, kCmdPaste},
                    {wxMOD_SHIFT, WXK_DELETE, kCmdCut},
                    {wxMOD_SHIFT, WXK_F3, kCmdFindNext}};
  for (const Key& key : keys) {
    SCOPED_TRACE(key.command);
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key.code;
    event.SetControlDown((key.modifiers & wxMOD_CONTROL) != 0);
    event.SetShiftDown((key.modifiers & wxMOD_SHIFT) != 0);
    EXPECT_EQ(frame_->GetAcceleratorTable()->GetCommand(event), WxCommandId(key.command));
  }
  wxKeyEvent plainDelete(wxEVT_KEY_DOWN);
  plainDelete.m_keyCode = WXK_DELETE;
  EXPECT_EQ(frame_->GetAcceleratorTable()->GetCommand(plainDelete), -1);

  EXPECT_EQ(frame_->GetStatusBar()->GetId(), WxCommandId(kIdwStatusBar));
  EXPECT_EQ(frame_->GetToolBar()->GetId(), WxCommandId(kIdwToolBar));
  frame_->ShowCardTrackerMenu();  // a remade bar keeps its id
  EXPECT_EQ(frame_->GetToolBar()->GetId(), WxCommandId(kIdwToolBar));

  frame_->Show();
  TestBookView* book = OpenBook();
  ASSERT_TRUE(book);
  EXPECT_EQ(book->GetFrame()->GetMinSize(), wxSize(200, 200));
}

TEST_F(FrameTest, CommandsWithoutHandlersStayDisabled) {
  ASSERT_TRUE(MakeFrame());
  EXPECT_FALSE(IsEnabled(kCmdAbout));
  EXPECT_FALSE(IsEnabled(kCmdToolbars));  // no Toolbars dialog yet
  EXPECT_FALSE(IsEnabled(kCmdHomePage));  // no print wizard yet

  int runs = 0;
  bool allowed = true;
  frame_->SetCommandHandler(
      kCmdAbout, [&] { ++runs; }, [&] { return allowed; });
  EXPECT_TRUE(IsEnabled(kCmdAbout));
  Choose(kCmdAbout);
  EXPECT_EQ(runs, 1);
  allowed = false;
  EXPECT_FALSE(IsEnabled(kCmdAbout));
}

TEST_F(FrameTest, TheHomePageCommandRunsThePrintWizardWhileNoBookIsOpen) {
  ASSERT_TRUE(MakeFrame());
  int wizards = 0;
  CMainFrame::Hooks hooks;
  hooks.runPrintWizard = [&] { ++wizards; };
  frame_->SetHooks(hooks);
  EXPECT_TRUE(IsEnabled(kCmdHomePage));
  Choose(kCmdHomePage);
  EXPECT_EQ(wizards, 1);

  frame_->Show();
  ASSERT_TRUE(OpenBook());
  EXPECT_FALSE(IsEnabled(kCmdHomePage));  // the book's own handler is not there yet
  Choose(kCmdHomePage);
  EXPECT_EQ(wizards, 1);
}

TEST_F(FrameTest, ToolbarSettingsAreAppliedAndStored) {
  ASSERT_TRUE(MakeFrame());
  ToolbarValues shown{};
  CMainFrame::Hooks hooks;
  hooks.runToolbarsDialog = [&](wxWindow*, ToolbarValues& values) {
    shown = values;
    values.colorButtons = 0;
    values.largeButtons = 1;
    return true;
  };
  frame_->SetHooks(hooks);
  EXPECT_TRUE(IsEnabled(kCmdToolbars));
  Choose(kCmdToolbars);
  EXPECT_EQ(shown.visible, 1);
  EXPECT_EQ(frame_->GetABToolBar()->GetVariant(), 1);  // plain, large

  ToolbarValues hidden = frame_->GetToolbarSettings();
  hidden.visible = 0;
  frame_->ChangeToolbarSettings(hidden);
  EXPECT_FALSE(frame_->GetToolBar()->IsShown());
  frame_->ShowCardTrackerMenu();  // the new bar stays hidden
  EXPECT_EQ(frame_->GetABToolBar()->GetVariant(), 9);
  EXPECT_FALSE(frame_->GetToolBar()->IsShown());

  ToolbarValues stored{};
  ASSERT_TRUE(config_->GetToolbarSettings(stored));
  EXPECT_EQ(stored.visible, 0);
  EXPECT_EQ(stored.colorButtons, 0);
  EXPECT_EQ(stored.largeButtons, 1);
  EXPECT_EQ(stored.toolTips, 1);
  EXPECT_EQ(stored.standardSet, 1);

  // The next main window starts with them.
  CloseFrame();
  ASSERT_TRUE(MakeFrame());
  EXPECT_EQ(frame_->GetABToolBar()->GetVariant(), 1);
  EXPECT_FALSE(frame_->GetToolBar()->IsShown());
}

TEST_F(FrameTest, TurningToolTipsOffRemakesTheBar) {
  ASSERT_TRUE(MakeFrame());
  ToolbarValues values = frame_->GetToolbarSettings();
  values.toolTips = 0;
  frame_->ChangeToolbarSettings(values);
  EXPECT_FALSE(frame_->GetABToolBar()->ShowsToolTips());
}

// ---- Closing -----------------------------------------------------------------------

TEST_F(FrameTest, ClosingAsksTheBooksAndStoresTheDesktopFirst) {
  ASSERT_TRUE(MakeFrame());
  frame_->Show();
  TestBookView* view = OpenBook();
  ASSERT_TRUE(view);
  int saves = 0;
  CMainFrame::Hooks hooks;
  hooks.saveAllModified = [&] { ++saves; };
  frame_->SetHooks(hooks);

  static_cast<TestBook*>(view->GetDocument())->mayClose = false;
  EXPECT_FALSE(frame_->Close());
  EXPECT_EQ(saves, 0);

  static_cast<TestBook*>(view->GetDocument())->mayClose = true;
  EXPECT_TRUE(frame_->Close());
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(manager_->GetDocumentsVector().empty());
  frame_ = nullptr;  // destroyed by closing
  Pump();
}

// ---- Book windows ------------------------------------------------------------------

class BookWindowTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    config_->PutPlacement(WindowPlacement::Make(WindowPlacement::kShowNormal, wxRect(20, 20, 700, 500)));
    ASSERT_TRUE(MakeFrame());
    frame_->Show();
    view_ = OpenBook();
    ASSERT_TRUE(view_);
    book_ = dynamic_cast<C3WaySplitterFrame*>(view_->GetFrame());
    ASSERT_TRUE(book_);
    ASSERT_TRUE(Settled());
  }

  // Waits until the toolkit has laid the main window's tabs and the book
  // window in front (the first book's unless given) out at the sizes the
  // program gave them (a busy machine does so late) and that window's panes
  // fill it; whether they do.
  bool Settled(C3WaySplitterFrame* front = nullptr) const {
    if (!front) front = book_;
    return PumpUntil([front] { return LaidOutInItsTab(*front); });
  }
  // Gives the main window the size; whether it and the book window in front
  // settled at it.
  bool Resize(const wxSize& size, C3WaySplitterFrame* front = nullptr) {
    frame_->SetSize(size);
    return Settled(front);
  }

  int LowerHeight() const { return book_->GetInnerSplitter()->GetSize().y; }

  TestBookView* view_ = nullptr;
  C3WaySplitterFrame* book_ = nullptr;
};

TEST_F(BookWindowTest, ShowsTheListAbovePreviewAndNotes) {
  EXPECT_EQ(book_->GetOuterSplitter()->GetWindow1(), book_->GetListPane());
  EXPECT_EQ(book_->GetOuterSplitter()->GetWindow2(), book_->GetInnerSplitter());
  EXPECT_EQ(book_->GetInnerSplitter()->GetWindow1(), book_->GetPreviewPane());
  EXPECT_EQ(book_->GetInnerSplitter()->GetWindow2(), book_->GetNotesPane());
  EXPECT_EQ(book_->GetOuterSplitter()->GetSplitMode(), wxSPLIT_HORIZONTAL);
  EXPECT_EQ(book_->GetInnerSplitter()->GetSplitMode(), wxSPLIT_VERTICAL);
}

TEST_F(BookWindowTest, PaneSizesAreStoredWithTheBookAndRestored) {
  book_->SetPaneSizes(150, 210);
  ASSERT_TRUE(Settled());
  int upper = 0, preview = 0;
  book_->GetPaneSizes(upper, preview);
  EXPECT_EQ(upper, 150);
  EXPECT_EQ(preview, 210);

  BookLayoutRec layout{};
  std::snprintf(layout.path, sizeof layout.path, "%s", "/books/Friends.AB2");
  layout.splitter[0] = upper;
  layout.splitter[1] = preview;
  ASSERT_TRUE(config_->PutBookLayout(layout));

  // The book opened again takes the stored sizes.
  manager_->CloseDocuments(true);
  Pump();
  view_ = OpenBook();
  book_ = static_cast<C3WaySplitterFrame*>(view_->GetFrame());
  BookLayoutRec loaded{};
  ASSERT_TRUE(config_->GetBookLayout("/BOOKS/friends.ab2", loaded));
  book_->SetPaneSizes(loaded.splitter[0], loaded.splitter[1]);
  ASSERT_TRUE(Settled());
  book_->GetPaneSizes(upper, preview);
  EXPECT_EQ(upper, 150);
  EXPECT_EQ(preview, 210);
}

// Growing, in steps or at once, keeps the lower row's height and gives the
// rest to the list.
TEST_F(BookWindowTest, ResizingKeepsTheLowerRowsHeight) {
  const int lower = LowerHeight();
  const int upper = book_->GetOuterSplitter()->GetSashPosition();
  for (int step = 1; step <= 3; ++step) {
    ASSERT_TRUE(Resize(wxSize(700, 500 + 20 * step)));
    EXPECT_EQ(LowerHeight(), lower) << step;
  }
  ASSERT_TRUE(Resize(wxSize(700, 660)));
  EXPECT_EQ(LowerHeight(), lower);
  EXPECT_EQ(book_->GetOuterSplitter()->GetSashPosition(), upper + 160);
}

TEST_F(BookWindowTest, TheListFirstTakesHalfOfTheWindowsFirstRealHeight) {
  const int height = book_->GetClientSize().y;
  EXPECT_EQ(book_->GetOuterSplitter()->GetSashPosition(), (height - 20) / 2 + 1);

  // A second book opened in the running program follows the same rule.
  TestBookView* second = OpenBook();
  ASSERT_TRUE(second);
  auto* frame = static_cast<C3WaySplitterFrame*>(second->GetFrame());
  ASSERT_TRUE(Settled(frame));
  EXPECT_EQ(frame->GetOuterSplitter()->GetSashPosition(), (frame->GetClientSize().y - 20) / 2 + 1);
}

// Shrinking takes from the list down to its minimum, then from the lower
// row; growing again gives the lower row its height back (shrinking and
// maximising the main window leaves the book window as it was).
TEST_F(BookWindowTest, ShrinkingTakesFromTheListFirstAndGrowingGivesItBack) {
  const int upper = book_->GetOuterSplitter()->GetSashPosition();
  const int lower = LowerHeight();
  const wxSize size = frame_->GetSize();
  ASSERT_GT(upper, C3WaySplitterFrame::kMinListHeight + 40);
  ASSERT_GT(lower, C3WaySplitterFrame::kMinLowerHeight + 20);
  ASSERT_TRUE(Resize(size - wxSize(0, 40)));
  EXPECT_EQ(LowerHeight(), lower);
  EXPECT_EQ(book_->GetOuterSplitter()->GetSashPosition(), upper - 40);

  // Past the list's minimum the lower row gives way.
  ASSERT_TRUE(Resize(size - wxSize(0, upper - C3WaySplitterFrame::kMinListHeight + 20)));
  EXPECT_EQ(book_->GetOuterSplitter()->GetSashPosition(), C3WaySplitterFrame::kMinListHeight);
  EXPECT_EQ(LowerHeight(), lower - 20);

  ASSERT_TRUE(Resize(size));
  EXPECT_EQ(LowerHeight(), lower);
  EXPECT_EQ(book_->GetOuterSplitter()->GetSashPosition(), upper);
}

// A book opened while the program runs takes the pane sizes stored with it
// before its window is on the screen; the window fills its tab with them,
// also where the program had idle time before the display laid the new
// window out (as on a busy machine).
TEST_F(BookWindowTest, ABookOpenedWhileTheProgramRunsFillsItsTabWithItsStoredSizes) {
  ASSERT_TRUE(Resize(wxSize(1000, 760)));
  TestBookView* second = OpenBook();
  ASSERT_TRUE(second);
  auto* window = static_cast<C3WaySplitterFrame*>(second->GetFrame());
  window->SetPaneSizes(420, 600);
  wxIdleEvent idle;
  window->ProcessWindowEvent(idle);
  ASSERT_TRUE(Settled(window));
  int upper = 0, preview = 0;
  window->GetPaneSizes(upper, preview);
  ASSERT_GT(window->GetClientSize().y, 420 + C3WaySplitterFrame::kMinLowerHeight + 20);
  EXPECT_EQ(window->GetOuterSplitter()->GetSize(), window->GetClientSize());
  EXPECT_EQ(upper, 420);
  EXPECT_EQ(preview, 600);
}

// The main window may still grow after a book restored with it came on the
// screen (as a window restored maximised does): the book's stored list
// height outlasts that; shrinking and growing the window again then gives
// the rows back as they were.
TEST_F(BookWindowTest, AStoredListHeightOutlastsTheMainWindowGrowing) {
  TestBookView* second = OpenBook();
  ASSERT_TRUE(second);
  auto* window = static_cast<C3WaySplitterFrame*>(second->GetFrame());
  CABSplitWnd* outer = window->GetOuterSplitter();
  window->SetPaneSizes(420, -1);
  ASSERT_TRUE(Settled(window));
  ASSERT_LT(outer->GetSashPosition(), 420);  // no room for it yet
  ASSERT_TRUE(Resize(wxSize(1000, 760), window));
  EXPECT_EQ(outer->GetSashPosition(), 420);

  const int lower = window->GetInnerSplitter()->GetSize().y;
  ASSERT_TRUE(Resize(wxSize(1000, 500), window));
  EXPECT_EQ(window->GetInnerSplitter()->GetSize().y, lower);
  EXPECT_LT(outer->GetSashPosition(), 420);
  ASSERT_TRUE(Resize(wxSize(1000, 760), window));
  EXPECT_EQ(outer->GetSashPosition(), 420);
  EXPECT_EQ(window->GetInnerSplitter()->GetSize().y, lower);
}

// A book whose tab is behind another's is fitted to its tab when the tab
// comes to the front, after the main window changed size meanwhile; until
// then it keeps the sizes it was given.
TEST_F(BookWindowTest, ABookBehindAnotherIsFittedWhenItComesToTheFront) {
  TestBookView* second = OpenBook();
  ASSERT_TRUE(second);
  auto* front = static_cast<C3WaySplitterFrame*>(second->GetFrame());
  ASSERT_TRUE(Settled(front));
  ASSERT_TRUE(Resize(wxSize(1000, 760), front));
  book_->SetPaneSizes(300, 500);
  int upper = 0, preview = 0;
  book_->GetPaneSizes(upper, preview);
  EXPECT_EQ(upper, 300);
  EXPECT_EQ(preview, 500);
  book_->Activate();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(book_->GetOuterSplitter()->GetSize(), book_->GetClientSize());
  book_->GetPaneSizes(upper, preview);
  EXPECT_EQ(upper, 300);
  EXPECT_EQ(preview, 500);
}

TEST_F(BookWindowTest, CollapsedPaneSizesAreNeitherSetNorStored) {
  const struct {
    int upper, preview;
  } collapsed[] = {{0, 0}, {1, 1}, {5000, 5000}};
  for (const auto& sizes : collapsed) {
    book_->SetPaneSizes(sizes.upper, sizes.preview);
    ASSERT_TRUE(Settled());
    int upper = 0, preview = 0;
    book_->GetPaneSizes(upper, preview);
    EXPECT_GE(upper, C3WaySplitterFrame::kMinListHeight) << sizes.upper;
    EXPECT_GE(preview, C3WaySplitterFrame::kMinPaneWidth) << sizes.preview;
    EXPECT_GE(LowerHeight(), C3WaySplitterFrame::kMinLowerHeight) << sizes.upper;
    EXPECT_GE(book_->GetInnerSplitter()->GetSize().x - preview, C3WaySplitterFrame::kMinPaneWidth) << sizes.preview;
  }
}

TEST_F(BookWindowTest, TheTabsTooltipGivesTheBooksFullPath) {
  const auto tooltip = [this] { return BookTabTooltip::Get(*book_); };
  for (const char* path : {"/books/Friends.AB2", "/other/Friends.AB2"}) {
    view_->GetDocument()->SetFilename(path);
    EXPECT_EQ(PumpUntilEqual(tooltip, path), path);
  }
}

TEST_F(BookWindowTest, ThePendingPlacementIsKeptForStoring) {
  const WinPlacementRec placement = WindowPlacement::Make(WindowPlacement::kShowNormal, wxRect(10, 10, 300, 200));
  book_->SetPendingPlacement(placement);
  EXPECT_TRUE(book_->HasPendingPlacement());
  wxActivateEvent activate(wxEVT_ACTIVATE, true);
  book_->GetEventHandler()->ProcessEvent(activate);
  EXPECT_FALSE(book_->HasPendingPlacement());
  const WinPlacementRec kept = book_->GetPlacement();
  EXPECT_EQ(WindowPlacement::NormalRect(kept), wxRect(10, 10, 300, 200));
}

TEST_F(BookWindowTest, AMenuOrToolBarClickRepaintsTheEditedRow) {
  wxMenuEvent open(wxEVT_MENU_OPEN, 0, frame_->GetMenuBar()->GetMenu(0));
  frame_->ProcessWindowEvent(open);
  EXPECT_EQ(view_->repaints, 1);
  wxMouseEvent down(wxEVT_LEFT_DOWN);
  frame_->GetToolBar()->GetEventHandler()->ProcessEvent(down);
  EXPECT_EQ(view_->repaints, 2);
}

}  // namespace
