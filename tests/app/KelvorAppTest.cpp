#include <wx/checkbox.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/fileconf.h>
#include <wx/process.h>
#include <wx/snglinst.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/textctrl.h>
#include <wx/testing.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>

#include "browser/panes/ABNotesView.h"
#include "browser/KelvorView.h"
#include "core/ui/frame/3WaySplitterFrame.h"
#include "core/document/KelvorDoc.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABConfigFile.h"
#include "core/ui/draw/ABDisplayFonts.h"
#include "core/record/CommandIds.h"
#include "core/ui/startup/DlgSurvey.h"
#include "core/services/UserPrompts.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/frame/MainMenus.h"
#include "core/ui/frame/ABSplitWnd.h"
#include "core/ui/frame/WindowPlacement.h"
#include "core/ui/startup/SplashWnd.h"
#include "entry/settings/DlgStartWizIntro.h"
#include "entry/settings/OptionsWizard.h"
#include "entry/settings/StartWizSheet.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DlgAddPage.h"
#include "entry/sheet/DlgAddSheet.h"
#include "exchange/DlgNewBookFile.h"
#include "platform/InstanceBus.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "printengine/PrintJobSettings.h"
#include "tests/app/AppFixture.h"
#include "tests/support/EnvironmentValue.h"
#include "tests/support/PrivatePrintServer.h"
#include "tests/support/FileDialogPath.h"
#include "tests/support/books/FixtureBooks.h"
#include "tests/support/gui/ToolkitLayout.h"

namespace {

// Runs the call on another thread while this one keeps the event loop going,
// so that a bus call can reach a listener of this very process.
template <class F>
auto WhilePumping(F call) {
  auto result = std::async(std::launch::async, call);
  while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) Pump(10);
  return result.get();
}

// Notes the folder the next file dialog starts in, then picks the path in it
// (or cancels when the path is empty). GTK's file chooser takes the picked
// path only once it has read the folder, which it does in the background.
class PickBook : public wxExpectModalBase<wxFileDialog, PickBook> {
 public:
  PickBook(const std::string& path, std::string& startFolder) : path_(wxString::FromUTF8(path)), start_(&startFolder) {}

 protected:
  int OnInvoked(wxFileDialog* dialog) const override {
    *start_ = dialog->GetDirectory().utf8_string();
    if (path_.empty()) return wxID_CANCEL;
    PickDialogPath(dialog, path_);
    return wxID_OK;
  }

 private:
  wxString path_;
  std::string* start_;
};

bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec);
}

// Runs the program as another process while this one keeps its event loop
// going; its exit status, or none when it has not ended within twenty
// seconds.
std::optional<int> RunSecondStart(std::vector<const char*> command) {
  class Ended : public wxProcess {
   public:
    void OnTerminate(int, int exitStatus) override {
      if (abandoned) {
        delete this;
        return;
      }
      status = exitStatus;
      done = true;
    }
    int status = 0;
    bool done = false;
    bool abandoned = false;
  };
  command.push_back(nullptr);
  auto* process = new Ended;
  if (wxExecute(command.data(), wxEXEC_ASYNC, process) == 0) {
    delete process;
    return std::nullopt;
  }
  PumpUntil([process] { return process->done; });
  if (!process->done) {
    process->abandoned = true;  // deletes itself when the process ends
    return std::nullopt;
  }
  const int status = process->status;
  delete process;
  return status;
}

// A print wizard that notes the program's printer, as the print job holds
// it, each time it is asked for, and is cancelled.
class NotingWizard : public PrintWizardWindow {
 public:
  NotingWizard() : previous_(Install(this)) {}
  ~NotingWizard() override { Install(previous_); }
  NotingWizard(const NotingWizard&) = delete;
  NotingWizard& operator=(const NotingWizard&) = delete;

  int Run() override {
    printers.emplace_back(thePrintJob.deviceName);
    return 0;
  }

  std::vector<std::string> printers;

 private:
  PrintWizardWindow* previous_;
};

// While it lives, every message box is answered with OK at once, its text
// noted.
class NotedMessageBoxes : public wxModalDialogHook {
 public:
  NotedMessageBoxes() { Register(); }
  ~NotedMessageBoxes() override { Unregister(); }
  NotedMessageBoxes(const NotedMessageBoxes&) = delete;
  NotedMessageBoxes& operator=(const NotedMessageBoxes&) = delete;

