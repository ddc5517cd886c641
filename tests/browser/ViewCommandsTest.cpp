/*
 * Checks when the view's commands may run and what its status panes say, on plain state structs
 * with no view or book open. A command needs both a rule that its state satisfies and a registered
 * handler; Run calls the handler only then and returns whether it did. The pane texts are built
 * from a date, counts, the group filter and the table of group names.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "browser/ViewCommands.h"
#include "browser/ViewStatusTexts.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/store/KelvorDocData.h"

namespace {

// A number no menu, bar or pane sends.
constexpr int kUnroutedCommand = 12345;

TEST(ViewCommandsTest, RulesFollowTheViewState) {
  ViewCommandState readOnly;
  readOnly.readOnly = true;
  readOnly.selection = readOnly.rows = true;
  // With the card tracker in front the browser is inactive, so the sort keys go off while marking
  // turns on, even with nothing selected.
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
      {kCmdAddAddress, {}, true},
      {kCmdAddAddress, readOnly, false},
      {kCmdEditAddress, {}, false},  // no selection
      {kCmdEditAddress, readOnly, false},
      {kCmdFindNext, {.rows = true}, false},  // no find text
      {kCmdFindNext, {.rows = true, .findText = true}, true},
      {kCmdSort2NameOrOrganization, {}, true},
      {kCmdSort2NameOrOrganization, tracker, false},
      {kCmdMarkSelected, {}, false},
      {kCmdMarkSelected, tracker, true},
      {kCmdOptionsWizard, tracker, false},
      {kCmdShowAll, {}, false},
      {kCmdShowAll, filtered, true},
      {kCmdPreviewStandard, readOnly, true},
  };
  // Empty handlers are set first, since a command without one is disabled whatever its state, and
  // the rows expecting true would fail.
  CViewCommands commands;
  for (const Case& c : cases) commands.SetHandler(c.command, [] {});
  for (const Case& c : cases) EXPECT_EQ(commands.IsEnabled(c.command, c.state), c.enabled) << c.command;
}

TEST(ViewCommandsTest, CommandsWithoutAHandlerStayDisabled) {
  CViewCommands commands;
  int runs = 0;
  EXPECT_FALSE(commands.IsEnabled(kCmdAddAddress, {}));
  EXPECT_FALSE(commands.Run(kCmdAddAddress, {}));
  commands.SetHandler(kCmdAddAddress, [&] { ++runs; });
  EXPECT_TRUE(commands.Run(kCmdAddAddress, {}));
  ViewCommandState readOnly;
  readOnly.readOnly = true;
  // The handler is still set here; the read-only state alone stops it, so runs stays at 1.
  EXPECT_FALSE(commands.Run(kCmdAddAddress, readOnly));
  EXPECT_EQ(runs, 1);
  // A command the view does not route is never enabled.
  commands.SetHandler(kUnroutedCommand, [&] { ++runs; });
  EXPECT_FALSE(commands.Run(kUnroutedCommand, {}));
  EXPECT_EQ(runs, 1);
}

TEST(ViewCommandsTest, EverySortKeyItemIsRouted) {
  for (int command : {kCmdSort1NameOrOrganization, kCmdSort1Zip, kCmdSort1FirstColumn, kCmdSort1Event1,
                      kCmdSort2SecondColumn, kCmdSort3Event1, kCmdSort3None, kCmdSort2None})
    EXPECT_EQ(CViewCommands::RuleOf(command), EnableRule::kBrowserActive) << command;
  // RuleOf gives an empty result for a number that is no command, so a gap in the numbering gets
  // no rule from its neighbours.
  EXPECT_FALSE(CViewCommands::RuleOf(kCmdSort1Zip + 1));  // between the sort items, no command
}

TEST(ViewStatusTextsTest, PaneTexts) {
  EXPECT_EQ(ViewStatusTexts::Modified("12/01/2026"), "Modified: 12/01/2026");
  EXPECT_EQ(ViewStatusTexts::Count(3, 2002), "3 of 2002 Addresses");

  // A new filter shows everything, and until showAll is cleared the text needs no names, hence the
  // null table and the count of 0.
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
  // Groups 4 and 9 are switched on, but slot 9 is empty in the zeroed table, so one counts; the
  // total of 3 is the count passed in.
  EXPECT_EQ(ViewStatusTexts::Groups(filter, &names, 3), "1 of 3 Groups");
}

}  // namespace
