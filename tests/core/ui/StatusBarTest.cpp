#include <wx/menu.h>
#include <wx/button.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/ui/frame/ABStatusBar.h"
#include "core/services/ABUtility.h"
#include "core/services/IntlTimeFormat.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"
#include "tests/core/ui/FrameFixture.h"
#include "tests/support/NoSuchString.h"
#include "tests/support/gui/LaidOutByToolkit.h"

namespace {

class StatusBarTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ASSERT_TRUE(MakeFrame());
    frame_->Show();
    bar_ = frame_->GetABStatusBar();
  }

  std::string Pane(int pane) const { return std::string(bar_->GetStatusText(pane).utf8_str()); }

  static std::string TimeNow() {
    char text[40];
    theIntlTimeFormat.FormatTimeOfDay(text, sizeof text, false);
    return text;
  }

  static std::string Today() {
    char text[40];
    theIntlTimeFormat.FormatToday(text, sizeof text);
    return text;
  }

  CABStatusBar* bar_ = nullptr;
};

TEST_F(StatusBarTest, HasFivePanesWithTheClockInTheLast) {
  EXPECT_EQ(frame_->GetStatusBar(), bar_);
  ASSERT_EQ(bar_->GetFieldsCount(), 5);
  const int widths[] = {-1, 115, 115, 115, 70};
  for (int pane = 0; pane < 5; ++pane) EXPECT_EQ(bar_->GetStatusWidth(pane), widths[pane]) << pane;
  EXPECT_EQ(bar_->GetClockPane(), 4);
  EXPECT_FALSE(Pane(4).empty());
}

TEST_F(StatusBarTest, TheFirstPaneShowsThePromptWhileNoCommandIsHighlighted) {
  EXPECT_EQ(Pane(0), "For more information press Help");
}

// A pane grows to its text and keeps its width for a shorter one.
TEST_F(StatusBarTest, APaneTextFitsItsPane) {
  for (const char* text : {"All addresses displayed", "Group: Business Associates", "Ready"}) {
    theUtility.SetStatusText(3, text);
    wxRect pane;
    ASSERT_TRUE(bar_->GetFieldRect(3, pane));
    EXPECT_GE(pane.width, bar_->GetTextExtent(wxString::FromUTF8(text)).x + 10) << text;
  }
  EXPECT_EQ(bar_->GetStatusWidth(3), bar_->GetTextExtent("Group: Business Associates").x + 14);
  EXPECT_EQ(bar_->GetStatusWidth(0), -1);
}

// Each tick shows the time. The ticks come a second apart: a busy machine
// may hand one over late, but not every one, so of four gaps between ticks
// the shortest is under three seconds (and over half a second: the clock is
// not faster either).
TEST_F(StatusBarTest, TheClockTicksEverySecond) {
  bar_->SetStatusText("", 4);
  const std::string before = TimeNow();
  // (Held by the listener too: a failed check leaves the listener behind.)
  auto ticks = std::make_shared<std::vector<std::chrono::steady_clock::time_point>>();
  bar_->SetTickListener([ticks] { ticks->push_back(std::chrono::steady_clock::now()); });
  ASSERT_TRUE(PumpUntil([this] { return !Pane(4).empty(); }));  // the next tick
  const std::string shown = Pane(4);
  EXPECT_TRUE(shown == before || shown == TimeNow()) << shown;
  PumpUntil([ticks] { return ticks->size() >= 5; });
  bar_->SetTickListener({});
  ASSERT_GE(ticks->size(), 5u);
  auto shortest = std::chrono::steady_clock::duration::max();
  for (std::size_t i = 1; i < ticks->size(); ++i) shortest = std::min(shortest, (*ticks)[i] - (*ticks)[i - 1]);
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(shortest).count();
  EXPECT_GE(ms, 500);
  EXPECT_LT(ms, 3000);
}

// A click on the clock shows the date, the command (Ctrl+T) the time again:
// at once, and at each tick after it, the ticks coming a second apart (a busy
// machine may hand one over late, not each of them: the shorter of the two
// gaps between three ticks is under three seconds).
TEST_F(StatusBarTest, ClickOrCtrlTSwitchesBetweenTimeAndDate) {
  struct Tick {
    std::chrono::steady_clock::time_point at;
    std::string shown, clock;
  };
  // Three ticks, each noting what the pane shows then (set by the tick
  // before) and the clock's text in the mode expected.
  const auto threeTicks = [this](std::string (*clockText)()) {
    auto ticks = std::make_shared<std::vector<Tick>>();
    bar_->SetTickListener([this, ticks, clockText] {
      ticks->push_back({std::chrono::steady_clock::now(), Pane(4), clockText()});
    });
    PumpUntil([ticks] { return ticks->size() >= 3; });
    bar_->SetTickListener({});
    return *ticks;
  };
  const auto expectTicksShow = [](const std::vector<Tick>& ticks, const char* mode) {
    SCOPED_TRACE(mode);
    ASSERT_GE(ticks.size(), 3u);
    auto shortest = std::chrono::steady_clock::duration::max();
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_TRUE(ticks[i].shown == ticks[i - 1].clock || ticks[i].shown == ticks[i].clock) << ticks[i].shown;
      shortest = std::min(shortest, ticks[i].at - ticks[i - 1].at);
    }
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(shortest).count(), 3000);
  };

  wxRect clock;
  ASSERT_TRUE(bar_->GetFieldRect(4, clock));
  wxMouseEvent click(wxEVT_LEFT_DOWN);
  click.SetPosition(clock.GetPosition() + wxPoint(5, 5));
  click.SetEventObject(bar_);
  bar_->GetEventHandler()->ProcessEvent(click);
  EXPECT_TRUE(bar_->IsDateMode());
  EXPECT_EQ(Pane(4), Today());
  expectTicksShow(threeTicks(&Today), "date");

  const std::string before = TimeNow();
  Choose(kCmdToggleClock);
  EXPECT_FALSE(bar_->IsDateMode());
  EXPECT_TRUE(Pane(4) == before || Pane(4) == TimeNow()) << Pane(4);
  expectTicksShow(threeTicks(&TimeNow), "time");
}