  std::vector<std::string> texts;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (!box) return wxID_NONE;
    texts.push_back(box->GetMessage().utf8_string());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

class KelvorAppTest : public AppTest {
 protected:
  // Starts with only the Welcome window, whose New makes the book; the path.
  std::string StartWithNewBook(const std::string& name) {
    SetStartupWindows(false, true, false);
    ModalScript script;
    script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
        .Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), name));
    EXPECT_TRUE(Start());
    EXPECT_TRUE(script.Done());
    return home_.Path(name + ".AB2");
  }

  // A book file, made in a run of its own that leaves no desktop behind.
  std::string MakeBook(const std::string& name) {
    const std::string path = StartWithNewBook(name);
    app_->CloseAllDocuments();
    Stop();
    return path;
  }

  // The window of the current book once it and the main window's tabs are
  // laid out at the sizes the program gave them; null when none comes.
  C3WaySplitterFrame* LaidOutBook() const {
    C3WaySplitterFrame* window = nullptr;
    PumpUntil([&] {
      wxView* view = app_->GetDocManager()->GetCurrentView();
      window = view ? dynamic_cast<C3WaySplitterFrame*>(view->GetFrame()) : nullptr;
      return window && LaidOutByToolkit(*app_->GetMainFrame()) && LaidOutInItsTab(*window);
    });
    return window && LaidOutInItsTab(*window) ? window : nullptr;
  }

  std::vector<std::string> OpenPaths() const {
    std::vector<std::string> paths;
    for (wxDocument* doc : app_->GetDocManager()->GetDocumentsVector())
      paths.push_back(doc->GetFilename().utf8_string());
    return paths;
  }
};

// ---- Start-up order ------------------------------------------------------------------

TEST_F(KelvorAppTest, SplashStaysIntoItsSecondWholeSecondThenTheTipComes) {
  SetStartupWindows(true, false, true);
  ModalScript script;
  script.Then(CDlgTipOfDay::kId, Dismiss);
  const auto started = std::chrono::steady_clock::now();
  ASSERT_TRUE(Start());
  const auto took = std::chrono::steady_clock::now() - started;
  EXPECT_EQ(script.Seen(), (std::vector<int>{CSplashWnd::kId, CDlgTipOfDay::kId}));
  EXPECT_GE(took, std::chrono::milliseconds(1000));
  EXPECT_FALSE(app_->IsSplashShown());
  EXPECT_TRUE(app_->GetMainFrame()->IsEnabled());
}

TEST_F(KelvorAppTest, WelcomeNewCreatesABookWithItsEmptyPanesBeforeTheTip) {
  SetStartupWindows(false, true, true);
  ModalScript script;
  script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
      .Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), "Friends"))
      .Then(CDlgTipOfDay::kId, Dismiss);
  ASSERT_TRUE(Start());
  EXPECT_EQ(script.Seen(), (std::vector<int>{CDlgWelcome::kId, CDlgNewBookFile::kIdDialog, CDlgTipOfDay::kId}));
  EXPECT_TRUE(app_->GetNewChosenAtStartup());
  ASSERT_EQ(OpenPaths(), std::vector<std::string>{home_.Path("Friends.AB2")});
  EXPECT_TRUE(std::filesystem::exists(home_.Path("Friends.AB2")));

  wxView* view = app_->GetDocManager()->GetDocumentsVector()[0]->GetFirstView();
  auto* window = dynamic_cast<C3WaySplitterFrame*>(view->GetFrame());
  ASSERT_NE(window, nullptr);
  EXPECT_NE(window->GetListPane(), nullptr);
  EXPECT_NE(window->GetPreviewPane(), nullptr);
  auto* notes = dynamic_cast<CABNotesView*>(window->GetNotesPane());
  ASSERT_NE(notes, nullptr);
  EXPECT_EQ(notes->GetEdit()->GetId(), CABNotesView::kEditId);
}

