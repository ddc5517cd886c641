#include <gtest/gtest.h>

#include <string>

#include "entry/controls/CCMeasureEdit.h"
#include "tests/entry/controls/EntryWindowFixture.h"
#include "tests/support/EventPump.h"

namespace {

using Unit = MeasureFormat::Unit;

// What one text does to an edit with value 0.5 in, limits 0.1-8.5 in and a
// step of 0.1 in (a count: value 5, limits 1-99, step 1).
struct TypedCase {
  bool metric;
  bool integer;
  const char* typed;
  const char* shown;  // after the focus leaves
  const char* up;     // after one step up from there
};

const TypedCase kTypedCases[] = {
    {false, false, "0.5", "0.5", "0.60\""},  // the kept value: the text stays as typed
    {false, false, "0.7", "0.70\"", "0.80\""},
    {false, false, "abc", "0.50\"", "0.60\""},
    {false, false, "", "0.50\"", "0.60\""},
    {false, false, "9", "8.50\"", "8.50\""},   // the maximum; stepping stops there
    {false, false, "0.01", "0.10\"", "0.20\""},
    {false, false, "2.555\"", "2.56\"", "2.66\""},
    {true, false, "13 mm", "13 mm", "16 mm"},  // 0.1 in is a 3 mm step
    {true, false, "13.6", "14 mm", "17 mm"},   // rounded, not cut
    {true, false, "xyz", "13 mm", "16 mm"},    // 0.5 in is 12.7 mm: 13
    {true, false, "500", "215 mm", "215 mm"},  // 8.5 in is 215.9 mm: the limit inside it
    {true, false, "1", "3 mm", "6 mm"},        // 0.1 in is 2.54 mm: 3 mm is the least
    {false, true, "3.7", "3", "4"},
    {false, true, "", "5", "6"},
    {false, true, "100", "99", "99"},
};

class MeasureEditTest : public EntryWindowTest {
 protected:
  void TearDown() override {
    CCMeasureEdit::SetMetricDisplay(false);
    EntryWindowTest::TearDown();
  }

  CCMeasureEdit* Make(bool metric, bool integer) {
    CCMeasureEdit::SetMetricDisplay(metric);
    auto* edit = new CCMeasureEdit;
    if (integer)
      EXPECT_TRUE(edit->Attach(1100, frame_, 5, 1, 99, 1, true));
    else
      EXPECT_TRUE(edit->Attach(1100, frame_, 0.5, 0.1, 8.5, 0.1, false));
    return edit;
  }

