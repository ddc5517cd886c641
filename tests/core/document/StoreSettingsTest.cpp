/*
 * Feeds StoreSettings an old and a chosen set of options, then checks what it stores and whom it
 * tells. Fake open books collect the repaint and name-order hints, and a fake reminder collects
 * the views pushed to it. Both are reached through globally installed pointers, which the fixture
 * sets before a test and clears after it. The last test clears them early to show that storing
 * works with nobody listening.
 */
#include <gtest/gtest.h>
#include <wx/docview.h>

#include <vector>

#include "core/record/UpdateHints.h"
#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "core/services/OpenBooks.h"
#include "core/services/ReminderPush.h"

namespace {

class BookView : public wxView {
 public:
  void OnDraw(wxDC*) override {}
};

// Two open books that note the hints they are sent.
class FakeBooks : public OpenBooks {
 public:
  void UpdateAllBooks(int hint) override { hints.push_back(hint); }
  // Returns the addresses of the two members, so a test can compare the pushed views by pointer
  // and in this order.
  std::vector<wxView*> AddressViews() override { return {&first, &second}; }

  std::vector<int> hints;
  BookView first, second;
};

class FakeReminder : public ReminderPush {
 public:
  void RunEventReminderUpdate(wxView& view) override { pushed.push_back(&view); }
  std::vector<wxView*> pushed;
};

class StoreSettingsTest : public testing::Test {
 protected:
  StoreSettingsTest() {
    OpenBooks::Install(&books_);
    ReminderPush::Install(&reminder_);
  }
  // The installed pointers lead to members of this fixture and would dangle after it.
  // StoreSettings also changes the name order in the global utility, so that is put back to last
  // name first for later tests.
  ~StoreSettingsTest() override {
    OpenBooks::Install(nullptr);
    ReminderPush::Install(nullptr);
    theUtility.SetLastFirst(true);
  }

  FakeBooks books_;
  FakeReminder reminder_;
  ProgramOptions options_;
};

// options_ carries over from case to case, so each change is made relative to the current value;
// flipping a flag makes a difference whatever the earlier cases left. A change of label and order
// together sends two hints, the repaint first.
TEST_F(StoreSettingsTest, HintsFollowWhatChanged) {
  struct Case {
    const char* what;
    void (*change)(ProgramOptions&);
    std::vector<int> hints;
  } const cases[] = {
      {"nothing", [](ProgramOptions&) {}, {}},
      {"label", [](ProgramOptions& o) { o.customPhone2 = "Boat"; }, {kHintRepaint}},
      {"name order", [](ProgramOptions& o) { o.lastFirst = !o.lastFirst; }, {kHintNameOrder}},
      {"shading", [](ProgramOptions& o) { o.registerEffect = !o.registerEffect; }, {kHintNameOrder}},
      {"label and order",
       [](ProgramOptions& o) {
         o.customField1 = "Size";
         o.lastFirst = !o.lastFirst;
       },
       {kHintRepaint, kHintNameOrder}},
      {"other flags", [](ProgramOptions& o) { o.metricDisplay = o.splash = o.enterAsTab = !o.splash; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    books_.hints.clear();
    ProgramOptions chosen = options_;
    c.change(chosen);
    StoreSettings(options_, chosen);
    EXPECT_EQ(books_.hints, c.hints);
    EXPECT_EQ(options_, chosen);
    EXPECT_EQ(theUtility.GetLastFirst(), options_.lastFirst);
  }
  // No case touched a remind option, so no view may have been pushed.
  EXPECT_TRUE(reminder_.pushed.empty());
}

// Only a step from off to on pushes. Birthdays going from false to true push even if anniversaries
// stay on; going from true to false, or staying true, does not. When both are switched on at once,
// each view is still pushed once, not twice.
TEST_F(StoreSettingsTest, SwitchingARemindOptionOnPushesEveryBook) {
  struct Case {
    bool birthdaysBefore, birthdaysAfter, anniversariesBefore, anniversariesAfter;
    bool pushes;
  } const cases[] = {
      {false, true, true, true, true},   {true, true, false, true, true},  {false, true, false, true, true},
      {true, false, true, true, false},  {true, true, true, false, false}, {true, true, true, true, false},
      {false, false, false, false, false},
  };
  for (const Case& c : cases) {
    reminder_.pushed.clear();
    options_.remindBirthdays = c.birthdaysBefore;
    options_.remindAnniversaries = c.anniversariesBefore;
    ProgramOptions chosen = options_;
    chosen.remindBirthdays = c.birthdaysAfter;
    chosen.remindAnniversaries = c.anniversariesAfter;
    const SettingsChanges changes = StoreSettings(options_, chosen);
    EXPECT_EQ(changes.birthdaysChanged, c.birthdaysBefore != c.birthdaysAfter);
    EXPECT_EQ(changes.anniversariesChanged, c.anniversariesBefore != c.anniversariesAfter);
    const std::vector<wxView*> expected =
        c.pushes ? std::vector<wxView*>{&books_.first, &books_.second} : std::vector<wxView*>{};
    EXPECT_EQ(reminder_.pushed, expected);
  }
}

// The stored label holds 19 characters, exactly the length of "Nineteen characters". The longer
// choice is cut back to the same text, yet relabel is true because the comparison is made before
// the cut.
TEST_F(StoreSettingsTest, LabelsAreComparedWholeAndStoredCut) {
  options_.customField3 = "Nineteen characters";
  ProgramOptions chosen = options_;
  chosen.customField3 = "Nineteen characters and more";
  const SettingsChanges changes = StoreSettings(options_, chosen);
  EXPECT_TRUE(changes.relabel);
  EXPECT_EQ(options_.customField3, "Nineteen characters");
}

// Both receivers are removed, and a label and a remind option change, so both kinds of notice
// would be due. The new label must be stored all the same.
TEST_F(StoreSettingsTest, WithoutOpenBooksOrReminderNothingIsSent) {
  OpenBooks::Install(nullptr);
  ReminderPush::Install(nullptr);
  ProgramOptions chosen = options_;
  chosen.customField1 = "Size";
  chosen.remindBirthdays = !chosen.remindBirthdays;
  const SettingsChanges changes = StoreSettings(options_, chosen);
  EXPECT_TRUE(changes.relabel);
  EXPECT_EQ(options_.customField1, "Size");
}

}  // namespace