TEST_F(KelvorAppTest, WelcomeCancelStopsTheLoopAndKeepsItsCheckBox) {
  SetStartupWindows(false, true, false);
  ModalScript script;
  script.Then(CDlgWelcome::kId, [](wxDialog& d) {
    static_cast<wxCheckBox*>(d.FindWindow(CDlgWelcome::kShowCheck))->SetValue(false);
    Dismiss(d);
  });
  ASSERT_TRUE(Start());
  EXPECT_EQ(app_->CountOpenDocuments(), 0);
  Stop();

  CABConfigFile config;
  int welcome = -1;
  ASSERT_TRUE(config.GetWelcome(welcome));
  EXPECT_EQ(welcome, 0);
}

// A first start as a new user makes it: the tip closed by its close box after
// its check box was cleared, then the Options Wizard finished with its own
// check box left on. The next start shows neither.
TEST_F(KelvorAppTest, AClearedTipAndAFinishedWizardAreNotShownAtTheNextStart) {
  SetStartupWindows(false, true, true);
  Profile::Get().WriteInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1);
  {
    ModalScript script;
    script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
        .Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), "Friends"))
        .Then(CDlgTipOfDay::kId,
              [](wxDialog& d) {
                static_cast<wxCheckBox*>(d.FindWindow(CDlgTipOfDay::kShowCheck))->SetValue(false);
                Dismiss(d);
              })
        .Then(CDlgStartWizIntro::kId, [](wxDialog& d) { Press(d, wxID_OK); })
        .ThenDialogOf<CStartWizSheet>([](wxDialog& d) {
          for (int step = 1; step <= 8; ++step) Press(d, wxID_FORWARD);  // the last one is Finish
        })
        .ThenDialogOf<CDlgAddSheet>(Dismiss);
    ASSERT_TRUE(Start());
    ASSERT_TRUE(PumpUntil([&script] { return script.Done(); }));
  }
  Stop();

  // Any dialog that still came is closed, and noted.
  ModalScript script;
  const auto any = [](const wxDialog&) { return true; };
  script.Then(any, Dismiss).Then(any, Dismiss);
  ASSERT_TRUE(Start());
  ASSERT_TRUE(PumpUntilQueueEmpty());
  EXPECT_TRUE(script.Seen().empty());
}

TEST_F(KelvorAppTest, ABookOnTheCommandLineOpensWithoutSplashOrWelcome) {
  const std::string path = MakeBook("Work");
  SetStartupWindows(true, true, true);
  ModalScript script;
  ASSERT_TRUE(Start({path}));
  EXPECT_TRUE(script.Seen().empty());
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{path});
}

// Opening a book, also one already open whose selection was cleared, or the
// command text's book, leaves its first row selected when none was.
TEST_F(KelvorAppTest, OpeningABookSelectsItsFirstRowWhenNoneIs) {
  SetStartupWindows(false, false, false);
  const std::string path = home_.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(path);
  ASSERT_TRUE(Start());
  ASSERT_NE(app_->OpenDocumentFile(path), nullptr);
  auto* view = dynamic_cast<CKelvorView*>(app_->GetDocManager()->GetCurrentView());
  ASSERT_NE(view, nullptr);
  CABAddressList* list = view->GetListPanes().GetActiveList();
  EXPECT_EQ(list->GetCount(), FixtureBooks::kRecords);
  for (bool commandText : {false, true}) {
    SCOPED_TRACE(commandText);
    list->SetSel(-1, false);
    ASSERT_TRUE(list->GetSelItems().empty());
    if (commandText)
      app_->RunCommandLine("-f" + path);
    else
      app_->OpenDocumentFile(path);
    EXPECT_EQ(app_->CountOpenDocuments(), 1);
    EXPECT_EQ(list->GetSelItems(), std::vector<int>{0});
  }
  EXPECT_FALSE(app_->IsSelectionBook(path));  // only while the text runs
}

TEST_F(KelvorAppTest, AMissingBookOnTheCommandLineIsIgnored) {
  SetStartupWindows(false, true, true);
  ModalScript script;
  ASSERT_TRUE(Start({home_.Path("gone.AB2")}));
  EXPECT_EQ(app_->CountOpenDocuments(), 0);
  EXPECT_TRUE(script.Seen().empty());
}

// Answers every message box as Enter does, without a display.
class AnsweredMessages : public UserPrompts {
 public:
  AnsweredMessages() : previous_(Install(this)) {}
  ~AnsweredMessages() override { Install(previous_); }
  int ShowMessage(const std::string&, long style) override { return DefaultAnswer(style); }
  void BeginBusy() override {}
  void EndBusy() override {}

