/*
 * Sends made-up mouse events to the column headers of an open book and checks the widths, menus
 * and drag state that follow. Edges and widths are read from Data(), which the probes are given as
 * their source too. Where a menu would come up, MakeProbe builds a stand-alone header of the same
 * size that records the menu instead of tracking it. Each test opens the book itself, so options
 * can be set beforehand. The tracker tests must switch the column set before they use a tracker
 * header.
 */
#include <gtest/gtest.h>
#include <wx/menu.h>

#include <memory>
#include <string>
#include <vector>

#include "browser/lists/ABBrowserHeader.h"
#include "browser/lists/ABTrackerHeader.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/KelvorViewWindow.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/AnswerPrompt.h"

namespace {

// A header that notes the menus it would track instead of showing them.
template <class Header>
class MenuProbe : public Header {
 public:
  using Header::Header;
  struct Shown {
    // The ids are those of wxWidgets, so look items up with TextOf, which converts the command
    // first.
    std::vector<std::pair<int, wxString>> items;  // every command item, submenus included
    wxPoint at;
  };
  // One entry for each menu tracked, in order; an unchanged size means that no menu came up.
  std::vector<Shown> menus;

 protected:
  // The menu is only lent for the call, so its ids and texts are copied out.
  void TrackMenu(wxMenu& menu, const wxPoint& at) override {
    Shown shown{{}, at};
    Collect(menu, shown.items);
    menus.push_back(shown);
  }

 private:
  // Flattens the menu by calling itself for each submenu. A submenu's own caption and the
  // separators are left out, so the item count is that of real commands.
  static void Collect(wxMenu& menu, std::vector<std::pair<int, wxString>>& items) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
      if (item->IsSubMenu())
        Collect(*item->GetSubMenu(), items);
      else if (!item->IsSeparator())
        items.emplace_back(item->GetId(), item->GetItemLabelText());
    }
  }
};

// Gives the text of the first item with the command, or "(none)", which the tests also use to
// check that a command is not offered.
wxString TextOf(const std::vector<std::pair<int, wxString>>& items, int command) {
  for (const auto& [id, text] : items)
    if (id == WxCommandId(command)) return text;
  return "(none)";
}

class ColumnHeaderTest : public OpenBookTest {
 protected:
  // Looked up on every call, so it follows a switch between browser and tracker.
  CABColumnHeader* Header() const { return Panes().GetActiveHeader(); }

  void Press(int x) { Send(wxEVT_LEFT_DOWN, x); }
  // The handler runs before this returns, so results can be checked at once. The y of 5 lies
  // inside the 20 pixel strip.
  void Send(wxEventType type, int x) {
    wxMouseEvent event(type);
    event.SetPosition(wxPoint(x, 5));
    event.SetEventObject(Header());
    Header()->GetEventHandler()->ProcessEvent(event);
  }
  // Drags the divider of a column from its place to x.
  void DragDivider(int column, int x) {
    // Column edges are measured from the start of the columns; taking off the scroll offset gives
    // the place in the header window.
    Press(Data().GetColumnRight(column) - Header()->GetScrollOffset());
    ASSERT_EQ(Header()->GetDragColumn(), column);
    Send(wxEVT_MOTION, x);
    Send(wxEVT_LEFT_UP, x);
    EXPECT_EQ(Header()->GetDragColumn(), -1);
  }

  // The template parameter hides the fixture's Header() in here, so the active header is reached
  // through Panes(). The probe is a child of the view's window, which destroys it, so tests must
  // not delete it.
  template <class Header>
  MenuProbe<Header>* MakeProbe(CABAddressList* list) {
    AddressListSources sources;
    sources.data = &Data();
    sources.options = &options_;
    auto* probe = new MenuProbe<Header>(view_->GetWindow(), sources);
    probe->SetSize(Panes().GetActiveHeader()->GetSize());
    probe->SetList(list);
    return probe;
  }
};

TEST_F(ColumnHeaderTest, HeaderFillsTheStripAboveTheList) {
  ASSERT_TRUE(Open());
  ASSERT_NE(Header(), nullptr);
  EXPECT_TRUE(Header()->IsShown());
  EXPECT_EQ(Header()->GetName(), "MainWindow");
  EXPECT_EQ(Header()->GetSize().y, 20);
  EXPECT_EQ(Header()->GetPosition().x, List()->GetPosition().x);
  // GetBottom is the last row inside the rectangle: a strip from 0 to 19 lets the list start at
  // 20.
  EXPECT_LT(Header()->GetRect().GetBottom(), List()->GetPosition().y);
  EXPECT_EQ(Header()->GetList(), List());
  EXPECT_GE(Header()->GetColumnCount(), 2);
}

