/*
 * Drives the address lists of a window with made-up key, character and mouse events, and with
 * paint calls, then checks rows, selection, caret and scrolling. The fixture opens the full book,
 * hands its database to the document data and builds the two lists on top, so that order matters.
 * Resort then fills whichever list is active, and List() follows the active one when a test turns
 * to the tracker. Two things outside the list show what it did: the record id the database
 * remembers and the counters of the fake host. The last test builds the same chain by hand over an
 * empty book.
 */
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/strconv.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "browser/lists/ABBrowserList.h"
#include "browser/lists/ABListPanes.h"
#include "browser/lists/ABTrackerList.h"
#include "browser/lists/AddressListHost.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/lists/SmartEntryLists.h"
#include "tests/browser/FullBook.h"
#include "tests/support/TempHome.h"

namespace {

// Stands in for the window that owns the lists: it does no work, but counts the requests that the
// tests check.
class FakeHost : public AddressListHost {
 public:
  void RememberCurrentRecord(bool) override { ++remembered; }
  void AddAddress() override { ++adds; }
  void DeleteAddress() override { ++deletes; }
  void EditAddress() override { ++edits; }
  int RefreshCurrentRow() override { return 0; }
  void FocusNextPane() override { ++tabs; }
  bool IsBrowserMode() const override { return true; }
  bool IsReadOnly() const override { return false; }

  int remembered = 0;
  int adds = 0;
  int deletes = 0;
  int edits = 0;
  int tabs = 0;
};

// The full book open in the two lists of a window.
class AddressListTest : public testing::Test {
 protected:
  void SetUp() override {
    const FullBook& book = FullBook::Get();
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.OpenFile(book.path, ""));
    data_.SetDatabase(&db_);
    frame_ = new wxFrame(nullptr, wxID_ANY, "Lists", wxDefaultPosition, wxSize(500, 400));
    AddressListSources sources;
    sources.data = &data_;
    sources.smartLists = &smart_;
    sources.options = &options_;
    sources.host = &host_;
    panes_.Create(frame_, sources);
    // Both lists get the whole client area, the hidden one too, because page size, scrolling and
    // click positions depend on a real size.
    for (CABAddressList* list : {List(), static_cast<CABAddressList*>(panes_.GetTrackerList())})
      list->SetSize(frame_->GetClientSize());
    frame_->Show();
  }
  void TearDown() override {
    delete frame_;  // now: its lists refer to members that go with the fixture
    db_.CloseFile();
  }

  CABAddressList* List() const { return panes_.GetActiveList(); }
  // Turns a row into the record's number in the full book by way of its id, so a test can check
  // order without knowing ids. An id that is not in the book makes at() throw.
  int NumberAt(int row) const { return FullBook::Get().numberOfId.at(List()->GetItemData(row)); }

  // ProcessEvent runs the handler before it returns, so the result can be checked on the next
  // line, and the list needs no keyboard focus.
  void Key(int code, bool shift = false, bool control = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetShiftDown(shift);
    event.SetControlDown(control);
    List()->GetEventHandler()->ProcessEvent(event);
  }
  void Type(const std::string& text) {
    for (char c : text) {
      wxKeyEvent event(wxEVT_CHAR);
      // Both the key code and the Unicode value are set, so the handler finds the character in
      // either. The tests type ASCII only.
      event.m_keyCode = c;
      event.m_uniChar = static_cast<wxChar>(c);
      List()->GetEventHandler()->ProcessEvent(event);
    }
  }
  void Click(int row, bool shift, bool control) {
    wxMouseEvent event(wxEVT_LEFT_DOWN);
    // One pixel below the row's top edge, so the click falls inside this row and not on the border
    // with the one above.
    event.m_y = List()->GetItemRect(row).y + 1;
    event.SetShiftDown(shift);
    event.SetControlDown(control);
    List()->GetEventHandler()->ProcessEvent(event);
  }
  // Only changes the filter; rows already listed stay until the next Resort, so call this first.
  void ShowGroupOnly() {
    GroupFilter& filter = data_.GetGroupFilter();
    filter.showAll = 0;
    filter.showUngrouped = 0;
    std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
    filter.groups[FullBook::kGroup] = 1;
  }

  // Members are built in this order and destroyed in reverse: data_ takes options_ in its
  // constructor, so options_ has to stand before it.
  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData data_{options_};
  CSmartEntryLists smart_;
  FakeHost host_;
  wxFrame* frame_ = nullptr;
  CABListPanes panes_;
};

}  // namespace

