// Where the program's dialogs open: whole on the screen and centred on the
// window they belong to, also in the state a letters run leaves behind (its
// Letters window hidden, the wizard that owned it gone), which must not be
// taken for the window a dialog belongs to.

#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/ui/DialogPlacement.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/startup/DlgSurvey.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "tests/app/AppFixture.h"
#include "tests/support/EnvironmentValue.h"
#include "tests/support/EventPump.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

// The step aside from the middle of its window that the program gives a
// few dialogs (Toolbars; Group Setup opened from another dialog), and how far a dialog may stand
// from where it belongs (a size rounded by the toolkit).
const wxPoint kStepAside(70, 42);
constexpr int kSlack = 6;

wxPoint Middle(const wxRect& rect) { return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2); }

// The kind of one of the toolkit's own dialogs; null for the program's own.
const char* ToolkitKind(const wxDialog& dialog) {
  if (dynamic_cast<const wxMessageDialogBase*>(&dialog)) return "message box";
  if (dynamic_cast<const wxFileDialogBase*>(&dialog)) return "file chooser";
  if (dynamic_cast<const wxFontDialogBase*>(&dialog)) return "font chooser";
  return nullptr;
}

// The window of the program a toolkit dialog stands over: the one its window
// is kept above when it has its window already, else the one it was given.
const wxWindow* ToolkitParent(const wxDialog& dialog) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_WINDOW(widget)) return dialog.GetParent() ? wxGetTopLevelParent(dialog.GetParent()) : nullptr;
  GtkWindow* over = gtk_window_get_transient_for(GTK_WINDOW(widget));
  for (const wxWindow* window : wxTopLevelWindows)
    if (over && window->GetHandle() == GTK_WIDGET(over)) return window;
  return nullptr;
}

// Answers the toolkit's own dialogs (message boxes, file and font choosers)
// with Cancel before they are shown, noting each one's kind and the window
// it stands over; the program's own dialogs go on to be shown.
class ToolkitDialogs : public wxModalDialogHook {
 public:
  struct Seen {
    std::string kind;
    const wxWindow* parent;
  };

  ToolkitDialogs() { Register(); }
  ~ToolkitDialogs() override { Unregister(); }

  std::vector<Seen> seen;

 protected:
  int Enter(wxDialog* dialog) override {
    const char* kind = dialog ? ToolkitKind(*dialog) : nullptr;
    if (!kind) return wxID_NONE;
    seen.push_back({kind, ToolkitParent(*dialog)});
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// A command that shows the toolkit's own dialogs, and their kinds in order.
struct ToolkitCase {
  const char* what;
  int command;
  std::vector<std::string> kinds;
};

// A dialog the program opens with a command, and where it belongs.
struct DialogCase {
  const char* what;
  int command;
  wxPoint step;  // from the middle of the main window
  bool onScreen = false;  // in the middle of the screen instead (Tip of the Day)
};

class DialogPlacementTest : public AppTest {
 protected:
  // Opens each dialog and checks it stands whole on the screen and in the
  // middle of the main window as the screen shows it (after its step).
  void ExpectCentred(const CMainFrame& main, std::initializer_list<DialogCase> dialogs) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    ToolkitDialogs toolkit;
    for (const DialogCase& d : dialogs) {
      SCOPED_TRACE(d.what);
      const wxPoint middle = (d.onScreen ? Middle(screen) : Middle(DialogPlacement::FrameRect(main))) + d.step;
      ExpectOpensAt(middle, [this, &d] { Choose(d.command); });
      if (d.command == kCmdCardTracker) Choose(kCmdAddressBrowser);
    }
  }

  // Runs open, which shows one of the program's dialogs, and checks the
  // dialog stands whole on the screen with its middle at middle. A dialog
  // the toolkit grows once shown is moved back to its middle a moment
  // later: its place is read once it is there, or when the wait is over.
  static void ExpectOpensAt(const wxPoint& middle, const std::function<void()>& open) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    const auto away = [middle](const wxRect& rect) { return Middle(rect) - middle; };
    const auto placed = [&screen, &away](const wxRect& rect) {
      const wxPoint off = away(rect);
      return screen.Contains(rect) && std::abs(off.x) <= kSlack && std::abs(off.y) <= kSlack;
    };
    wxRect shown;
    ModalScript script;
    script.Then([](const wxDialog& dialog) { return !ToolkitKind(dialog); },
                [&shown, &placed](wxDialog& dialog) {
                  PumpUntil([&] { return placed(shown = DialogPlacement::FrameRect(dialog)); });
                  // Cancel where the dialog has it: closing some asks first.
                  if (dialog.FindWindow(wxID_CANCEL))
                    Press(dialog, wxID_CANCEL);
                  else
                    Dismiss(dialog);
                });
    open();
    ASSERT_TRUE(PumpUntil([&script] { return script.Done(); }));
    const wxPoint off = away(shown);
    EXPECT_TRUE(placed(shown)) << "at " << shown.x << "," << shown.y << ", " << shown.width << " by "
                               << shown.height << ": " << off.x << "," << off.y << " from where it belongs";
  }

