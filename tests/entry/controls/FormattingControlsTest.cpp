/*
 * Checks entry controls that rewrite their text or keep their state between uses. The edit
 * reformats phone numbers and dates when it loses the focus, and leaves text it cannot read as
 * typed. The check box and the two combo boxes load from a profile section when created and write
 * back when deleted, so the tests delete a box before they read its keys or make the next one. The
 * check-state list is driven with mouse and key events sent to it.
 */
#include <gtest/gtest.h>
#include <wx/datetime.h>

#include <string>

#include "core/services/IntlTimeFormat.h"
#include "entry/controls/CCEdit1.h"
#include "entry/controls/CheckStateListBox.h"
#include "entry/controls/HistoryComboBox.h"
#include "entry/controls/PersistCheckBox.h"
#include "entry/controls/PersistSelComboBox.h"
#include "platform/Profile.h"
#include "tests/entry/controls/EntryWindowFixture.h"
#include "tests/support/TempHome.h"

namespace {

constexpr const char* kSection = "Search Replace";

class FormattingControlsTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    UseMonthFirstDates();
  }

  // The default "?" tells a key that was never written from one stored as an empty text.
  static std::string Stored(const std::string& key) { return Profile::Get().GetString(kSection, key, "?"); }

  CHistoryComboBox* MakeHistory() {
    // The section is set before Create, so that the stored texts can be loaded there; the tests
    // find them in the box at once.
    auto* box = new CHistoryComboBox();
    box->SetSection(kSection);
    box->Create(frame_, 1001);
    return box;
  }

  // Built before SetUp runs and destroyed after TearDown, so it covers both the date settings
  // written at the start and the keys that boxes save as the frame destroys them.
  TempHome home_;
};

// The edit rewrites its text by its mode when the focus leaves it.
TEST_F(FormattingControlsTest, EditReformatsOnFocusLoss) {
  // A date typed without a year takes the current one, so the expected text is built at run time.
  const std::string christmas = "12/25/" + std::to_string(wxDateTime::Now().GetYear());
  struct Case {
    CCCEdit1::Mode mode;
    const char* typed;
    std::string shown;
  } cases[] = {
      {CCCEdit1::kModePhone, "5551234567", "(555) 123-4567"},
      {CCCEdit1::kModePhone, "call me", "call me"},
      {CCCEdit1::kModeDate, "12/25", christmas},
      {CCCEdit1::kModeDate, "02/03/04", "2/3/2004"},
      {CCCEdit1::kModeDate, "soon", "soon"},
      {CCCEdit1::kModeNone, "5551234567", "5551234567"},
  };
  for (const Case& c : cases) {
    auto* edit = new CCCEdit1();
    ASSERT_TRUE(edit->Attach(1200, frame_));
    if (c.mode == CCCEdit1::kModePhone) edit->SetPhoneMode();
    if (c.mode == CCCEdit1::kModeDate) edit->SetDateMode();
    edit->ChangeValue(c.typed);
    // The event is sent by hand, so the test does not depend on which window really has the focus.
    wxFocusEvent event(wxEVT_KILL_FOCUS, edit->GetId());
    event.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(edit->GetValue().utf8_string(), c.shown) << c.typed;
    edit->Destroy();
  }
}

TEST_F(FormattingControlsTest, CheckBoxKeepsItsStateInTheProfile) {
  auto* box = new CPersistCheckBox();
  box->SetSection(kSection);
  ASSERT_TRUE(box->Create(frame_, 1002, "Match case"));
  EXPECT_FALSE(box->GetValue());
  box->SetValue(true);
  delete box;
  EXPECT_EQ(Stored(CPersistCheckBox::kStateKey), "1");

  box = new CPersistCheckBox();
  box->SetSection(kSection);
  box->Create(frame_, 1002, "Match case");
  EXPECT_TRUE(box->GetValue());
  delete box;

  // Without a section nothing is read or written.
  Profile::Get().WriteString(kSection, CPersistCheckBox::kStateKey, "0");
  box = new CPersistCheckBox();
  box->Create(frame_, 1002, "Match case");
  // A box that wrote without a section would turn the stored "0" into "1".
  box->SetValue(true);
  delete box;
  EXPECT_EQ(Stored(CPersistCheckBox::kStateKey), "0");
}

TEST_F(FormattingControlsTest, HistoryLoadsInKeyOrderWithTheFirstSelected) {
  Profile::Get().WriteString(kSection, "#0", "Smith");
  Profile::Get().WriteString(kSection, "#1", "Jones");
  CHistoryComboBox* box = MakeHistory();
  ASSERT_EQ(box->GetCount(), 2u);
  EXPECT_EQ(box->GetString(0), "Smith");
  EXPECT_EQ(box->GetString(1), "Jones");
  EXPECT_EQ(box->GetSelection(), 0);
}