 private:
  UserPrompts* previous_;
};

// Notes each Event Reminder command as it is handled, and whether the
// Options Wizard's question was up then.
class ReminderCommandWatch : public wxEventFilter {
 public:
  ReminderCommandWatch() { wxEvtHandler::AddFilter(this); }
  ~ReminderCommandWatch() override { wxEvtHandler::RemoveFilter(this); }

  int FilterEvent(wxEvent& event) override {
    if (event.GetEventType() == wxEVT_MENU && event.GetId() == WxCommandId(kCmdEventReminder)) {
      ++handled;
      for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && window->GetId() == CDlgStartWizIntro::kId) ++besideTheQuestion;
    }
    return Event_Skip;
  }

  int handled = 0;
  int besideTheQuestion = 0;
};

// A start that brings the Options Wizard's question and the Event Reminder
// shows them one after the other: while the question waits, everything
// queued runs and still the reminder does not; it comes once the question
// is answered.
TEST_F(KelvorAppTest, StartUpDialogsComeOneAtATime) {
  StartWithNewBook("Family");
  Stop();
  Profile::Get().WriteString("Program", "ABReminder Startup", "Yes");
  Profile::Get().WriteInt(COptionsWizard::kSection, COptionsWizard::kShowKey, 1);

  MakeApp();
  ReminderCommandWatch reminder;
  AnsweredMessages messages;
  ModalScript script;
  script.Then(CDlgStartWizIntro::kId, [](wxDialog& question) {
    wxTheApp->ProcessPendingEvents();
    Dismiss(question);
  });
  ASSERT_TRUE(app_->InitInstance({}));
  ASSERT_TRUE(PumpUntil([&] { return script.Done() && reminder.handled > 0; }));
  EXPECT_EQ(reminder.besideTheQuestion, 0);
}

// ---- Desktop and what is stored at exit ----------------------------------------------

TEST_F(KelvorAppTest, SaveDesktopReopensTheBooksOfTheLastRun) {
  const std::string path = StartWithNewBook("Family");
  Stop();

  ModalScript script;
  ASSERT_TRUE(Start());
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{path});
  // A book is open, so the Welcome window does not come.
  EXPECT_TRUE(script.Seen().empty());
}

// Drags the split between the preview and the notes with the mouse, as the
// user does, by the distance; whether the preview came to its new width.
bool DragPreviewSplit(C3WaySplitterFrame& window, int distance) {
  CABSplitWnd* split = window.GetInnerSplitter();
  const int to = split->GetSashPosition() + distance;
  const wxPoint grip(split->GetSashPosition() + split->GetSashSize() / 2, split->GetClientSize().y / 2);
  wxUIActionSimulator mouse;
  mouse.MouseMove(split->ClientToScreen(grip));
  Pump(50);
  mouse.MouseDown();
  Pump(50);
  mouse.MouseMove(split->ClientToScreen(grip + wxSize(distance / 2, 0)));
  Pump(50);
  mouse.MouseMove(split->ClientToScreen(grip + wxSize(distance, 0)));
  Pump(50);
  mouse.MouseUp();
  // The split follows the mouse as it moves; the drag ends with the button.
  return PumpUntil([&] { return split->GetSashPosition() == to && !wxWindow::GetCapture(); });
}