  // Runs each command and checks that every toolkit dialog it shows stands
  // over the main window, which the window manager then centres it on.
  void ExpectOverTheMainWindow(const CMainFrame& main, std::initializer_list<ToolkitCase> cases) {
    for (const ToolkitCase& c : cases) {
      SCOPED_TRACE(c.what);
      ToolkitDialogs toolkit;
      Choose(c.command);
      std::vector<std::string> kinds;
      for (const ToolkitDialogs::Seen& seen : toolkit.seen) {
        kinds.push_back(seen.kind);
        EXPECT_EQ(seen.parent, &main) << seen.kind << " stands over "
                                      << (seen.parent ? seen.parent->GetLabel().utf8_string() : "no window");
      }
      EXPECT_EQ(kinds, c.kinds);
    }
  }

  // Opens a full book with the main window as a user has it, with room for
  // the largest dialog, once the screen shows it there.
  CMainFrame* StartWithBook() {
    SetStartupWindows(false, false, false);
    if (!Start()) return nullptr;
    const std::string book = home_.Path("Full.AB2");
    FixtureBooks::CopyFullBookTo(book);
    if (!app_->OpenDocumentFile(book)) return nullptr;
    CMainFrame* main = app_->GetMainFrame();
    main->SetSize(100, 60, 1100, 900);
    // (Until the toolkit has moved the window, the screen has it elsewhere.)
    const wxRect asked(100, 60, 1100, 900);
    const bool there = PumpUntil([main, asked] {
      return main->IsShownOnScreen() && main->GetScreenRect() == asked && DialogPlacement::FrameRect(*main) == asked;
    });
    return there ? main : nullptr;
  }
};

