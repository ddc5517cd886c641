#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <memory>

#include "comms/reminderui/DlgUpdateReminder.h"
#include "core/ui/draw/AnimationWnd.h"
#include "tests/reminder/PrivateBus.h"

namespace {

// The window's animation plays while the update runs and stops with it;
// Cancel stops it at once and the update sees the cancel at its next record.
TEST(DlgUpdateReminderTest, TheAnimationPlaysWhileTheUpdateRunsAndCancelStopsIt) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Started());
  struct Seen {
    bool playing = false;
    bool cancelled = false;
    bool playingAfterCancel = true;
  } seen;
  CDlgUpdateReminder* window = nullptr;
  CDlgUpdateReminder dialog(nullptr, [&](CReminderDriver&, const std::function<bool()>& cancelled) {
    seen.playing = window->GetAnimation().IsRunning();
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    window->ProcessWindowEvent(cancel);
    seen.cancelled = cancelled();
    seen.playingAfterCancel = window->GetAnimation().IsRunning();
  });
  window = &dialog;
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_TRUE(seen.playing);
  EXPECT_TRUE(seen.cancelled);
  EXPECT_FALSE(seen.playingAfterCancel);
  EXPECT_FALSE(dialog.GetAnimation().IsRunning());
}

// Between records the windows are let to paint and take a click every
// kPumpEveryMs of work, not at each record: each time, every window's
// update rules run (the main window's at every idle time).
TEST(DlgUpdateReminderTest, TheWindowsRunBetweenRecordsEverySoOftenNotAtEachRecord) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Started());
  constexpr int kRecords = 300;
  auto passes = std::make_shared<int>(0);
  int passesDuring = 0;
  long elapsedMs = 0;
  CDlgUpdateReminder dialog(nullptr, [&](CReminderDriver&, const std::function<bool()>& cancelled) {
    const int before = *passes;
    const wxStopWatch watch;
    for (int record = 0; record < kRecords && !cancelled(); ++record) wxMilliSleep(1);
    elapsedMs = watch.Time();
    passesDuring = *passes - before;
  });
  dialog.Bind(wxEVT_IDLE, [passes](wxIdleEvent& event) {
    ++*passes;
    event.Skip();
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_LE(passesDuring, 1 + elapsedMs / CDlgUpdateReminder::kPumpEveryMs)
      << "idle passes over " << kRecords << " records in " << elapsedMs << " ms";
}

// A click on Cancel that waits in the toolkit's queue while the records run
// is taken at the next pause for the windows, and stops the update.
TEST(DlgUpdateReminderTest, ACancelClickWaitingWhileRecordsRunStopsTheUpdate) {
  PrivateBus bus;
  ASSERT_TRUE(bus.Started());
  constexpr int kRecordLimit = 30000;
  int records = 0;
  CDlgUpdateReminder* window = nullptr;
  CDlgUpdateReminder dialog(nullptr, [&](CReminderDriver&, const std::function<bool()>& cancelled) {
    window->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_BUTTON, wxID_CANCEL));
    for (; records < kRecordLimit && !cancelled(); ++records) wxMilliSleep(1);
  });
  window = &dialog;
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
  EXPECT_LT(records, kRecordLimit) << "the click was never taken";
}

}  // namespace
