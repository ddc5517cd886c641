/*
 * Builds the menu bar in both its forms, with the card tracker and without, and checks the
 * prompts, identifiers and labels a user meets there. One helper looks up a single command's help
 * text, the other walks a menu and its submenus to gather the command items. Each bar is made
 * without a window and belongs to a unique_ptr, so items gathered from it are valid only within
 * that pass of the loop.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/ui/frame/MainMenus.h"

namespace {

// A command that is not on the bar yields "(no item)", so the comparison fails with a readable
// text instead of a null pointer being followed.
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
      {kCmdImport, "Imports from "},
      {kCmdExport, "Exports to "},
      {kCmdMergeBooks, "Merge two Address Books into one"},
  };
  for (bool cardTracker : {false, true}) {
    std::unique_ptr<wxMenuBar> bar(MainMenus::Build(cardTracker));
    for (const auto& c : cases) {
      if (cardTracker && c.command == kCmdCardTracker) continue;  // the Card Tracker bar shows Show Card List
      EXPECT_EQ(PromptOf(*bar, c.command), c.prompt) << c.command;
    }
  }
}

// Every command item of both bars, submenus included.
void CollectCommands(wxMenu& menu, std::vector<wxMenuItem*>& items) {
  for (wxMenuItem* item : menu.GetMenuItems()) {
    // The entry that opens a submenu is not gathered itself, only what lies inside it.
    if (item->IsSubMenu())
      CollectCommands(*item->GetSubMenu(), items);
    else if (!item->IsSeparator())
      items.push_back(item);
  }
}

TEST(MainMenus, EveryCommandHasAPrompt) {
  for (bool cardTracker : {false, true}) {
    std::unique_ptr<wxMenuBar> bar(MainMenus::Build(cardTracker));
    std::vector<wxMenuItem*> items;
    for (size_t menu = 0; menu < bar->GetMenuCount(); ++menu) CollectCommands(*bar->GetMenu(menu), items);
    for (wxMenuItem* item : items)
      EXPECT_FALSE(item->GetHelp().empty()) << CommandFromWxId(item->GetId()) << " " << item->GetItemLabelText();
  }
}

TEST(MainMenus, TheFileMenuHoldsImportExportAndMergeInOnePopup) {
  for (bool cardTracker : {false, true}) {
    std::unique_ptr<wxMenuBar> bar(MainMenus::Build(cardTracker));
    wxMenu* file = bar->GetMenu(bar->FindMenu("File"));
    ASSERT_NE(file, nullptr);
    // Looking up a label gives only an id, so a second lookup turns that id into the item. The
    // label search ignores the "&" mnemonic.
    wxMenuItem* popup = file->FindItem(file->FindItem("Import/Export/Merge"));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsSubMenu());
    EXPECT_EQ(popup->GetItemLabel(), "&Import/Export/Merge");
    wxMenu* items = popup->GetSubMenu();
    ASSERT_EQ(items->GetMenuItemCount(), 3u);
    const int commands[] = {kCmdImport, kCmdExport, kCmdMergeBooks};
    for (size_t at = 0; at < 3; ++at) EXPECT_EQ(items->FindItemByPosition(at)->GetId(), WxCommandId(commands[at]));
    // None of them stands in the File menu itself.
    for (int command : commands) EXPECT_EQ(file->FindChildItem(WxCommandId(command)), nullptr);
  }
}

}  // namespace
