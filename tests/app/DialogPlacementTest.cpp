// Where the program's dialogs open: whole on the screen and centred on the
// window they belong to, also in the state a letters run leaves behind (its
// Letters window hidden, the wizard that owned it gone), which must not be
// taken for the window a dialog belongs to.

#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/msgdlg.h>

#include <cstdlib>
#include <string>

#include "core/record/CommandIds.h"
#include "core/ui/DialogPlacement.h"
#include "core/ui/frame/MainFrame.h"
#include "tests/app/AppFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/books/FixtureBooks.h"

namespace {

// The step aside from the middle of its window that the program gives a
// few dialogs (Toolbars; Group Setup opened from another dialog), and how far a dialog may stand
// from where it belongs (a size rounded by the toolkit).
const wxPoint kStepAside(70, 42);
constexpr int kSlack = 6;

wxPoint Middle(const wxRect& rect) { return rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2); }

// A dialog the program opens with a command, and where it belongs.
struct DialogCase {
  const char* what;
  int command;
  wxPoint step;  // from the middle of the main window
};

class DialogPlacementTest : public AppTest {
 protected:
  // Opens each dialog and checks it stands whole on the screen and in the
  // middle of the main window as the screen shows it (after its step).
  void ExpectCentred(const CMainFrame& main, std::initializer_list<DialogCase> dialogs) {
    const wxRect screen = wxDisplay(0u).GetClientArea();
    for (const DialogCase& d : dialogs) {
      SCOPED_TRACE(d.what);
      wxRect shown;
      ModalScript script;
      script.Then([](const wxDialog& dialog) { return !dynamic_cast<const wxMessageDialogBase*>(&dialog); },
                  [&shown](wxDialog& dialog) {
                    shown = DialogPlacement::FrameRect(dialog);
                    // Cancel where the dialog has it: closing some asks first.
                    if (dialog.FindWindow(wxID_CANCEL))
                      Press(dialog, wxID_CANCEL);
                    else
                      Dismiss(dialog);
                  });
      Choose(d.command);
      ASSERT_TRUE(PumpUntil([&script] { return script.Done(); }));
      if (d.command == kCmdCardTracker) Choose(kCmdAddressBrowser);
      EXPECT_TRUE(screen.Contains(shown)) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
      const wxPoint away = Middle(shown) - Middle(DialogPlacement::FrameRect(main)) - d.step;
      EXPECT_LE(std::abs(away.x), kSlack) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
      EXPECT_LE(std::abs(away.y), kSlack) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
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
  });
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

}  // namespace