// A window manager shows the main window at its restored size, then
// maximises it: a book reopened with the desktop is laid out in the small
// window first. Its preview and notes split, left as it first came or
// dragged by the user, is where the last run left it once the window has
// its size again; so is the list's height.
TEST_F(KelvorAppTest, TheBooksSplitsAreWhereTheLastRunLeftThem) {
  const wxSize large(1200, 860);
  const WinPlacementRec restoredFirst = WindowPlacement::Make(WindowPlacement::kShowMaximized, wxRect(5, 5, 625, 455));
  const struct {
    const char* book;
    int drag;  // how far the user drags the split, 0 for not at all
  } cases[] = {{"Untouched", 0}, {"Dragged", 200}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.book);
    const std::string book = home_.Path(std::string(c.book) + ".AB2");
    FixtureBooks::CopyFullBookTo(book);
    CABConfigFile().PutPlacement(WindowPlacement::Make(WindowPlacement::kShowNormal, wxRect(wxPoint(0, 0), large)));
    SetStartupWindows(false, false, false);
    ASSERT_TRUE(Start({book}));
    C3WaySplitterFrame* window = LaidOutBook();
    ASSERT_NE(window, nullptr);
    if (c.drag != 0) {
      ASSERT_TRUE(DragPreviewSplit(*window, c.drag));
    }
    int upper = 0, preview = 0;
    window->GetPaneSizes(upper, preview);
    Stop();

    CABConfigFile().PutPlacement(restoredFirst);
    ASSERT_TRUE(Start());
    window = LaidOutBook();
    ASSERT_NE(window, nullptr);
    ASSERT_LT(window->GetInnerSplitter()->GetClientSize().x, preview + C3WaySplitterFrame::kMinPaneWidth);
    app_->GetMainFrame()->SetSize(large);
    ASSERT_TRUE(PumpUntil([&] { return window->GetInnerSplitter()->GetClientSize().x > preview + 200; }));
    window = LaidOutBook();
    ASSERT_NE(window, nullptr);
    int upperAgain = 0, previewAgain = 0;
    window->GetPaneSizes(upperAgain, previewAgain);
    EXPECT_EQ(previewAgain, preview);
    EXPECT_EQ(upperAgain, upper);
    app_->CloseAllDocuments();
    Stop();
  }
}

TEST_F(KelvorAppTest, WithoutSaveDesktopNoBookIsReopened) {
  StartWithNewBook("Club");
  app_->GetOptions().saveDesktop = false;
  Stop();

  CABConfigFile config;
  std::string first;
  EXPECT_FALSE(config.FirstOpenPath(first));
}

TEST_F(KelvorAppTest, ExitStoresFontsTipWelcomeOptionsRecentFilesAndPlacement) {
  const std::string path = StartWithNewBook("Stored");
  LogFontRec font{};
  app_->GetDisplayFonts()->GetListFont(font);
  font.height = -21;
  ASSERT_TRUE(app_->GetDisplayFonts()->SetListFont(font));
  app_->GetOptions().enterAsTab = false;
  {
    ModalScript script;
    script.Then(CDlgTipOfDay::kId, Dismiss);
    wxCommandEvent tip(wxEVT_MENU, WxCommandId(kCmdTipOfTheDay));
    app_->GetMainFrame()->ProcessWindowEvent(tip);
  }
  Stop();

  CABConfigFile config;
  LogFontRec list{}, preview{}, notes{};
  ASSERT_TRUE(config.GetFonts(list, preview, notes));
  EXPECT_EQ(list.height, -21);
  int tipIndex = -1, tipShow = 0;
  ASSERT_TRUE(config.GetTip(tipIndex, tipShow));
  EXPECT_EQ(tipIndex, 0);
  EXPECT_EQ(tipShow, 0);
  int welcome = -1;
  ASSERT_TRUE(config.GetWelcome(welcome));
  EXPECT_EQ(welcome, 1);
  WinPlacementRec placement{};
  EXPECT_TRUE(config.GetPlacement(placement));
  std::string open;
  ASSERT_TRUE(config.FirstOpenPath(open));
  EXPECT_EQ(open, path);

  Profile::Reset();
  EXPECT_EQ(Profile::Get().GetString("Program", "Enter As Tab", ""), "No");
  EXPECT_EQ(Profile::Get().GetString("Recent File List", "File1", ""), path);
}

TEST_F(KelvorAppTest, TheDesktopsEndStoresPlacementAndOpenBooksBeforeTheyClose) {
  const std::string path = StartWithNewBook("Ending");
  CABConfigFile before;
  before.BeginOpenList();
  before.EndOpenList();
  wxCloseEvent query(wxEVT_QUERY_END_SESSION);
  query.SetCanVeto(true);
  app_->ProcessEvent(query);
  EXPECT_FALSE(query.GetVeto());
  EXPECT_TRUE(OpenPaths().empty());

  CABConfigFile config;
  WinPlacementRec placement{};
  EXPECT_TRUE(config.GetPlacement(placement));
  std::string open;
  ASSERT_TRUE(config.FirstOpenPath(open));
  EXPECT_EQ(open, path);
}