TEST_F(StatusBarTest, TheClockShowsTheDesignatorOnlyInThe12HourMode) {
  struct Case {
    const char* time24;
    bool designatorShown;
  } const cases[] = {{"1", false}, {"0", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time24);
    for (const auto& [key, value] : {std::pair{"iTime", c.time24}, {"s1159", "AM"}, {"s2359", "PM"}})
      Profile::Get().WriteString("intl", key, value);
    theIntlTimeFormat.Reload();
    bar_->RefreshClock();
    const std::string shown = Pane(4);
    const bool marked = shown.find("AM") != std::string::npos || shown.find("PM") != std::string::npos;
    EXPECT_EQ(marked, c.designatorShown) << shown;
  }
  for (const char* key : {"iTime", "s1159", "s2359"}) Profile::Get().DeleteEntry("intl", key);
  theIntlTimeFormat.Reload();
}

TEST_F(StatusBarTest, TextsReachThePanesThroughTheUtilities) {
  theUtility.SetStatusText(1, "Ready \xE9");
  EXPECT_EQ(Pane(1), "Ready \xC3\xA9");
  theUtility.SetStatusTextId(2, kStrAppTitle);
  EXPECT_EQ(Pane(2), "Address Book");
  theUtility.SetStatusTextId(2, kNoSuchString);
  EXPECT_EQ(Pane(2), "");
}

TEST_F(StatusBarTest, TheMeterDisablesTheMainWindowWhileItRuns) {
  theUtility.StepMeter(0);
  EXPECT_TRUE(frame_->IsEnabled());
  EXPECT_FALSE(bar_->IsMeterRunning());

  theUtility.StepMeter(50);
  EXPECT_FALSE(frame_->IsEnabled());
  EXPECT_TRUE(bar_->IsMeterRunning());
  EXPECT_EQ(bar_->GetMeterPercent(), 50);

  theUtility.StepMeter(100);
  EXPECT_TRUE(frame_->IsEnabled());
  EXPECT_FALSE(bar_->IsMeterRunning());
  EXPECT_EQ(bar_->GetMeterPercent(), 0);
}

TEST_F(StatusBarTest, MinusOneEndsTheMeterLikeAHundred) {
  theUtility.StepMeter(30);
  EXPECT_FALSE(frame_->IsEnabled());
  theUtility.StepMeter(-1);
  EXPECT_TRUE(frame_->IsEnabled());
  EXPECT_FALSE(bar_->IsMeterRunning());
}

TEST_F(StatusBarTest, InputArrivingWhileTheMeterRunsIsDiscarded) {
  auto* button = new wxButton(frame_, wxID_ANY, "Press", wxPoint(10, 10), wxSize(200, 40));
  int presses = 0;
  button->Bind(wxEVT_BUTTON, [&presses](wxCommandEvent&) { ++presses; });
  ASSERT_TRUE(PumpUntilLaidOut(*button));
  wxUIActionSimulator input;
  input.MouseMove(button->GetScreenRect().GetPosition() + wxPoint(20, 10));
  ASSERT_TRUE(PumpUntil([button] { return button->GetScreenRect().Contains(wxGetMousePosition()); }));
  input.MouseClick();
  ASSERT_EQ(PumpUntilEqual([&presses] { return presses; }, 1), 1);

  theUtility.StepMeter(10);
  input.MouseClick();
  for (int step = 20; step <= 100; step += 20) {
    wxMilliSleep(30);
    theUtility.StepMeter(step);
  }
  Pump(200);
  EXPECT_EQ(presses, 1);

  // Once the job is done, a click reaches the window again.
  input.MouseClick();
  EXPECT_EQ(PumpUntilEqual([&presses] { return presses; }, 2), 2);
}

TEST_F(StatusBarTest, AMainWindowDisabledBeforeStaysDisabled) {
  frame_->Disable();
  theUtility.StepMeter(40);
  theUtility.StepMeter(100);
  EXPECT_FALSE(frame_->IsEnabled());
  frame_->Enable();
}

TEST_F(StatusBarTest, TheMeterCoversTheRightEndOfTheFirstPane) {
  wxRect first;
  ASSERT_TRUE(bar_->GetFieldRect(0, first));
  const wxRect meter = bar_->GetMeterRect();
  EXPECT_EQ(meter.GetRight(), first.GetRight() - 1);
  EXPECT_EQ(meter.width, 106);
  EXPECT_EQ(meter.y, first.y + 1);
  EXPECT_EQ(meter.GetBottom(), first.GetBottom() - 1);
}

TEST(StatusBarAbsent, MeterStepsAndTextsGoNowhere) {
  theUtility.SetStatusText(0, "nobody listens");
  theUtility.StepMeter(50);
  theUtility.StepMeter(-1);
  SUCCEED();
}

}  // namespace
