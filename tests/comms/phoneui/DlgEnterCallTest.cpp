// Enter Call with a test clock: the duration clock, its start values, the
// stopwatch, and what OK takes.

#include <gtest/gtest.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <ctime>
#include <string>

#include "comms/phoneui/DlgEnterCall.h"
#include "core/services/Clock.h"
#include "core/services/HelpIds.h"
#include "core/services/IntlTimeFormat.h"
#include "core/ui/draw/MaskedBitmapButton.h"
#include "tests/core/services/IntlFixture.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// Tests the Enter Call dialog with a clock the tests move by hand, so durations are exact and
// nothing waits. Run fills the dialog from a CallLogRow, shows it, lets the drive function work it
// and then keeps its texts in taken_. After moves the time on and ticks the dialog once. The tests
// follow the duration through start, pause and resume, and check which inputs OK accepts and when
// it reports a change.
constexpr const char* kBadTime = "Invalid time in field. Please enter the time in the format HH:MM.";

class DlgEnterCallTest : public IntlFixture {
 protected:
  DlgEnterCallTest() {
    SetDatePicture("M/d/yyyy");
    // A 24-hour clock with a leading zero, which is why the tests expect 14:05.
    SetIntl({{"iTime", "1"}, {"iTLZero", "1"}});
  }

  // Runs the dialog on the texts; drive works it while it is up.
  int Run(const CallLogRow& texts, bool running, bool editMode, const std::function<void(CDlgEnterCall&)>& drive) {
    CDlgEnterCall dialog(nullptr);
    dialog.SetTexts(texts);
    dialog.SetStartRunning(running);
    dialog.SetEditMode(editMode);
    // The dialog reads now_ through this function, so time stands still until After moves it.
    dialog.SetTickSource([this] { return now_; });
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgEnterCall>(drive));
    // Taken after OK and Cancel alike; the result tells whether they count.
    taken_ = dialog.GetTexts();
    return result;
  }
  // The clock moves on and ticks.
  void After(CDlgEnterCall& dialog, uint32_t milliseconds) {
    // The time moves before the tick, so the tick already sees the new value.
    now_ += milliseconds;
    dialog.OnClockTick();
  }
  static wxTextCtrl& Edit(CDlgEnterCall& dialog, int id) { return *static_cast<wxTextCtrl*>(dialog.FindWindow(id)); }
  static std::string Duration(CDlgEnterCall& dialog) { return Edit(dialog, CDlgEnterCall::kIdDuration).GetValue().utf8_string(); }

  // Not zero, so that only differences can give the right duration: used as it is, this value
  // would show as 00:08:20.
  uint32_t now_ = 500000;
  CallLogRow taken_;
};

// 15 March 2026, 14:05 local time.
time_t March15() {
  struct tm local {};
  // Years count from 1900, so 126 is 2026; months count from 0, so 2 below is March.
  local.tm_year = 126;
  local.tm_mon = 2;
  local.tm_mday = 15;
  local.tm_hour = 14;
  local.tm_min = 5;
  // Lets mktime work out whether daylight saving time applies, so the hour stays 14 in the local
  // zone.
  local.tm_isdst = -1;
  return mktime(&local);
}

