/*
 * Starts the program, sends its Help commands to the main window one after another as menu events,
 * and compares the file name of the page the help window then shows with the expected one.
 */
#include <wx/event.h>

#include <string>

#include "core/record/CommandIds.h"
#include "core/services/HelpLayer.h"
#include "core/ui/frame/MainFrame.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "tests/app/AppFixture.h"

namespace {

// Only the part after the last slash is kept, so a page opened as "book/support.htm" gives
// "support.htm"; with no help window the result is empty and matches no case.
std::string ShownPage(CHtmlHelpLayer& help) {
  wxHtmlHelpWindow* window = help.GetShownWindow();
  return window ? window->GetHtmlWindow()->GetOpenedPage().AfterLast('/').utf8_string() : std::string();
}

}  // namespace

class HelpCommandsTest : public AppTest {};

// The program starts with its help book installed and takes it away at exit.
TEST_F(HelpCommandsTest, TheHelpMenuAndTheToolBarsHelpOpenTheirPages) {
  SetStartupWindows(false, false, false);
  ASSERT_TRUE(Start());
  // The cast gives null both when no layer is installed and when it is of another type.
  auto* help = dynamic_cast<CHtmlHelpLayer*>(HelpLayer::Installed());
  ASSERT_NE(help, nullptr);

  const struct {
    int command;
    const char* page;
  } cases[] = {
      {kCmdHelpTopics, "contents.htm"},
      {kCmdHelp, "main-window.htm"},
      {kCmdTechnicalSupport, "support.htm"},
      {kCmdOfficeCompatible, "office-compatible.htm"},
      {kCmdHowAddAddress, "how-add-address.htm"},
      {kCmdHowEditAddress, "how-edit-address.htm"},
      {kCmdHowFindAddress, "how-find-address.htm"},
      {kCmdHowUseGroups, "how-use-groups.htm"},
      {kCmdHowPrintAddresses, "how-print-addresses.htm"},
      {kCmdHowPrintLabels, "how-print-labels.htm"},
      {kCmdHowDial, "how-dial.htm"},
      {kCmdHowCallLog, "how-call-log.htm"},
      {kCmdHowTrackCards, "how-track-cards.htm"},
      {kCmdHowEventReminder, "how-event-reminder.htm"},
      {kCmdHowImportExport, "how-import-export.htm"},
      {kCmdHowBackUp, "how-back-up.htm"},
      {kCmdHowSearchReplace, "how-search-replace.htm"},
      {kCmdHowSetupColumns, "how-setup-columns.htm"},
  };
  // The cases share one help layer, and no two name the same page, so a command that opens nothing
  // fails on the page left by the one before.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    wxCommandEvent command(wxEVT_MENU, WxCommandId(c.command));
    // The handlers run before this returns, so the page can be read without pumping events.
    app_->GetMainFrame()->ProcessWindowEvent(command);
    EXPECT_EQ(ShownPage(*help), c.page);
  }
  Stop();
  EXPECT_EQ(HelpLayer::Installed(), nullptr);
}
