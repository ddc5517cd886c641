#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/listbox.h>

#include <string>
#include <vector>

#include "browser/find/DlgFind.h"
#include "browser/search/SearchHistory.h"
#include "core/services/HelpIds.h"
#include "platform/Profile.h"
#include "tests/browser/search/FullBookFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

class FindDialogTest : public FullBookTest {
 protected:
  void SetUp() override {
    FullBookTest::SetUp();
    dialog_ = new CDlgFind(nullptr);
    dialog_->SetSearchTarget(&rows_, &data_);
  }
  void TearDown() override {
    dialog_->Destroy();
    FullBookTest::TearDown();
  }

  void Type(const char* text) { dialog_->GetTextBox()->SetValue(text); }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) dialog_->Tick();
  }
  std::vector<std::string> Results() const {
    std::vector<std::string> names;
    for (unsigned row = 0; row < dialog_->GetResults()->GetCount(); ++row)
      names.push_back(dialog_->GetResults()->GetString(row).utf8_string());
    return names;
  }

  CDlgFind* dialog_ = nullptr;
};

// Rows 0-49 are scanned; "N000" holds in rows 0-9.
TEST_F(FindDialogTest, GrowingTextNarrowsTheResultsAndTheScanGoesOn) {
  Type("N000");
  Ticks(51);
  ASSERT_EQ(Results().size(), 10u);
  EXPECT_EQ(Results()[0], "N0000, Ada");
  Type("N0003");
  Ticks(1);  // narrows, then scans row 50
  EXPECT_EQ(Results(), (std::vector<std::string>{"N0003, Anna"}));
  EXPECT_EQ(dialog_->GetFirstMatch(), 0);
  EXPECT_EQ(dialog_->GetLastMatch(), 9);
}

TEST_F(FindDialogTest, OtherTextStartsOverAndOneCharacterClears) {
  Type("N000");
  Ticks(12);
  ASSERT_EQ(Results().size(), 10u);
  Type("N001");
  Ticks(1);  // starts over at row 0, which does not hold it
  EXPECT_TRUE(Results().empty());
  Ticks(20);
  EXPECT_EQ(Results().size(), 10u);
  Type("N");
  Ticks(1);
  EXPECT_TRUE(Results().empty());
}

TEST_F(FindDialogTest, WordsMayStandInDifferentFields) {
  Type("chicago n0004");  // city and last name
  Ticks(10);
  EXPECT_EQ(Results(), (std::vector<std::string>{"N0004, Ben"}));
}

TEST_F(FindDialogTest, FindButtonSearchesToTheFirstResultAndChoosingKeepsTheText) {
  Profile::Get().WriteString(SearchHistory::kSection, "1", "older");
  int result = 0;
  wxTEST_DIALOG(result = dialog_->ShowModal(), DriveDialog<CDlgFind>([](CDlgFind& dialog) {
                  EXPECT_EQ(dialog.GetTextBox()->GetCount(), 1u);  // the history
                  dialog.GetTextBox()->SetValue("n1234");
                  Focus(*dialog.GetTextBox());
                  Press(dialog, CDlgFind::kIdFind);  // searches up to the first result
                  EXPECT_EQ(dialog.GetResults()->GetSelection(), 0);
                  Press(dialog, CDlgFind::kIdFind);  // the result list has the focus now
                }));
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(dialog_->GetChosenRecord(), rows_.ids[1234]);
  EXPECT_EQ(dialog_->GetSearchText(), "n1234");
  EXPECT_EQ(SearchHistory::Load(), (std::vector<std::string>{"n1234", "older"}));
}

TEST_F(FindDialogTest, FindButtonTellsWhatIsWrong) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"x", "Enter at least two characters in the \"Find\" field before attempting to search."},
      {"zzzz", "No matches found"},
  };
  for (const Case& c : cases) {
    ShownMessage shown;
    wxTEST_DIALOG(dialog_->ShowModal(), DriveDialog<CDlgFind>([&c](CDlgFind& dialog) {
                    dialog.GetTextBox()->SetValue(c.text);
                    Focus(*dialog.GetTextBox());
                    Press(dialog, CDlgFind::kIdFind);
                  }),
                  ExpectMessageBox(shown));
    EXPECT_EQ(shown.message, c.message);
    EXPECT_EQ(shown.helpId, kHelpFind);
  }
}

// While the timer searches the full book, a key typed into the Find field
// is handled between two ticks: each tick tests a slice of the addresses and
// gives the window back. The grown text narrows and the search goes on.
TEST_F(FindDialogTest, TypingIsHandledBetweenTheTicksOfASearch) {
  std::vector<int32_t> expected;
  for (const int32_t id : rows_.ids)
    if (data_.SearchRecord("N199", id, false, false)) expected.push_back(id);
  dialog_->Show();
  wxComboBox& text = *dialog_->GetTextBox();
  int positionAtKey = -1;
  text.Bind(wxEVT_CHAR, [&](wxKeyEvent& key) {
    positionAtKey = dialog_->GetScanPosition();
    text.SetValue(text.GetValue() + wxUniChar(key.GetUnicodeKey()));
  });
  wxTimer timer;
  const auto tick = [&] {
    wxTimerEvent event(timer);
    dialog_->GetEventHandler()->ProcessEvent(event);
  };
  Type("N19");
  // A tick tests more than one address, but gives the window back before the
  // end. (A busy machine may take the tick's time away from it after one
  // address; the next tick then goes on.)
  int beforeTick = 0;
  int afterTick = 0;
  for (int ticks = 0; ticks < 100 && afterTick - beforeTick <= 1; ++ticks) {
    beforeTick = afterTick;
    tick();
    afterTick = dialog_->GetScanPosition();
  }
  EXPECT_GT(afterTick - beforeTick, 1);
  EXPECT_LT(afterTick, rows_.GetCount());
  wxKeyEvent key(wxEVT_CHAR);
  key.m_uniChar = key.m_keyCode = '9';
  text.GetEventHandler()->QueueEvent(key.Clone());
  ASSERT_TRUE(PumpUntil([&] { return positionAtKey >= 0; }));
  EXPECT_EQ(positionAtKey, afterTick);
  for (int ticks = 0; dialog_->GetScanPosition() < rows_.GetCount() && ticks < rows_.GetCount(); ++ticks) tick();
  EXPECT_EQ(dialog_->GetSearchText(), "N199");
  EXPECT_EQ(dialog_->GetResultIds(), expected);
  dialog_->Hide();
}

TEST_F(FindDialogTest, FindInListSearchesFromTheStartRowEitherWay) {
  struct Case {
    int start;
    bool forward;
    int found;
  };
  const Case cases[] = {{0, true, 40}, {40, true, 40}, {41, true, 41}, {50, true, -1}, {100, false, 49},
                        {39, false, -1}, {-1, true, -1}, {2002, false, -1}};
  for (const Case& c : cases)
    EXPECT_EQ(dialog_->FindInList("N004", c.start, c.forward), c.found) << c.start << (c.forward ? " down" : " up");
  rows_.ids[20] = FindSource::kNoRecord;  // a placeholder stops the search
  EXPECT_EQ(dialog_->FindInList("N004", 0, true), -1);
}

}  // namespace
