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

class DialogPlacementTest : public AppTest {};

TEST_F(DialogPlacementTest, EveryDialogOpensCentredOnTheMainWindowAfterALettersRun) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  const std::string book = home_.Path("Full.AB2");
  FixtureBooks::CopyFullBookTo(book);
  ASSERT_NE(app_->OpenDocumentFile(book), nullptr);
  // The main window as a user has it, with room for the largest dialog.
  CMainFrame* main = app_->GetMainFrame();
  main->SetSize(100, 60, 1100, 900);
  // (Until the toolkit has moved the window, the screen has it elsewhere.)
  const wxRect asked(100, 60, 1100, 900);
  ASSERT_TRUE(PumpUntil([main, asked] {
    return main->IsShownOnScreen() && main->GetScreenRect() == asked && DialogPlacement::FrameRect(*main) == asked;
  }));
  // What a letters run leaves: the Letters window, hidden, at the top of
  // the windows, and a window that asked for it, gone.
  auto* letters = new wxDialog(nullptr, wxID_ANY, "Letters", wxPoint(0, 0), wxSize(200, 100));
  letters->Hide();
  auto* wizard = new wxDialog(nullptr, wxID_ANY, "Printing Wizard", wxPoint(0, 0), wxSize(200, 100));
  wizard->Destroy();
  wxTheApp->SetTopWindow(letters);

  const struct {
    const char* what;
    int command;
    wxPoint step;  // from the middle of the main window
  } dialogs[] = {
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
  };
  const wxRect screen = wxDisplay(0u).GetClientArea();
  for (const auto& d : dialogs) {
    SCOPED_TRACE(d.what);
    wxRect shown;
    ModalScript script;
    script.Then([](const wxDialog& dialog) { return !dynamic_cast<const wxMessageDialogBase*>(&dialog); },
                [&shown](wxDialog& dialog) {
                  shown = dialog.GetScreenRect();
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
    const wxPoint away = Middle(shown) - Middle(main->GetScreenRect()) - d.step;
    EXPECT_LE(std::abs(away.x), kSlack) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
    EXPECT_LE(std::abs(away.y), kSlack) << shown.x << "," << shown.y << " " << shown.width << "x" << shown.height;
  }
  wxTheApp->SetTopWindow(nullptr);
  letters->Destroy();
  Stop();
}

}  // namespace