TEST_F(DialogPlacementTest, EveryDialogOpensCentredOnTheMainWindowAfterALettersRun) {
  CMainFrame* main = StartWithBook();
  ASSERT_NE(main, nullptr);
  // What a letters run leaves: the Letters window, hidden, at the top of
  // the windows, and a window that asked for it, gone.
  auto* letters = new wxDialog(nullptr, wxID_ANY, "Letters", wxPoint(0, 0), wxSize(200, 100));
  letters->Hide();
  auto* wizard = new wxDialog(nullptr, wxID_ANY, "Printing Wizard", wxPoint(0, 0), wxSize(200, 100));
  wizard->Destroy();
  wxTheApp->SetTopWindow(letters);

  ExpectCentred(*main, {
      {"Print Preview (the print wizard)", kCmdPrintPreview, {}},
      {"Print Setup", kCmdPrintSetup, {}},
      {"New Address Book", kCmdFileNew, {}},
      // (The full book takes no new address: the sheet edits one.)
      {"Edit Address (the address sheet)", kCmdEditAddress, {}},
      {"Find", kCmdFind, {}},
      {"Select", kCmdSelect, {}},
      {"Search and Replace", kCmdSearchReplace, {}},
      {"Card Tracker (Show Card List)", kCmdCardTracker, {}},
      {"Group Setup", kCmdGroupSetup, {}},
      {"Setup Columns", kCmdSetupColumns, {}},
      {"Address Preview", kCmdAddressPreview, {}},
      {"Toolbars", kCmdToolbars, kStepAside},
      {"Options Wizard", kCmdOptionsWizard, {}},
      {"Settings", kCmdSettings, {}},
      {"Dial Setup", kCmdDialSetup, {}},
      {"Modem Setup", kCmdModemSetup, {}},
      {"Setup Internet Browser", kCmdSetupBrowser, {}},
      {"Show Groups", kCmdShowGroups, {}},
      {"Assign Groups", kCmdAssignGroups, {}},
      {"Import", kCmdImport, {}},
      {"Export", kCmdExport, {}},
      {"Password", kCmdPassword, {}},
      {"Enter Call", kCmdEnterCall, {}},
      {"Call Log", kCmdCallLog, {}},
      {"About", kCmdAbout, {}},
      {"Tip of the Day", kCmdTipOfTheDay, {}, true},
  });
  ExpectOverTheMainWindow(*main, {
      {"Backup (its reminder, then where the set goes)", kCmdBackup, {"message box", "file chooser"}},
      {"Restore", kCmdRestore, {"file chooser"}},
      {"Open", kCmdFileOpen, {"file chooser"}},
      {"Save As", kCmdFileSaveAs, {"file chooser"}},
      {"Address Browser Font", kCmdBrowserFont, {"font chooser"}},
      {"Preview Font", kCmdPreviewFont, {"font chooser"}},
  });
  {
    // With no reminder program to reach, Event Reminder says why in a box.
    const EnvironmentValue noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    const EnvironmentValue noRuntime("XDG_RUNTIME_DIR", "/nonexistent");
    ExpectOverTheMainWindow(*main, {{"Event Reminder (no reminder program)", kCmdEventReminder, {"message box"}}});
  }
  wxTheApp->SetTopWindow(nullptr);
  letters->Destroy();
  Stop();
}

// A window manager can leave the toolkit's idea of where a window restored
// maximised at a start stands one title bar below where its frame is on the
// screen. A dialog that centres itself on the main window before it is
// shown (the print wizard), one left where it is made, and one its code puts
// a step aside, still open in the middle of the main window as the screen
// shows it (after the step).
TEST_F(DialogPlacementTest, DialogsOpenCentredOnTheMainWindowWhenTheToolkitTakesItATitleBarLow) {
  CMainFrame* main = StartWithBook();
  ASSERT_NE(main, nullptr);
  main->m_y += 24;
  ASSERT_EQ(main->GetScreenRect().y, DialogPlacement::FrameRect(*main).y + 24);
  ExpectCentred(*main, {
                           {"Print Preview (the print wizard)", kCmdPrintPreview, {}},
                           {"Settings", kCmdSettings, {}},
                           {"Toolbars", kCmdToolbars, kStepAside},
                       });
  Stop();
}

// The start-up windows stand on the screen, not on the main window: the
// Welcome window 15 pixels below its middle, the Tip of the Day and the
// survey invitation in it. So they stand also while the main window of a
// first start is being maximised, when the toolkit still takes it to be
// where it was before, as the window manager does not show it.
TEST_F(DialogPlacementTest, StartUpWindowsStandOnTheScreenWhileTheMainWindowIsBeingMaximised) {
  CMainFrame* main = StartWithBook();
  ASSERT_NE(main, nullptr);
  // The first start's window before the window manager maximised it.
  main->m_x = 5;
  main->m_y = 5;
  main->m_width = 625;
  main->m_height = 455;
  ASSERT_NE(main->GetScreenRect(), DialogPlacement::FrameRect(*main));
  const struct {
    const char* what;
    std::function<int(wxWindow*)> show;
    wxPoint step;
  } cases[] = {
      {"Welcome", [](wxWindow* parent) { return CDlgWelcome(parent, true).ShowModal(); }, {0, 15}},
      {"Tip of the Day", [](wxWindow* parent) { return CDlgTipOfDay(parent, -1, true, nullptr).ShowModal(); }, {}},
      {"Survey", [](wxWindow* parent) { return CDlgSurvey(parent).ShowModal(); }, {}},
  };
  const wxRect screen = wxDisplay(0u).GetClientArea();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectOpensAt(Middle(screen) + c.step, [&c, main] { c.show(main); });
  }
  Stop();
}

}  // namespace