TEST_F(KelvorAppTest, RecentFilesTitleAndTabNameBooksByTheirFileNames) {
  const std::string path = StartWithNewBook("Friends");
  app_->GetDocManager()->AddFileToHistory(wxString::FromUTF8(home_.Path("club/Club.AB2")));
  wxMenu* recent = MainMenus::RecentFilesMenu(app_->GetMainFrame()->GetMenuBar());
  ASSERT_NE(recent, nullptr);
  std::vector<std::string> labels;
  for (int i = 0; i < 2; ++i)
    if (const wxMenuItem* item = recent->FindItem(wxID_FILE1 + i)) labels.push_back(item->GetItemLabelText().utf8_string());
  EXPECT_EQ(labels, (std::vector<std::string>{"1 Club.AB2", "2 Friends.AB2"}));

  app_->GetMainFrame()->UpdateTitle();
  EXPECT_EQ(app_->GetMainFrame()->GetTitle(), "Address Book - Friends.AB2");
  const wxDocument* book = app_->GetDocManager()->GetCurrentDocument();
  ASSERT_NE(book, nullptr);
  EXPECT_EQ(book->GetFirstView()->GetFrame()->GetLabel(), "Friends.AB2");
  EXPECT_EQ(book->GetFilename().utf8_string(), path);
}

TEST_F(KelvorAppTest, OpenStartsInTheBooksFolderThenInTheLastFolderUsed) {
  const std::string made = MakeBook("Club");
  std::filesystem::create_directories(home_.Path("club"));
  const std::string book = home_.Path("club/Club.AB2");
  std::filesystem::rename(made, book);
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());

  std::string first, second;
  wxCommandEvent open(wxEVT_MENU, WxCommandId(kCmdFileOpen));
  wxTEST_DIALOG(app_->GetMainFrame()->ProcessWindowEvent(open), PickBook(book, first));
  EXPECT_TRUE(SameFolder(first, ProgramFolders::DataDir())) << first;
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{book});

  wxTEST_DIALOG(app_->GetMainFrame()->ProcessWindowEvent(open), PickBook("", second));
  EXPECT_TRUE(SameFolder(second, home_.Path("club"))) << second;
}

TEST_F(KelvorAppTest, FilesDroppedOnTheMainWindowOpenAsBooks) {
  const std::string first = MakeBook("First");
  const std::string second = MakeBook("Second");
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  ASSERT_EQ(app_->CountOpenDocuments(), 0);
  // The event owns its array of names.
  auto* files = new wxString[2]{wxString::FromUTF8(first), wxString::FromUTF8(second)};
  wxDropFilesEvent drop(wxEVT_DROP_FILES, 2, files);
  app_->GetMainFrame()->ProcessWindowEvent(drop);
  EXPECT_EQ(OpenPaths(), (std::vector<std::string>{first, second}));
}

TEST_F(KelvorAppTest, RecentFilesOfGoneBooksAreEmptied) {
  const std::string kept = MakeBook("Kept");
  Profile::Get().WriteString("Recent File List", "File2", home_.Path("gone.AB2"));
  CKelvorApp::CleanRecentFiles();
  EXPECT_EQ(Profile::Get().GetString("Recent File List", "File1", "?"), kept);
  EXPECT_EQ(Profile::Get().GetString("Recent File List", "File2", "?"), "");
}

TEST_F(KelvorAppTest, StartWritesTheProgramPathIntoTheSharedIniFile) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  wxFileConfig ini(wxString(), wxString(), wxString::FromUTF8(ProgramFolders::ConfigDir() + "TOVRANE.INI"), wxString(),
                   wxCONFIG_USE_LOCAL_FILE);
  EXPECT_EQ(ini.Read("/TovraneKelvor/AddrBook2Exe", ""), wxStandardPaths::Get().GetExecutablePath());
}

// ---- Run count and survey --------------------------------------------------------------

TEST_F(KelvorAppTest, SurveyComesOnTheFifteenthRunAndAfterLaterUntilAnswered) {
  SetStartupWindows(false, false, false);
  Profile::Get().WriteInt("Program", "NumTimesRun", 13);
  struct Run {
    int answer;  // 0: no survey expected
    const char* later;
  };
  const Run runs[] = {{0, ""}, {CDlgSurvey::kLater, "Yes"}, {CDlgSurvey::kNo, "No"}, {0, "No"}};
  for (const Run& run : runs) {
    ModalScript script;
    if (run.answer) script.Then(CDlgSurvey::kId, [answer = run.answer](wxDialog& d) { Press(d, answer); });
    ASSERT_TRUE(Start());
    EXPECT_EQ(script.Seen().empty(), run.answer == 0);
    EXPECT_TRUE(script.Done());
    Stop();
    EXPECT_EQ(Profile::Get().GetString("Program", "RunSurveyLater", ""), run.later);
  }
  EXPECT_EQ(Profile::Get().GetInt("Program", "NumTimesRun", 0), 17);
}