TEST_F(AddressListTest, FullBookListedByDefaultKeyWithRowZeroCurrent) {
  ASSERT_TRUE(panes_.Resort(kFieldColumn1, -1, -1, true, true));
  ASSERT_EQ(List()->GetCount(), FullBook::kRecords);
  for (int row = 0; row < FullBook::kRecords; ++row) ASSERT_EQ(NumberAt(row), row) << row;
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{0});
  EXPECT_EQ(List()->GetCaretIndex(), 0);
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(0));
  // Filling more than a thousand rows tells the host of a current record once, not once a row.
  EXPECT_EQ(host_.remembered, 1);
  // Only the first 250 addresses met (walking back from the last) feed the
  // Smart Data Entry lists.
  std::vector<std::string> firstMet;
  for (bool more = db_.Last(0); more && firstMet.size() < CAddressRowSource::kSmartEntryFeed; more = db_.Prev())
    firstMet.push_back(db_.GetCurrent()->lastName);
  const CSmartEntryList& names = smart_.GetList(CSmartEntryLists::kLastNames);
  int fed = 0;
  for (int i = 0; i < names.GetSize(); ++i) {
    if (names.GetAt(i).empty()) continue;
    ++fed;
    EXPECT_NE(std::find(firstMet.begin(), firstMet.end(), names.GetAt(i)), firstMet.end()) << names.GetAt(i);
  }
  // Without this the loop above would also pass if nothing had been fed at all.
  EXPECT_GT(fed, 0);
}

TEST_F(AddressListTest, UnchangedKeysDoNotRefillUnlessForced) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  // Taking a row out of the list but not out of the book makes a refill visible: one row short
  // means the rows were kept, the full count means they were read again.
  List()->DeleteRow(0);
  panes_.Resort(CABAddressList::kKeepKey, -1, CABAddressList::kKeepKey, false, false);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords - 1);
  panes_.Resort(kFieldLastName, -1, -1, false, true);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
}

TEST_F(AddressListTest, ListOfAddedRowsOnlyIsFilledWhateverTheKeys) {
  // The Card Tracker list takes added rows while the Address Browser shows;
  // entering the Card Tracker with the same keys must still fill it.
  AddrRec rec{};
  AddrRecExt ext{};
  rec.ext = &ext;
  ASSERT_TRUE(db_.LoadRecordInto(FullBook::Get().numberOfId.begin()->first, &rec));  // number 0: in the group
  data_.SetCardList(0);  // whose filter shows every group
  panes_.SetActiveTracker();
  panes_.AddRecordRows(rec, nullptr);
  ASSERT_EQ(List()->GetCount(), 1);
  // The keys are unchanged and the refill is not forced, so only the fact that the list was never
  // filled can bring in the whole book.
  panes_.Resort(-1, -1, -1, false, false);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
}

TEST_F(AddressListTest, TypeAheadSelectsFirstMatchingRowAtTheTop) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  // Typed characters add up to one prefix: n012 first matches row 120, and the 3 that follows
  // makes it n0123, which is row 123.
  Type("n012");
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{120});
  Type("3");
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{123});
  EXPECT_EQ(List()->GetTopIndex(), 123);
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(123));
  Type("x");  // no match: the selection stays
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{123});
  // Escape drops the typed prefix and goes back to row 0.
  Type("\x1b");
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{0});
}

TEST_F(AddressListTest, GroupFilterHidesRows) {
  ShowGroupOnly();
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  // A third of the records, rounded up: 10 records would give 12 / 3 = 4.
  EXPECT_EQ(List()->GetCount(), (FullBook::kRecords + 2) / 3);
  for (int row = 0; row < List()->GetCount(); ++row) ASSERT_TRUE(FullBook::InGroup(NumberAt(row))) << row;
}

TEST_F(AddressListTest, CurrentRecordFollowsTheCaretNotThePainting) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  Key(WXK_DOWN);
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(1));
  // The first call came from Resort selecting row 0, the second from the Down key.
  EXPECT_EQ(host_.remembered, 2);
  // Painting every row in view leaves the current record alone.
  wxBitmap bitmap(500, 400);
  wxMemoryDC dc(bitmap);
  List()->PaintRows(dc, wxRect(0, 0, 500, 400));
  List()->Refresh();
  // Update paints at once what Refresh only marked, so the checks below come after the painting.
  List()->Update();
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(1));
  EXPECT_EQ(host_.remembered, 2);
  Key(WXK_END);
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(FullBook::kRecords - 1));
  EXPECT_EQ(host_.remembered, 3);
  EXPECT_GT(List()->GetTopIndex(), 0);  // the last row was scrolled into view
}

