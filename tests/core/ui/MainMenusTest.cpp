#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>

#include "core/record/CommandIds.h"
#include "core/ui/MainMenus.h"

namespace {

wxString PromptOf(wxMenuBar& bar, int command) {
  wxMenuItem* item = bar.FindItem(WxCommandId(command));
  return item ? item->GetHelp() : wxString("(no item)");
}

TEST(MainMenus, CommandsShowTheirStatusBarPrompts) {
  const struct {
    int command;
    const char* prompt;
  } cases[] = {
      {kCmdOptionsWizard, "Assistance setting options"},
      {kCmdCardTracker, "View a Card List"},
  };
  for (bool cardTracker : {false, true}) {
    std::unique_ptr<wxMenuBar> bar(MainMenus::Build(cardTracker));
    for (const auto& c : cases) {
      if (cardTracker && c.command == kCmdCardTracker) continue;  // the Card Tracker bar shows Show Card List
      EXPECT_EQ(PromptOf(*bar, c.command), c.prompt) << c.command;
    }
  }
}

}  // namespace
