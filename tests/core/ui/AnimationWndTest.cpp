/*
 * Checks that an animation window takes over the place of a plain control in a dialog and steps
 * through a picture's frames, by hand or on its timer. The fixture puts the control in the sizer
 * first, then builds the animation on it and lays the dialog out again. A picture has to be loaded
 * before the animation is started, and only the last test pumps events to let the timer do the
 * stepping.
 */
#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <optional>
#include <vector>

#include "core/ui/draw/AnimationWnd.h"
#include "tests/support/EventPump.h"

namespace {

// A dialog with a frame control in its sizer, as the progress windows have.
class AnimationWndTest : public testing::Test {
 protected:
  AnimationWndTest() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    frame_ = new wxWindow(dialog_, wxID_ANY, wxDefaultPosition, wxSize(64, 48));
    sizer->Add(frame_, 0, wxALL, 7);
    dialog_->SetSizerAndFit(sizer);
    animation_ = new CAnimationWnd(frame_);
    dialog_->Layout();
  }
  // Destroying the dialog takes its child windows with it, so neither of the other two pointers is
  // deleted here.
  ~AnimationWndTest() override { dialog_->Destroy(); }

  // Member initializers run before the constructor's body, which already needs the dialog as a
  // parent.
  wxDialog* dialog_ = new wxDialog(nullptr, wxID_ANY, "Animation");
  wxWindow* frame_ = nullptr;
  CAnimationWnd* animation_ = nullptr;
};

TEST_F(AnimationWndTest, TakesThePlaceAndSizeOfItsFrameControl) {
  EXPECT_FALSE(frame_->IsShown());
  EXPECT_EQ(animation_->GetSize(), wxSize(64, 48));
  EXPECT_EQ(animation_->GetPosition(), wxPoint(7, 7));
  EXPECT_EQ(animation_->GetContainingSizer(), dialog_->GetSizer());
}

TEST_F(AnimationWndTest, LoadRefusesAMissingPictureOrNoFrames) {
  EXPECT_FALSE(animation_->Load("NO_SUCH_PICTURE", 5, true));
  EXPECT_FALSE(animation_->Load("BMP651", 0, true));
  EXPECT_TRUE(animation_->Load("BMP651", 5, true, 150));
}

TEST_F(AnimationWndTest, EachStepShowsTheNextFrameAndTheLastIsFollowedByTheFirst) {
  ASSERT_TRUE(animation_->Load("BMP651", 5, true, 150));
  animation_->Start();
  EXPECT_TRUE(animation_->IsRunning());
  std::vector<int> frames;
  // Six steps over five frames: from frame 0 to 4, then round to 0 and on to 1.
  for (int i = 0; i < 6; ++i) {
    animation_->NextFrame();
    frames.push_back(animation_->GetFrame());
  }
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 0, 1}));

  animation_->Start();  // starts again from the first frame
  EXPECT_EQ(animation_->GetFrame(), 0);
  animation_->Stop();
  EXPECT_FALSE(animation_->IsRunning());
}

// A load without an interval, or with one not above zero, leaves the timer
// at the default interval rather than spinning it.
TEST_F(AnimationWndTest, ItsTimerRunsAtTheIntervalLoadedElseAtTheDefault) {
  struct Case {
    const char* name;
    std::optional<int> loaded;  // none: the load without an interval
    int expected;
  };
  // The order matters, as one animation serves all the cases: the third expects the 40 ms that the
  // second left behind.
  const Case cases[] = {
      {"no interval", std::nullopt, CAnimationWnd::kDefaultIntervalMs},
      {"40 ms", 40, 40},
      {"then no interval keeps 40 ms", std::nullopt, 40},
      {"zero", 0, CAnimationWnd::kDefaultIntervalMs},
      {"below zero", -5, CAnimationWnd::kDefaultIntervalMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.loaded ? animation_->Load("BMP651", 5, true, *c.loaded) : animation_->Load("BMP651", 5, true));
    animation_->Start();
    EXPECT_EQ(animation_->GetInterval(), c.expected);
    animation_->Stop();
  }
}

TEST_F(AnimationWndTest, ItsTimerMovesTheFramesOnAtTheInterval) {
  ASSERT_TRUE(animation_->Load("BMP651", 5, true, 20));
  dialog_->Show();
  animation_->Start();
  EXPECT_TRUE(PumpUntil([&] { return animation_->GetFrame() != 0; }));
  animation_->Stop();
}

}  // namespace