TEST_F(AddressListTest, ExtendedSelectionByKeysAndMouse) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  Key(WXK_DOWN, true);
  Key(WXK_DOWN, true);
  EXPECT_EQ(List()->GetSelItems(), (std::vector<int>{0, 1, 2}));
  Key(WXK_DOWN, false, true);  // the caret moves alone
  Key(WXK_DOWN, false, true);
  EXPECT_EQ(List()->GetCaretIndex(), 4);
  // Ctrl+Down left the selection alone and took the caret from 2 to 4; Ctrl+Space now adds the row
  // under the caret, leaving 3 out.
  Key(WXK_SPACE, false, true);
  EXPECT_EQ(List()->GetSelItems(), (std::vector<int>{0, 1, 2, 4}));
  EXPECT_EQ(List()->GetSelCount(), 4);
  Click(6, false, true);
  EXPECT_EQ(List()->GetSelItems(), (std::vector<int>{0, 1, 2, 4, 6}));
  // The Ctrl+click made row 6 the anchor, so this selects 6 to 8 and drops the rows chosen before.
  Click(8, true, false);
  EXPECT_EQ(List()->GetSelItems(), (std::vector<int>{6, 7, 8}));
  Click(3, false, false);
  EXPECT_EQ(List()->GetSelItems(), std::vector<int>{3});
  EXPECT_EQ(db_.GetRemembered(), List()->GetItemData(3));
}

TEST_F(AddressListTest, KeysReachTheView) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  Key(WXK_INSERT);
  Key(WXK_DELETE);
  // With Ctrl or Shift they are Copy, Paste and Cut, which the main window
  // handles.
  Key(WXK_INSERT, false, true);
  Key(WXK_INSERT, true, false);
  Key(WXK_DELETE, true, false);
  // Return asks for an edit and Tab for the next pane.
  Type("\r\t");
  EXPECT_EQ(host_.adds, 1);
  EXPECT_EQ(host_.deletes, 1);
  EXPECT_EQ(host_.edits, 1);
  EXPECT_EQ(host_.tabs, 1);
}

TEST_F(AddressListTest, DeleteRowRemovesTheRecordFromBothListsByIdentity) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  panes_.SetActiveTracker();
  ASSERT_TRUE(panes_.Resort(-1, -1, -1, false, true));  // ordered by id text: another order
  CABAddressList* browser = panes_.GetBrowserList();
  CABAddressList* tracker = panes_.GetTrackerList();
  const int row = 5;
  const int32_t gone = tracker->GetItemData(row);
  const int32_t browserKept = browser->GetItemData(row);
  // The same row must hold different records in the two lists, or deleting by row number in both
  // would pass unnoticed.
  ASSERT_NE(gone, browserKept);
  // The row number counts in the active list, here the tracker.
  panes_.DeleteRow(row);
  for (CABAddressList* list : {browser, tracker}) {
    EXPECT_EQ(list->GetCount(), FullBook::kRecords - 1);
    for (int i = 0; i < list->GetCount(); ++i) ASSERT_NE(list->GetItemData(i), gone);
  }
  bool kept = false;
  for (int i = 0; i < browser->GetCount(); ++i) kept |= browser->GetItemData(i) == browserKept;
  EXPECT_TRUE(kept);
}

TEST_F(AddressListTest, OnlyRowsInViewArePainted) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  // The whole rows that fit, plus one cut off at the top and one at the bottom: 400 pixels of
  // 18-pixel rows give 22 + 2 = 24.
  const int page = List()->GetClientSize().y / List()->GetRowHeight() + 2;
  for (int top : {0, 1000, FullBook::kRecords - 1}) {
    List()->SetTopIndex(top);
    List()->ResetRowsPainted();
    List()->Refresh();
    List()->Update();
    EXPECT_LE(List()->GetRowsPainted(), page) << top;
    // Painting the view by hand draws the same rows.
    List()->ResetRowsPainted();
    wxBitmap bitmap(List()->GetClientSize());
    wxMemoryDC dc(bitmap);
    const wxSize size = List()->GetClientSize();
    // PaintRows takes its rectangle in the coordinates of the whole list, so the view's corner is
    // converted first; with 20-pixel rows and row 1000 on top, y is 20000.
    List()->PaintRows(dc, wxRect(List()->CalcUnscrolledPosition(wxPoint(0, 0)), size));
    EXPECT_GT(List()->GetRowsPainted(), 0);
    EXPECT_LE(List()->GetRowsPainted(), page) << top;
  }
}