// The survey item is off the Online menu before it is first opened, and off
// the menu bars made later, unless the survey is offered.
TEST_F(KelvorAppTest, SurveyItemIsOnTheOnlineMenuOnlyWhileOffered) {
  SetStartupWindows(false, false, false);
  const auto onlineMenu = [this] {
    wxMenuBar* bar = app_->GetMainFrame()->GetMenuBar();
    return bar->GetMenu(bar->FindMenu("Online"));
  };
  const int survey = WxCommandId(kCmdSurvey);
  Profile::Get().WriteInt("Program", "NumTimesRun", 13);
  ASSERT_TRUE(Start());
  for (bool cardTracker : {false, true}) {
    if (cardTracker) app_->GetMainFrame()->ShowCardTrackerMenu();
    wxMenu* online = onlineMenu();
    EXPECT_EQ(online->FindItem(survey), nullptr);
    EXPECT_FALSE(online->GetMenuItems().GetLast()->GetData()->IsSeparator());
  }
  Stop();

  ModalScript script;
  script.Then(CDlgSurvey::kId, [](wxDialog& d) { Press(d, CDlgSurvey::kNo); });
  ASSERT_TRUE(Start());
  EXPECT_TRUE(script.Done());
  EXPECT_NE(onlineMenu()->FindItem(survey), nullptr);
  Stop();
}

// Each start stores one run more, durably: after its window has been
// painted, and also when the program closes at once.
TEST_F(KelvorAppTest, EachStartStoresOneRunEvenWhenClosedAtOnce) {
  SetStartupWindows(false, false, false);
  Profile::Get().WriteInt("Program", "NumTimesRun", 3);
  int expected = 3;
  for (bool painted : {true, false}) {
    SCOPED_TRACE(painted);
    ASSERT_TRUE(Start());
    ++expected;
    if (painted) {
      EXPECT_TRUE(PumpUntil([&] { return Profile::Get().GetInt("Program", "NumTimesRun", 0) == expected; }));
    }
    Stop();
    Profile::Reset();  // read back from the file
    EXPECT_EQ(Profile::Get().GetInt("Program", "NumTimesRun", 0), expected);
  }
}