TEST_F(ColumnHeaderTest, DividersAreHitWithinFivePixelsButNeverDividerZero) {
  ASSERT_TRUE(Open());
  const int divider1 = Data().GetColumnRight(1);
  // Five pixels to either side still hit divider 1 and six miss it. An x of 2 finds divider 0 at
  // the left edge, and 40 is near no divider.
  struct Case {
    int x;
    int divider;
  } cases[] = {{divider1 + 5, 1}, {divider1 - 5, 1}, {divider1 + 6, -1}, {divider1 - 6, -1}, {2, 0}, {40, -1}};
  for (const Case& c : cases) EXPECT_EQ(Header()->DividerAt(c.x, 5), c.divider) << c.x;
  EXPECT_EQ(Header()->ColumnAt(divider1 - 1, 5), 1);
  // The pixel at a column's right edge already belongs to the next column.
  EXPECT_EQ(Header()->ColumnAt(divider1, 5), 2);

  // A press on divider 0 starts no drag (it opens the field menu instead).
  auto* probe = MakeProbe<CABBrowserHeader>(List());
  // Sent to a probe, since this press brings up a menu.
  wxMouseEvent press(wxEVT_LEFT_DOWN);
  press.SetPosition(wxPoint(2, 5));
  probe->GetEventHandler()->ProcessEvent(press);
  EXPECT_EQ(probe->GetDragColumn(), -1);
  EXPECT_EQ(probe->menus.size(), 1u);
  Press(divider1 + 5);
  EXPECT_EQ(Header()->GetDragColumn(), 1);
  Send(wxEVT_LEFT_UP, divider1 + 5);
}

TEST_F(ColumnHeaderTest, DraggingKeepsTwentyPixelsAndStoresTheWidth) {
  ASSERT_TRUE(Open());
  const int last = Data().GetLastColumn();
  ASSERT_GE(last, 3);
  // Narrower than 20 pixels: held at 20.
  DragDivider(2, Data().GetColumnLeft(2) + 3);
  EXPECT_EQ(Data().GetColumnWidth(2), CABColumnHeader::kMinDragWidth);
  // Past the last column's right edge: held 20 pixels inside it.
  const int total = Data().GetColumnRight(last);
  const int headerEnd = Header()->GetClientSize().x;
  DragDivider(1, headerEnd + 50);
  // The smaller limit counts: with a total of 900 and a header of 600, column 1 may reach min(880,
  // 597) = 597.
  EXPECT_LE(Data().GetColumnRight(1), std::min(total - CABColumnHeader::kMinDragWidth, headerEnd - 3));
  // The later columns moved with it.
  EXPECT_EQ(Data().GetColumnLeft(2), Data().GetColumnRight(1));
  DragDivider(1, 150);
  // Column 1 begins at 0, so dropping its divider at 150 makes it 150 wide.
  EXPECT_EQ(Data().GetColumnWidth(1), 150);
  EXPECT_EQ(List()->GetHorizontalExtent(), Data().GetColumnRight(last) + 2);

  // The width survives closing and reopening the book.
  ASSERT_TRUE(Close());
  ASSERT_TRUE(Open());
  EXPECT_EQ(Data().GetColumnWidth(1), 150);
  EXPECT_EQ(Data().GetColumnWidth(2), CABColumnHeader::kMinDragWidth);
}