  static void LeaveFocus(CCMeasureEdit* edit) {
    wxFocusEvent event(wxEVT_KILL_FOCUS, edit->GetId());
    event.SetEventObject(edit);
    edit->GetEventHandler()->ProcessEvent(event);
  }
};

TEST_F(MeasureEditTest, TypedTextIsReadBackClampedAndStepped) {
  for (const TypedCase& c : kTypedCases) {
    SCOPED_TRACE(c.typed);
    CCMeasureEdit* edit = Make(c.metric, c.integer);
    edit->ChangeValue(c.typed);
    LeaveFocus(edit);
    EXPECT_EQ(edit->GetValue().utf8_string(), c.shown);
    Key(edit, wxEVT_KEY_DOWN, WXK_UP);
    EXPECT_EQ(edit->GetValue().utf8_string(), c.up);
    Key(edit, wxEVT_KEY_DOWN, WXK_DOWN);
    LeaveFocus(edit);
    edit->Destroy();
  }
}

// A step past a limit stops at the limit.
TEST_F(MeasureEditTest, StepDownStopsAtTheMinimum) {
  CCMeasureEdit* edit = Make(false, false);
  for (int i = 0; i < 10; ++i) Key(edit, wxEVT_KEY_DOWN, WXK_DOWN);
  EXPECT_EQ(edit->GetValue(), "0.10\"");
  EXPECT_DOUBLE_EQ(edit->GetValueInUnits(CCMeasureEdit::kToInches), 0.1);
}

// A metric value keeps its millimetres through any number of round trips
// through inches (it used to lose one on each).
TEST_F(MeasureEditTest, MetricValuesSurviveRoundTrips) {
  for (int mm : {10, 25, 33, 100, 127, 215}) {
    CCMeasureEdit* edit = Make(true, false);
    edit->ChangeValue(wxString::Format("%d mm", mm));
    for (int trip = 0; trip < 20; ++trip)
      edit->SetValueInUnits(edit->GetValueInUnits(CCMeasureEdit::kToInches), CCMeasureEdit::kFromInches);
    EXPECT_EQ(edit->GetValue(), wxString::Format("%d mm", mm));
    edit->Destroy();
  }
}

TEST_F(MeasureEditTest, ValuesSetInInchesAreShownInTheUnit) {
  struct Case {
    bool metric;
    double inches;
    const char* shown;
  } const cases[] = {
      {false, 1.25, "1.25\""}, {true, 1.0, "25 mm"}, {true, 8.5, "215 mm"}, {true, 0.1, "3 mm"},
      {false, 9.0, "0.50\""},  // outside the limits: ignored
      {true, 0.05, "13 mm"},   // the same
  };
  for (const Case& c : cases) {
    CCMeasureEdit* edit = Make(c.metric, false);
    edit->SetValueInUnits(c.inches, CCMeasureEdit::kFromInches);
    EXPECT_EQ(edit->GetValue().utf8_string(), c.shown) << c.inches;
    edit->Destroy();
  }
}

TEST_F(MeasureEditTest, AttachTwiceFailsAndDisablingDisablesTheSpinner) {
  CCMeasureEdit* edit = Make(false, false);
  EXPECT_FALSE(edit->Attach(1101, frame_, 0.5, 0.1, 8.5, 0.1, false));
  ASSERT_NE(edit->GetSpinner(), nullptr);
  EXPECT_EQ(edit->GetSpinner()->GetId(), CCSpinner::kControlId);
  EXPECT_EQ(edit->GetSpinner()->GetPosition().x, edit->GetRect().GetRight() + 2);
  edit->Enable(false);
  EXPECT_FALSE(edit->GetSpinner()->IsEnabled());
  edit->Enable(true);
  EXPECT_TRUE(edit->GetSpinner()->IsEnabled());
}

// Each press of a half sends its message once; the spinner repeats only
// while the pointer stays on the pressed half.
TEST_F(MeasureEditTest, SpinnerPressDragAndRelease) {
  CCMeasureEdit* edit = Make(false, false);
  CCSpinner* spinner = edit->GetSpinner();
  const int height = spinner->GetClientSize().y;
  Mouse(spinner, wxEVT_LEFT_DOWN, wxPoint(3, 1));
  EXPECT_EQ(edit->GetValue(), "0.60\"");
  EXPECT_EQ(spinner->GetPressedHalf(), CCSpinner::kUp);
  spinner->Repeat();
  EXPECT_EQ(edit->GetValue(), "0.70\"");
  Mouse(spinner, wxEVT_MOTION, wxPoint(3, height - 1));
  EXPECT_EQ(spinner->GetPressedHalf(), CCSpinner::kNone);
  EXPECT_EQ(spinner->GetHeldOutsideHalf(), CCSpinner::kUp);
  spinner->Repeat();
  EXPECT_EQ(edit->GetValue(), "0.70\"");
  Mouse(spinner, wxEVT_MOTION, wxPoint(3, 1));
  EXPECT_EQ(spinner->GetPressedHalf(), CCSpinner::kUp);
  Mouse(spinner, wxEVT_LEFT_UP, wxPoint(3, 1));
  EXPECT_FALSE(spinner->IsCapturing());
  EXPECT_EQ(spinner->GetPressedHalf(), CCSpinner::kNone);
  Mouse(spinner, wxEVT_LEFT_DOWN, wxPoint(3, height - 1));
  Mouse(spinner, wxEVT_LEFT_UP, wxPoint(3, height - 1));
  EXPECT_EQ(edit->GetValue(), "0.60\"");
}

// Held down, the repeat timer steps the value about every 90 ms. A busy
// machine may hand over several ticks at once, so the value is read as at
// least the press's step and two ticks', not as one value on the way.
TEST_F(MeasureEditTest, HeldSpinnerRepeatsOnItsTimer) {
  CCMeasureEdit* edit = Make(true, true);
  edit->SetValueInUnits(1, CCMeasureEdit::kAsShown);
  Mouse(edit->GetSpinner(), wxEVT_LEFT_DOWN, wxPoint(3, 1));
  EXPECT_EQ(edit->GetValue(), "2");  // the press
  const auto value = [edit] { return wxAtoi(edit->GetValue()); };
  PumpUntil([&value] { return value() >= 4; });
  EXPECT_GE(value(), 4);  // and at least two ticks
  Mouse(edit->GetSpinner(), wxEVT_LEFT_UP, wxPoint(3, 1));
  const wxString released = edit->GetValue();
  Pump(300);
  EXPECT_EQ(edit->GetValue(), released);
}

}  // namespace
