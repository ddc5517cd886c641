#include <gtest/gtest.h>
#include <wx/button.h>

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

}  // namespace
