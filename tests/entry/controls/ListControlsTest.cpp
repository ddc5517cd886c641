#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/uiaction.h>

#include <vector>

#include "entry/controls/CheckMarkListBox.h"
#include "entry/controls/ClipStatic.h"
#include "entry/controls/ColorListBox.h"
#include "entry/controls/ListBxColumn.h"
#include "entry/controls/MMEdit.h"
#include "tests/entry/controls/EntryWindowFixture.h"
#include "tests/support/EventPump.h"

namespace {

// The drawing operations of the lists, opened for the tests.
struct MarkList : CCheckMarkListBox {
  using CCheckMarkListBox::CCheckMarkListBox;
  using CCheckMarkListBox::OnDrawItem;
};
struct StyleList : CColorListBox {
  using CColorListBox::CColorListBox;
  using CColorListBox::OnDrawItem;
};
// Records the cells its rows ask to have drawn.
struct CellList : CListBxColumn {
  using CListBxColumn::CListBxColumn;
  using CListBxColumn::EraseRow;
  struct Cell {
    long data;
    int column;
    wxRect rect;
  };
  void DrawCell(wxDC&, long data, int column, const wxRect& cell, bool) const override {
    cells.push_back({data, column, cell});
  }
  mutable std::vector<Cell> cells;
};
// Marks the rows whose item data is odd.
struct OddMarkedList : CListBxColumn {
  using CListBxColumn::CListBxColumn;
  using CListBxColumn::OnDrawItem;
  bool IsRowMarked(long data) const override { return data % 2 != 0; }
};

using ListControlsTest = EntryWindowTest;

const wxColour kBackground(0x40, 0x80, 0x40);  // what Rendered starts from

// The pixels of the area that were drawn on.
int InkIn(const Rendered& shown, const wxRect& area) {
  return area.width * area.height - shown.Count(area, kBackground);
}

TEST_F(ListControlsTest, CheckMarkListTicksByClicksAndCrossesTheTickedBox) {
  auto* list = new MarkList(frame_, 1700);
  list->SetSize(200, 120);
  list->Append("Friends");
  list->Append("A & B");
  // No font set: the list's own font measures the rows.
  {
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    wxCoord w = 0, h = 0, d = 0, leading = 0;
    dc.GetTextExtent("Ag", &w, &h, &d, &leading);
    EXPECT_EQ(list->GetItemHeight(), h + leading + 1);
  }
  const int height = list->GetItemHeight();
  Mouse(list, wxEVT_LEFT_DOWN, wxPoint(30, height + 2));
  EXPECT_TRUE(list->IsSelected(1));
  EXPECT_FALSE(list->IsSelected(0));
  Mouse(list, wxEVT_LEFT_DOWN, wxPoint(30, 2));
  EXPECT_TRUE(list->IsSelected(0));
  EXPECT_TRUE(list->IsSelected(1));  // each click toggles its own item
  Mouse(list, wxEVT_LEFT_DOWN, wxPoint(30, height + 2));
  EXPECT_FALSE(list->IsSelected(1));

  // The crossed box has its diagonals: more ink inside the box than the
  // empty one.
  const wxRect item(0, 0, 200, 18);
  const wxRect boxInside(3, 3, 12, 12);
  const Rendered ticked(item.GetSize(), [&](wxDC& dc) { list->OnDrawItem(dc, item, 0); });
  const Rendered empty(item.GetSize(), [&](wxDC& dc) { list->OnDrawItem(dc, item, 1); });
  EXPECT_GT(InkIn(ticked, boxInside), InkIn(empty, boxInside) + 10);
}

TEST_F(ListControlsTest, ColumnListSplitsRowsIntoCells) {
  auto* list = new CellList();
  list->SetColumnCount(3);  // no window yet: the widths stay to be set
  EXPECT_EQ(list->GetColumnWidth(1), 0);
  ASSERT_TRUE(list->Create(frame_, 1701));
  list->SetClientSize(300, 100);
  list->SetColumnCount(3);
  EXPECT_EQ(list->GetColumnWidth(2), 100);
  list->SetColumnWidth(0, 40);
  list->AddRow(77);
  list->AddRow(78);
  const Rendered row(wxSize(300, 20), [&](wxDC& dc) { list->EraseRow(dc, wxRect(0, 0, 300, 20), 1, *wxWHITE_BRUSH, false); });
  ASSERT_EQ(list->cells.size(), 3u);
  EXPECT_EQ(list->cells[0].data, 78);
  EXPECT_EQ(list->cells[1].rect, wxRect(40, 0, 100, 20));
  EXPECT_EQ(list->cells[2].rect, wxRect(140, 0, 100, 20));

  // Row 1 is shaded; rows 0 and 2 are not.
  const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  auto colourOf = [&](size_t n) {
    return Rendered(wxSize(4, 4), [&](wxDC& dc) {
             dc.SetBrush(list->RowBrush(n));
             dc.SetPen(*wxTRANSPARENT_PEN);
             dc.DrawRectangle(0, 0, 4, 4);
           }).Count(wxRect(0, 0, 4, 4), window);
  };
  EXPECT_EQ(colourOf(0), 16);
  EXPECT_LT(colourOf(1), 16);
  EXPECT_EQ(colourOf(2), 16);
}

TEST_F(ListControlsTest, ColumnListDrawsTheMarkIconAboveAMarkedRow) {
  auto* list = new OddMarkedList(frame_, 1702);
  list->SetClientSize(200, 100);
  list->SetColumnCount(1);
  list->AddRow(2);
  list->AddRow(3);
  // The icon stands 4 pixels right of the row's left and 8 pixels above its top.
  const wxRect row(0, 10, 200, 20);
  // Above the row's top only the icon draws.
  const wxRect aboveRow(4, 2, 16, 8);
  const Rendered plain(wxSize(200, 40), [&](wxDC& dc) { list->OnDrawItem(dc, row, 0); });
  const Rendered marked(wxSize(200, 40), [&](wxDC& dc) { list->OnDrawItem(dc, row, 1); });
  EXPECT_EQ(InkIn(plain, aboveRow), 0);
  EXPECT_GT(InkIn(marked, aboveRow), 10);
}

TEST_F(ListControlsTest, LineStyleListKeepsItsOrderAndDrawsItsSamples) {
  auto* list = new StyleList(frame_, 1702);
  for (int code = CColorListBox::kDotted; code >= CColorListBox::kNone; --code) list->AddColor(code);
  for (int item = 0; item <= CColorListBox::kDotted; ++item) EXPECT_EQ(list->GetCode(item), item);
  // Equal sums: the second sorts first only when its bytes cover the first's.
  EXPECT_GT(CColorListBox::CompareItem(0x01000003, 0x02000003), 0);
  EXPECT_LT(CColorListBox::CompareItem(0x0102, 0x0201), 0);
  EXPECT_LT(CColorListBox::CompareItem(0x0201, 0x0102), 0);

  const wxRect item(0, 0, 100, 24);
  auto inkRows = [&](int code) {
    const Rendered shown(item.GetSize(), [&](wxDC& dc) { list->OnDrawItem(dc, item, static_cast<size_t>(code)); });
    std::vector<int> rows;
    for (int y = 0; y < item.height; ++y)
      if (InkIn(shown, wxRect(0, y, item.width, 1)) == item.width) rows.push_back(y);
    return rows;
  };
  EXPECT_EQ(inkRows(CColorListBox::kNone), std::vector<int>{});
  EXPECT_EQ(inkRows(CColorListBox::kSolid1), std::vector<int>{24 - 12});
  EXPECT_EQ(inkRows(CColorListBox::kDouble), (std::vector<int>{24 - 13, 24 - 11}));
}

TEST_F(ListControlsTest, NotesEditLimitsHeldEnterAndHandsTabOn) {
  auto* edit = new CMMEdit(frame_, 1703);
  int tabs = 0;
  frame_->Bind(wxEVT_CHAR, [&tabs](wxKeyEvent& e) { tabs += e.GetKeyCode() == WXK_TAB; });
  auto press = [edit](int key) {
    wxKeyEvent event(wxEVT_CHAR);
    event.m_keyCode = key;
    event.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(event);
    return event.GetSkipped();  // passed on to the edit itself
  };
  int passed = 0;
  for (int n = 0; n < 20; ++n) passed += press(WXK_RETURN);
  EXPECT_EQ(passed, CMMEdit::kMostRepeatedEnters);
  Key(edit, wxEVT_KEY_UP, WXK_RETURN);
  EXPECT_EQ(edit->GetEnterCount(), 0);
  EXPECT_TRUE(press(WXK_RETURN));

  EXPECT_FALSE(press(WXK_TAB));
  EXPECT_EQ(tabs, 1);
}

// Twenty separate presses of Enter through the windowing system insert
// twenty line breaks, and Tab inserts none.
TEST_F(ListControlsTest, NotesEditTakesSeparateEnters) {
  auto* edit = new CMMEdit(frame_, 1704, wxEmptyString, wxDefaultPosition, wxSize(200, 200));
  edit->SetFocus();
  ASSERT_TRUE(PumpUntilFocusOn(edit));
  wxUIActionSimulator sim;
  for (int n = 0; n < 20; ++n) sim.Char(WXK_RETURN);
  sim.Char(WXK_TAB);
  PumpUntil([edit] { return edit->GetValue().Freq('\n') >= 20; });
  EXPECT_EQ(edit->GetValue().Freq('\n'), 20);
  EXPECT_EQ(edit->GetValue().Freq('\t'), 0);
}

TEST_F(ListControlsTest, ClipStaticIsItsParentsItem) {
  auto* label = new CClipStatic();
  ASSERT_TRUE(label->Attach(1705, frame_, "Custom 1"));
  EXPECT_EQ(frame_->FindWindow(1705), label);
  EXPECT_EQ(label->GetLabel(), "Custom 1");
}

}  // namespace
