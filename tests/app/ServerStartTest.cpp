/*
 * Checks how a start made on behalf of another program differs from a normal one. The argument
 * test comes first, on plain strings; the fixture tests then run the whole program between Start
 * and Stop. A served start carries a one-time flag that makes the next New be refused, and the
 * tests follow that flag from set to spent. A normal start serves as the contrast, with the flag
 * clear and the program path written.
 */
#include <wx/docview.h>
#include <wx/fileconf.h>

#include "app/CommandText.h"
#include "core/about/DlgAbout.h"
#include "core/record/CommandIds.h"
#include "core/services/BrowserLauncher.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/startup/SplashWnd.h"
#include "exchange/DlgNewBookFile.h"
#include "platform/Profile.h"
#include "platform/ProgramFolders.h"
#include "tests/app/AppFixture.h"

namespace {

TEST(CommandText, EmbeddingAndAutomationMarkAStartToServeAnotherProgram) {
  // The whole argument must match, in either case and at any position: "-Automation" counts after
  // "book.AB2", while the shortened "-Embed" does not.
  const std::pair<std::vector<std::string>, bool> cases[] = {
      {{}, false},
      {{"-Embedding"}, true},
      {{"-embedding"}, true},
      {{"-AUTOMATION"}, true},
      {{"book.AB2", "-Automation"}, true},
      {{"-Embed"}, false},
      {{"/Embedding"}, false},  // a path on this system
      {{"-fEmbedding"}, false},
  };
  for (const auto& [arguments, server] : cases) EXPECT_EQ(CommandText::IsServerStart(arguments), server);
}

class ServerStartTest : public AppTest {
 protected:
  // Opens the INI file anew on each call, so the answer comes from what is on disk and not from
  // values a live Profile holds.
  bool ProgramPathWritten() const {
    wxFileConfig ini(wxString(), wxString(), wxString::FromUTF8(ProgramFolders::ConfigDir() + "TOVRANE.INI"),
                     wxString(), wxCONFIG_USE_LOCAL_FILE);
    return ini.HasEntry("/TovraneKelvor/AddrBook2Exe");
  }
};

// Started to serve another program: no splash and no tip, the main window,
// the Welcome loop while no book is open, whose first New is refused; none of
// a normal start's registration, posted commands or run counting.
TEST_F(ServerStartTest, EmbeddingShowsTheWindowAndRefusesTheFirstNew) {
  SetStartupWindows(true, true, true);
  Profile::Get().WriteInt("StartupWiz", "ShowStartupWiz", 1);
  ModalScript script;
  // Queued before Start, because the Welcome loop runs inside it and needs its answers ready.
  script.Then(CDlgWelcome::kId, [](wxDialog& d) { Press(d, CDlgWelcome::kNewButton); })
      .Then(CDlgWelcome::kId, Dismiss);
  ASSERT_TRUE(Start({"-Embedding"}));
  // Welcome came twice (both steps were taken), no New Address Book between.
  EXPECT_EQ(script.Seen(), std::vector<int>{CDlgWelcome::kId});
  EXPECT_TRUE(script.Done());
  EXPECT_TRUE(app_->GetMainFrame()->IsShown());
  EXPECT_FALSE(app_->IsSplashShown());
  EXPECT_EQ(app_->CountOpenDocuments(), 0);
  // Already clear: the New pressed in Welcome used up the one refusal.
  EXPECT_FALSE(app_->GetSkipNextNewDocument());
  EXPECT_FALSE(ProgramPathWritten());
  EXPECT_FALSE(Profile::Get().HasEntry("Program", CKelvorApp::kRunCountKey));
  Stop();
}

TEST_F(ServerStartTest, AutomationRefusesOnlyTheNextNew) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start({"-automation"}));
  // Still set, since no Welcome window was shown in which New could be pressed.
  EXPECT_TRUE(app_->GetSkipNextNewDocument());
  {
    // No steps are queued: the refused New must end before it asks for a file.
    ModalScript script;
    app_->GetDocManager()->CreateNewDocument();
    EXPECT_TRUE(script.Seen().empty());
    EXPECT_FALSE(app_->GetSkipNextNewDocument());
  }
  {
    ModalScript script;
    script.Then(CDlgNewBookFile::kIdDialog, CreateBook(home_.Root(), "Served"));
    app_->GetDocManager()->CreateNewDocument();
    EXPECT_EQ(script.Seen(), std::vector<int>{CDlgNewBookFile::kIdDialog});
  }
  EXPECT_EQ(app_->CountOpenDocuments(), 1);
  Stop();
}

TEST_F(ServerStartTest, AboutAndTheBrowserLauncherAreThereOnANormalStart) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  EXPECT_NE(BrowserLauncher::Installed(), nullptr);
  EXPECT_FALSE(app_->GetSkipNextNewDocument());
  // Shows that the check can succeed, which gives the EXPECT_FALSE in the embedding test its
  // meaning.
  EXPECT_TRUE(ProgramPathWritten());
  ModalScript script;
  script.Then(CDlgAbout::kId, [](wxDialog& d) { Press(d, wxID_OK); });
  wxCommandEvent about(wxEVT_MENU, WxCommandId(kCmdAbout));
  app_->GetMainFrame()->ProcessWindowEvent(about);
  EXPECT_TRUE(script.Done());
  Stop();
  EXPECT_EQ(BrowserLauncher::Installed(), nullptr);
}

}  // namespace