TEST_F(FormattingControlsTest, HistoryRemembersTenTextsNewestFirst) {
  CHistoryComboBox* box = MakeHistory();
  for (int n = 0; n < 11; ++n) {
    box->SetValue("text " + std::to_string(n));
    box->RememberText();
  }
  ASSERT_EQ(box->GetCount(), 10u);
  EXPECT_EQ(box->GetString(0), "text 10");
  EXPECT_EQ(box->GetString(9), "text 1");  // "text 0" dropped

  // A text equal but for letter case replaces the old item at the top.
  box->SetValue("TEXT 5");
  box->RememberText();
  EXPECT_EQ(box->GetCount(), 10u);
  EXPECT_EQ(box->GetString(0), "TEXT 5");
  EXPECT_EQ(box->FindString("text 5", true), wxNOT_FOUND);

  // Blank texts are not remembered.
  box->SetValue("   ");
  box->RememberText();
  EXPECT_EQ(box->GetString(0), "TEXT 5");

  delete box;
  EXPECT_EQ(Stored("#0"), "TEXT 5");
  // Behind TEXT 5 the order is 10, 9, 8, 7, 6, 4, 3, 2, 1, so text 1 still holds the tenth place.
  EXPECT_EQ(Stored("#9"), "text 1");
}

TEST_F(FormattingControlsTest, HistorySavesEmptyKeysBeyondItsTexts) {
  // A text stored under a later key moves up to the first free place.
  Profile::Get().WriteString(kSection, "#2", "older");
  CHistoryComboBox* box = MakeHistory();
  ASSERT_EQ(box->GetCount(), 1u);
  box->SetValue("one");
  box->RememberText();
  delete box;
  EXPECT_EQ(Stored("#0"), "one");
  EXPECT_EQ(Stored("#1"), "older");
  // The text moved to #1, so its old key is emptied; left as it was, the next load would list
  // "older" twice.
  EXPECT_EQ(Stored("#2"), "");
  EXPECT_EQ(Stored("#9"), "");
}

TEST_F(FormattingControlsTest, SelectionBoxKeepsItsSelectedItem) {
  const wxArrayString items = [] {
    wxArrayString list;
    for (const char* text : {"All fields", "Name", "Address"}) list.Add(text);
    return list;
  }();
  auto make = [&] {
    auto* box = new CPersistSelComboBox();
    box->SetSection(kSection);
    box->Create(frame_, 1003, items, wxCB_READONLY);
    return box;
  };
  CPersistSelComboBox* box = make();
  EXPECT_EQ(box->GetSelection(), wxNOT_FOUND);  // nothing stored: unchanged
  box->SetSelection(2);
  delete box;
  EXPECT_EQ(Stored(CPersistSelComboBox::kItemKey), "2");
  box = make();
  EXPECT_EQ(box->GetSelection(), 2);
  box->SetSelection(wxNOT_FOUND);
  delete box;
  // No selection is stored as 0, the number of the first item, so the next box would start on "All
  // fields".
  EXPECT_EQ(Stored(CPersistSelComboBox::kItemKey), "0");
}

TEST_F(FormattingControlsTest, CheckStateListTogglesOnAReleaseOverThePressedItem) {
  auto* list = new CCheckStateListBox(frame_, 1004);
  list->SetSize(200, 200);
  EXPECT_EQ(list->AddString("first", 0), 0);
  EXPECT_EQ(list->AddString("second", 1), 1);
  EXPECT_EQ(list->GetCheck(2), -1);
  EXPECT_EQ(list->SetCheck(5, 1), -1);
  const wxPoint onFirst(20, list->GetItemRect(0).y + 2);
  Mouse(list, wxEVT_LEFT_DOWN, onFirst);
  // The press only notes the item; the state changes on the release.
  EXPECT_EQ(list->GetPressedItem(), 0);
  Mouse(list, wxEVT_LEFT_UP, onFirst);
  EXPECT_EQ(list->GetCheck(0), 1);
  EXPECT_EQ(list->GetPressedItem(), -1);

  // Released over another item: nothing changes.
  Mouse(list, wxEVT_LEFT_DOWN, onFirst);
  Mouse(list, wxEVT_LEFT_UP, wxPoint(20, list->GetItemRect(1).y + 2));
  EXPECT_EQ(list->GetCheck(0), 1);
  EXPECT_EQ(list->GetCheck(1), 1);

  // A character key toggles the current item.
  list->SetSelection(1);
  // A constructed key event carries no key, so both the key code and the character are filled in.
  wxKeyEvent key(wxEVT_CHAR);
  key.m_keyCode = ' ';
  key.m_uniChar = ' ';
  key.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(key);
  EXPECT_EQ(list->GetCheck(1), 0);
}

}  // namespace
