#include <gtest/gtest.h>

#include <cstring>

#include "browser/ViewCommands.h"
#include "browser/ViewStatusTexts.h"
#include "core/record/AddrRec.h"
#include "core/store/KelvorDocData.h"

namespace {

constexpr int kAdd = 32775;
constexpr int kEdit = 32776;
constexpr int kFindNext = 32773;
constexpr int kSortKey = 32975;
constexpr int kMarkSelected = 32887;
constexpr int kOptionsWizard = 32901;
constexpr int kShowAll = 32840;
constexpr int kStandardPreview = 32861;

TEST(ViewCommandsTest, RulesFollowTheViewState) {
  ViewCommandState readOnly;
  readOnly.readOnly = true;
  readOnly.selection = readOnly.rows = true;
  ViewCommandState tracker;
  tracker.cardTracker = true;
  tracker.browserActive = false;
  tracker.rows = true;
  ViewCommandState filtered;
  filtered.allGroupsShown = false;
  struct Case {
    int command;
    ViewCommandState state;
    bool enabled;
  } cases[] = {
      {kAdd, {}, true},
      {kAdd, readOnly, false},
      {kEdit, {}, false},  // no selection
      {kEdit, readOnly, false},
      {kFindNext, {.rows = true}, false},  // no find text
      {kFindNext, {.rows = true, .findText = true}, true},
      {kSortKey, {}, true},
      {kSortKey, tracker, false},
      {kMarkSelected, {}, false},
      {kMarkSelected, tracker, true},
      {kOptionsWizard, tracker, false},
      {kShowAll, {}, false},
      {kShowAll, filtered, true},
      {kStandardPreview, readOnly, true},
  };
  CViewCommands commands;
  for (const Case& c : cases) commands.SetHandler(c.command, [] {});
  for (const Case& c : cases) EXPECT_EQ(commands.IsEnabled(c.command, c.state), c.enabled) << c.command;
}

TEST(ViewCommandsTest, CommandsWithoutAHandlerStayDisabled) {
  CViewCommands commands;
  int runs = 0;
  EXPECT_FALSE(commands.IsEnabled(kAdd, {}));
  EXPECT_FALSE(commands.Run(kAdd, {}));
  commands.SetHandler(kAdd, [&] { ++runs; });
  EXPECT_TRUE(commands.Run(kAdd, {}));
  ViewCommandState readOnly;
  readOnly.readOnly = true;
  EXPECT_FALSE(commands.Run(kAdd, readOnly));
  EXPECT_EQ(runs, 1);
  // A command the view does not route is never enabled.
  commands.SetHandler(12345, [&] { ++runs; });
  EXPECT_FALSE(commands.Run(12345, {}));
  EXPECT_EQ(runs, 1);
}

TEST(ViewCommandsTest, EverySortKeyItemIsRouted) {
  for (int command : {32782, 32787, 32829, 32830, 32972, 32988, 33073, 33074})
    EXPECT_EQ(CViewCommands::RuleOf(command), EnableRule::kBrowserActive) << command;
  EXPECT_FALSE(CViewCommands::RuleOf(32788));
}

TEST(ViewStatusTextsTest, PaneTexts) {
  EXPECT_EQ(ViewStatusTexts::Modified("12/01/2026"), "Modified: 12/01/2026");
  EXPECT_EQ(ViewStatusTexts::Count(3, 2002), "3 of 2002 Addresses");

  GroupFilter filter;
  EXPECT_EQ(ViewStatusTexts::Groups(filter, nullptr, 0), "All addresses displayed");
  filter.showUngrouped = 0;
  EXPECT_EQ(ViewStatusTexts::Groups(filter, nullptr, 0), "All groups displayed");

  // Only named groups count as shown.
  GroupNameTable names{};
  std::strcpy(names.names[0], "Family");
  std::strcpy(names.names[4], "Work");
  std::strcpy(names.names[7], "Club");
  filter.showAll = 0;
  for (int32_t& group : filter.groups) group = 0;
  filter.groups[4] = 1;
  filter.groups[9] = 1;  // no name
  EXPECT_EQ(ViewStatusTexts::Groups(filter, &names, 3), "1 of 3 Groups");
}

}  // namespace