TEST_F(ColumnHeaderTest, FieldMenuShowsTheUsersLabelsOnAClickButNotFromTheKeyboard) {
  // The labels are set before the book is opened, and the probe gets the same options object.
  options_.customField1 = "Club";
  options_.customPhone2 = "Boat";
  ASSERT_TRUE(Open());
  auto* probe = MakeProbe<CABBrowserHeader>(List());
  // Ten pixels past divider 1 is outside its five pixel reach, so the click falls in column 2.
  probe->OnRightClick(wxPoint(Data().GetColumnRight(1) + 10, 5));
  ASSERT_EQ(probe->menus.size(), 1u);
  EXPECT_EQ(probe->GetMenuColumn(), 2);
  const auto& items = probe->menus[0].items;
  EXPECT_EQ(TextOf(items, kCmdColumnCustomField1), "Club");
  EXPECT_EQ(TextOf(items, kCmdColumnCustomPhone2AndExt), "Boat");
  EXPECT_EQ(TextOf(items, kCmdColumnOrganization), "Organization");
  EXPECT_EQ(TextOf(items, kCmdRemoveColumn), "Remove Column");
  // The year fields belong to the tracker and are not offered in the browser's menu.
  EXPECT_EQ(TextOf(items, kCmdColumnSent1994), "(none)");

  probe->ShowColumnMenu(1);
  ASSERT_EQ(probe->menus.size(), 2u);
  EXPECT_EQ(probe->menus[1].at, wxPoint(CABColumnHeader::kCaptionIndent, probe->GetClientSize().y - 4));
  EXPECT_EQ(TextOf(probe->menus[1].items, kCmdColumnCustomField1), "Field 1");

  // Beyond the last column there is no menu.
  probe->OnRightClick(wxPoint(Data().GetColumnRight(Data().GetLastColumn()) + 5, 5));
  EXPECT_EQ(probe->menus.size(), 2u);
}

TEST_F(ColumnHeaderTest, CardTrackerHeaderShowsItsNoticeOnceAndTheYearMenu) {
  ASSERT_TRUE(Open());
  // Only the column set is switched. The browser's header stays active, and the probe takes its
  // size from it.
  Data().SwitchColumnSet(false);
  auto* probe = MakeProbe<CABTrackerHeader>(Panes().GetTrackerList());
  ShownMessage shown;
  ANSWER_PROMPT(probe->OnRightClick(wxPoint(Data().GetColumnRight(1) + 5, 5)), AnswerPrompt(shown));
  EXPECT_EQ(shown.message, CABTrackerHeader::kDuplicateNotice);
  ASSERT_EQ(probe->menus.size(), 1u);
  // Ten years, 1994 to 2003, with Sent and Received for each.
  EXPECT_EQ(probe->menus[0].items.size(), 20u);
  EXPECT_EQ(TextOf(probe->menus[0].items, kCmdColumnReceived1996), "1996 Received");
  // No notice the second time; the name column offers the address fields.
  probe->ShowColumnMenu(1);
  ASSERT_EQ(probe->menus.size(), 2u);
  EXPECT_NE(TextOf(probe->menus[1].items, kCmdColumnOrganization), "(none)");
}

// The view hands the column to the active header, which remembers it even
// when the column's caption lies beyond the header's right end and no menu
// is shown.
TEST_F(ColumnHeaderTest, ViewOpensTheColumnMenuOfTheActiveHeader) {
  ASSERT_TRUE(Open());
  const int last = Data().GetLastColumn();
  // Makes sure the caption is out of sight: the real header is used here, and it would otherwise
  // track a menu.
  ASSERT_GE(Data().GetColumnLeft(last) + CABColumnHeader::kCaptionIndent, Header()->GetClientSize().x);
  view_->ShowColumnMenu(last);
  EXPECT_EQ(Panes().GetBrowserHeader()->GetMenuColumn(), last);

  // The active pane and the column set are switched separately, and both must change for the
  // tracker header to work on its own columns.
  Panes().SetActiveTracker();
  Data().SwitchColumnSet(false);
  const int trackerLast = Data().GetLastColumn();
  ASSERT_GE(Data().GetColumnLeft(trackerLast) + CABColumnHeader::kCaptionIndent, Header()->GetClientSize().x);
  ShownMessage notice;
  // The notice comes up although no menu follows, so the prompt has to be answered.
  ANSWER_PROMPT(view_->ShowColumnMenu(trackerLast), AnswerPrompt(notice));
  EXPECT_EQ(notice.message, CABTrackerHeader::kDuplicateNotice);
  EXPECT_EQ(Panes().GetTrackerHeader()->GetMenuColumn(), trackerLast);
  // Each header keeps its own menu column; the tracker's call leaves the browser's as it was.
  EXPECT_EQ(Panes().GetBrowserHeader()->GetMenuColumn(), last);
  // Both switches are turned back, so the book is left in browser mode.
  Data().SwitchColumnSet(true);
  Panes().SetActiveBrowser();
}

}  // namespace