TEST_F(DlgEnterCallTest, ANewCallGetsTodayAndCountsFromZero) {
  Clock::Fixed moment(March15());
  // The texts are name, number, notes, date, time, duration and topic; the empty date and time are
  // filled in from the fixed moment.
  const int result = Run(CallLogRow{"Ann Lee", "5550123", "", "", "", "", ""}, true, false, [this](CDlgEnterCall& d) {
    EXPECT_EQ(d.GetTitle(), "Enter Call");
    EXPECT_TRUE(static_cast<CMaskedBitmapButton*>(d.FindWindow(CDlgEnterCall::kIdStopwatch))->HasPicture());
    EXPECT_EQ(Edit(d, CDlgEnterCall::kIdDate).GetValue(), "3/15/2026");
    EXPECT_EQ(Edit(d, CDlgEnterCall::kIdTime).GetValue(), "14:05 ");  // the time of day as the user's settings write it
    EXPECT_EQ(Duration(d), "00:00:00");
    // The duration cannot be edited while the clock runs.
    EXPECT_FALSE(Edit(d, CDlgEnterCall::kIdDuration).IsEnabled());
    // Only whole seconds show: 999 ms is still 0, one more makes 1, and 61000 more make 62
    // seconds, or 00:01:02.
    After(d, 999);
    EXPECT_EQ(Duration(d), "00:00:00");
    After(d, 1);
    EXPECT_EQ(Duration(d), "00:00:01");
    After(d, 61000);
    EXPECT_EQ(Duration(d), "00:01:02");
    Press(d, wxID_OK);
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(taken_.date, "3/15/2026");
  EXPECT_EQ(taken_.duration, "00:01:02");
  EXPECT_EQ(taken_.number, "555-0123");  // the number is written as a telephone number
}

TEST_F(DlgEnterCallTest, AStoredDurationStartsPausedAndResumesFromThere) {
  Run(CallLogRow{"Ann Lee", "555-0123", "", "3/1/2026", "9:00", "01:02:03", ""}, false, true,
      [this](CDlgEnterCall& d) {
        EXPECT_EQ(d.GetTitle(), "Edit Call");
        // 1 hour, 2 minutes and 3 seconds: 3600 + 120 + 3.
        EXPECT_EQ(d.GetInitialSeconds(), 3723);
        EXPECT_FALSE(d.IsClockRunning());
        EXPECT_TRUE(Edit(d, CDlgEnterCall::kIdDuration).IsEditable());
        // The clock is paused, so these five seconds must not be counted, even after it is
        // started.
        After(d, 5000);
        EXPECT_EQ(Duration(d), "01:02:03");
        Press(d, CDlgEnterCall::kIdStopwatch);
        EXPECT_TRUE(d.IsClockRunning());
        After(d, 2000);
        EXPECT_EQ(Duration(d), "01:02:05");
        Press(d, CDlgEnterCall::kIdStopwatch);
        // Time passed during a pause is left out: the next second counted gives 01:02:06, not
        // 01:02:16.
        After(d, 10000);
        EXPECT_EQ(Duration(d), "01:02:05");
        Press(d, CDlgEnterCall::kIdStopwatch);
        After(d, 1000);
        EXPECT_EQ(Duration(d), "01:02:06");
        Press(d, wxID_CANCEL);
      });
}

TEST_F(DlgEnterCallTest, OnlyAFullTimeOfDayIsAStartValue) {
  struct Case {
    const char* shown;
    long initial;
  };
  // Hour 24 and minute 60 are out of range, 7:05:00 lacks the second hour digit and x is no time;
  // 23:59:59 is the largest start value, 86399 seconds.
  for (const Case& c : {Case{"24:00:00", 0}, Case{"7:05:00", 0}, Case{"23:59:59", 86399}, Case{"00:60:00", 0},
                        Case{"x", 0}}) {
    SCOPED_TRACE(c.shown);
    Run(CallLogRow{"Ann", "", "", "3/1/2026", "9:00", c.shown, ""}, true, false, [&](CDlgEnterCall& d) {
      EXPECT_EQ(d.GetInitialSeconds(), c.initial);
      // A refused text still stands in the box until the clock ticks; the single character x is
      // left out of this check.
      if (c.initial == 0 && std::string(c.shown).size() > 1) {
        EXPECT_EQ(Duration(d), c.shown);
      }
      After(d, 2000);
      Press(d, wxID_CANCEL);
    });
  }
  Run(CallLogRow{"Ann", "", "", "3/1/2026", "9:00", "7:05:00", ""}, true, false, [&](CDlgEnterCall& d) {
    After(d, 2000);
    // The first tick writes over the refused text with the time counted from zero.
    EXPECT_EQ(Duration(d), "00:00:02");
    Press(d, wxID_CANCEL);
  });
}

TEST_F(DlgEnterCallTest, OkWithoutAChangeSavesNothing) {
  const CallLogRow stored{"Ann Lee", "555-0123", "notes", "3/1/2026", "9:00", "00:10:00", "Offer"};
  // The press on OK gives wxID_CANCEL when nothing was changed, so the caller can take wxID_OK to
  // mean there is something to save.
  EXPECT_EQ(Run(stored, false, true, [](CDlgEnterCall& d) { Press(d, wxID_OK); }), wxID_CANCEL);
  EXPECT_EQ(Run(stored, false, true,
                [](CDlgEnterCall& d) {
                  Edit(d, CDlgEnterCall::kIdTopic).SetValue("Order");
                  Press(d, wxID_OK);
                }),
            wxID_OK);
  EXPECT_EQ(taken_.topic, "Order");
}

TEST_F(DlgEnterCallTest, ADateOrTimeThatCannotBeReadKeepsTheDialogOpen) {
  const CallLogRow stored{"Ann", "", "", "3/1/2026", "9:00", "00:10:00", ""};
  struct Case {
    int field;
    const char* text;
    const char* message;
  };
  // Month 13 with day 45, and hour 25 with minute 99, are out of range in both parts.
  for (const Case& c : {Case{CDlgEnterCall::kIdDate, "13/45/2026", "Invalid date in field."},
                        Case{CDlgEnterCall::kIdTime, "25:99", kBadTime}}) {
    SCOPED_TRACE(c.text);
    ShownMessage shown;
    int result = 0;
    CDlgEnterCall dialog(nullptr);
    dialog.SetTexts(stored);
    // The two expectations are met in order: first the dialog, then the message box its OK brings
    // up.
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgEnterCall>([&](CDlgEnterCall& d) {
                    Edit(d, c.field).SetValue(c.text);
                    Press(d, wxID_OK);
                  }),
                  ExpectMessageBox(shown));
    // The dialog was still up after the message and ended as cancelled, so OK did not take the
    // text.
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_TRUE(shown.message.StartsWith(c.message));
  }
}

TEST_F(DlgEnterCallTest, ClearEmptiesAllButTheDateTimeAndDuration) {
  Run(CallLogRow{"Ann", "555-0123", "n", "3/1/2026", "9:00", "00:10:00", "t"}, false, false, [](CDlgEnterCall& d) {
    Press(d, CDlgEnterCall::kIdClear);
    for (int id : {CDlgEnterCall::kIdName, CDlgEnterCall::kIdNumber, CDlgEnterCall::kIdTopic, CDlgEnterCall::kIdNote})
      EXPECT_EQ(Edit(d, id).GetValue(), "");
    EXPECT_EQ(Edit(d, CDlgEnterCall::kIdDate).GetValue(), "3/1/2026");
    // The ten minutes stay, so clearing the call's texts does not lose the time already measured.
    EXPECT_EQ(Duration(d), "00:10:00");
    Press(d, wxID_CANCEL);
  });
}

}  // namespace