TEST_F(AddressListTest, HeaderHookFollowsHorizontalScrolling) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  std::vector<int> offsets;
  List()->SetScrollOffsetHook([&](int offset) { offsets.push_back(offset); });
  EXPECT_EQ(List()->GetHorizontalExtent(), data_.GetColumnRight(data_.GetLastColumn()) + 2);
  const int last = data_.GetLastColumn();
  List()->MakeColumnVisible(last);
  ASSERT_FALSE(offsets.empty());
  EXPECT_EQ(offsets.back(), List()->GetScrollOffset());
  // The list scrolls just far enough for the column's right edge to meet the right edge of the
  // view.
  EXPECT_EQ(data_.GetColumnRight(last), List()->GetScrollOffset() + List()->GetClientSize().x);
  List()->MakeColumnVisible(1);
  EXPECT_EQ(offsets.back(), 0);
}

TEST_F(AddressListTest, CutCellTextsEndWithAnEllipsis) {
  wxClientDC dc(List());
  dc.SetFont(List()->GetFont());
  // The literal is split because a hex escape takes every hex digit that follows, and the "a" of
  // "ast" is one.
  const std::string text = "Ames & Bell Holdings of Upper \xC9" "ast Street";
  const wxString whole(text.c_str(), wxCSConv(wxFONTENCODING_CP1252));
  const int full = dc.GetTextExtent(whole).x;
  EXPECT_EQ(CABAddressList::FitCellText(dc, text, full + 10), whole);
  for (int width : {full - 1, full / 2, 40}) {
    SCOPED_TRACE(width);
    const wxString shown = CABAddressList::FitCellText(dc, text, width);
    EXPECT_TRUE(shown.EndsWith("...")) << shown;
    // Without its three dots, the shown text must be an uninterrupted beginning of the whole.
    EXPECT_TRUE(whole.StartsWith(shown.Left(shown.size() - 3))) << shown;
    EXPECT_LE(dc.GetTextExtent(shown).x, width);
  }
}

TEST_F(AddressListTest, RegisterEffectShadesOddRows) {
  ASSERT_TRUE(panes_.Resort(kFieldLastName, -1, -1, false, true));
  const int height = List()->GetRowHeight();
  const auto pixel = [&](int row) {
    wxBitmap bitmap(50, 4 * height);
    {
      // The inner block ends the DC before the bitmap is converted, since a bitmap should not be
      // read while still selected into a DC.
      wxMemoryDC dc(bitmap);
      List()->PaintRows(dc, wxRect(0, 0, 50, 4 * height));
    }
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(1, row * height + 1), image.GetGreen(1, row * height + 1),
                    image.GetBlue(1, row * height + 1));
  };
  const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
  const wxColour scroll = wxSystemSettings::GetColour(wxSYS_COLOUR_SCROLLBAR);
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
  // Rows 2 and 3 are compared because row 0 is selected after Resort.
  EXPECT_EQ(pixel(2), window);
  const wxColour shaded = pixel(3);
  // Where the theme gives scroll bars the button face colour, the shade may be that colour or the
  // highlight.
  if (scroll != face)
    EXPECT_EQ(shaded, scroll);
  else
    EXPECT_TRUE(shaded == face || shaded == light);
  // The option is read at each painting, so no Resort is needed.
  options_.registerEffect = false;
  EXPECT_EQ(pixel(3), window);
}

TEST(AddressListEmptyBook, ReloadLeavesNoSelectionAndTheRememberedRecord) {
  TempHome home;
  ProgramOptions options;
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(home.Path("Empty.AB2")));
  // No record of the empty book has this id, so it can only survive if the reload leaves it
  // untouched.
  db.SetRemembered(77);
  CKelvorDocData data(options);
  data.SetDatabase(&db);
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Empty");
  CABListPanes panes;
  AddressListSources sources;
  sources.data = &data;
  panes.Create(frame, sources);
  EXPECT_TRUE(panes.Resort(kFieldFirstName, -1, -1, false, true));
  EXPECT_EQ(panes.GetActiveList()->GetCount(), 0);
  EXPECT_EQ(panes.GetActiveList()->GetSelCount(), 0);
  EXPECT_EQ(panes.GetActiveList()->GetCaretIndex(), -1);
  EXPECT_EQ(db.GetRemembered(), 77);
  delete frame;  // now: its lists refer to data and db
  db.CloseFile();
}