// The print server's default queue is the program's printer by the time the
// first print command asks the print wizard: a command sent right after
// start-up, and one that start-up posts itself for another program's print
// request.
TEST_F(KelvorAppTest, TheDefaultPrinterIsKnownBeforeTheFirstPrintCommand) {
  const PrivatePrintServer server;
  const std::string path = home_.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(path);
  SetStartupWindows(false, false, false);
  struct Case {
    const char* name;
    std::vector<std::string> arguments;
    bool sendPrint;
  };
  const Case cases[] = {
      {"Print sent at once", {path}, true},
      {"Print posted for a print request", {"-f", path, "-s", "Smith list", "-wa"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    thePrintJob = PrintJobSettings{};
    ASSERT_TRUE(Start(c.arguments));
    NotingWizard wizard;
    if (c.sendPrint) {
      wxCommandEvent print(wxEVT_MENU, WxCommandId(kCmdPrint));
      app_->GetMainFrame()->ProcessWindowEvent(print);
    }
    ASSERT_TRUE(PumpUntil([&] { return !wizard.printers.empty(); }));
    EXPECT_EQ(wizard.printers, std::vector<std::string>{PrivatePrintServer::kHeldQueue});
    Stop();
  }
}

// ---- Other programs and second starts ----------------------------------------------------

TEST_F(KelvorAppTest, ASecondStartHandsItsCommandTextAndBookOver) {
  const std::string bus = "org.tovrane.KelvorAppTest";
  std::vector<std::string> texts, paths;
  InstanceBus listener({[&](const std::string& t) { texts.push_back(t); return 1; },
                        [&](const std::string& p) { paths.push_back(p); return 1; }},
                       bus);
  if (!listener.Start()) GTEST_SKIP() << "no session bus";

  EXPECT_TRUE(WhilePumping([&] {
    return CKelvorApp::ForwardToRunningInstance({"-f", "b.AB2", "-r", "Smi"}, "/home/u/", bus);
  }));
  EXPECT_TRUE(WhilePumping([&] { return CKelvorApp::ForwardToRunningInstance({"c.AB2"}, "/home/u/", bus); }));
  EXPECT_EQ(texts, (std::vector<std::string>{"-f /home/u/b.AB2 -r Smi", "c.AB2"}));
  EXPECT_EQ(paths, std::vector<std::string>{"/home/u/c.AB2"});
  EXPECT_FALSE(CKelvorApp::ForwardToRunningInstance({"x"}, "/", "org.tovrane.NobodyHere"));
}

TEST_F(KelvorAppTest, TheRunningProgramOpensTheBookASecondStartNames) {
  const std::string path = MakeBook("Shared");
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  if (!app_->GetMainFrame()->IsListening()) GTEST_SKIP() << "no session bus";
  ASSERT_EQ(app_->CountOpenDocuments(), 0);

  // A second start of the program finds this one by its lock, hands the
  // book over and ends successfully.
  EXPECT_EQ(RunSecondStart({KELVOR_BINARY, "-f", path.c_str()}), std::optional<int>(0));
  EXPECT_EQ(PumpUntilEqual([this] { return app_->CountOpenDocuments(); }, 1), 1);
  EXPECT_EQ(OpenPaths(), std::vector<std::string>{path});
}

TEST_F(KelvorAppTest, ASecondStartThatNobodyAnswersEndsWithAFailure) {
  // The running copy's lock is held, but no program answers on the bus.
  ProgramFolders::EnsureDir(ProgramFolders::ConfigDir());
  wxSingleInstanceChecker lock;
  ASSERT_TRUE(lock.Create("Kelvor", wxString::FromUTF8(ProgramFolders::ConfigDir())));
  const std::optional<int> status = RunSecondStart({KELVOR_BINARY, "-f", home_.Path("book.AB2").c_str()});
  ASSERT_TRUE(status.has_value());
  EXPECT_NE(*status, 0);
}

// ---- The reminder program -------------------------------------------------------------

// A first start with the Event Reminder's start-up option on and no reminder
// program to reach (no session bus at all): the first address is added and
// nothing interrupts it; the Event Reminder command says why it cannot open.
TEST_F(KelvorAppTest, WithoutAReminderProgramTheFirstAddIsNotInterrupted) {
  const EnvironmentValue noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
  const EnvironmentValue noRuntime("XDG_RUNTIME_DIR", "/nonexistent");
  SetStartupWindows(false, true, false);
  Profile::Get().WriteString("Program", "ABReminder Startup", "Yes");
  NotedMessageBoxes boxes;
  ModalScript script;
  script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
      .Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), "Friends"))
      .ThenDialogOf<CDlgAddSheet>([](wxDialog& d) {
        auto& sheet = static_cast<CDlgAddSheet&>(d);
        static_cast<wxTextCtrl*>(sheet.GetPage(0)->FindWindow(kIdP1Last))->SetValue("Smith");
        Press(d, wxID_OK);
      });
  ASSERT_TRUE(Start());
  ASSERT_TRUE(PumpUntil([&script] { return script.Done(); }));
  // The start-up reminder was queued as the Add sheet's modal loop ended,
  // before control came back here: what is queued now runs after it.
  bool after = false;
  app_->GetMainFrame()->CallAfter([&after] { after = true; });
  ASSERT_TRUE(PumpUntil([&after] { return after; }));
  EXPECT_TRUE(boxes.texts.empty()) << boxes.texts.front();
  const auto books = app_->GetDocManager()->GetDocumentsVector();
  ASSERT_EQ(books.size(), 1u);
  EXPECT_EQ(static_cast<CKelvorDoc*>(books.front())->GetDatabase()->GetRecordCount(), 1);

  wxCommandEvent command(wxEVT_MENU, WxCommandId(kCmdEventReminder));
  app_->GetMainFrame()->GetEventHandler()->ProcessEvent(command);
  EXPECT_EQ(boxes.texts, std::vector<std::string>{"Cannot start Event Reminder!"});
}

}  // namespace
