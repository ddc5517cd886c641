#include <gtest/gtest.h>
#include <wx/settings.h>

#include <memory>

#include "entry/controls/MeterBar.h"
#include "tests/entry/controls/EntryWindowFixture.h"
#include "tests/support/EventPump.h"

namespace {

class MeterTest : public EntryWindowTest {
 protected:
  void SetUp() override {
    EntryWindowTest::SetUp();
    meter_ = new MeterBar(frame_, 1577, "Text", wxDefaultPosition, wxSize(200, 30), kMeterShowPercent);
  }
  MeterBar* meter_;
};

TEST_F(MeterTest, ShowsThePercentageOfItsRange) {
  EXPECT_EQ(meter_->GetName(), "DWORDMeterBar");
  EXPECT_EQ(meter_->GetShownText(), " 50 %");  // a new meter: 1 of 2
  struct Case {
    uint32_t range, position;
    const char* shown;
    uint32_t filled;
  } cases[] = {
      {100, 0, "  0 %", 0},     {100, 50, " 50 %", 100},   {100, 100, "100 %", 200},
      {100, 150, "150 %", 300}, {0, 50, "  0 %", 0},        {3, 1, " 33 %", 66},
      {100, 42949673, "  0 %", 0},  // the 32-bit products overflow, as they always have
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeterBarWndProc(meter_, kMeterSetRange, c.range), 0u);
    EXPECT_EQ(MeterBarWndProc(meter_, kMeterSetPos, c.position), c.position);
    EXPECT_EQ(MeterBarWndProc(meter_, kMeterGetRange, 0), c.range);
    EXPECT_EQ(MeterBarWndProc(meter_, kMeterGetPos, 0), c.position);
    EXPECT_EQ(meter_->GetShownText(), c.shown) << c.position << "/" << c.range;
    EXPECT_EQ((MeterBarState{c.range, c.position}.FilledWidth(200)), c.filled);
  }
  EXPECT_EQ(MeterBarWndProc(meter_, 0x0400, 7), 0u);  // not a meter message
  EXPECT_EQ(MeterBarWndProc(frame_, kMeterGetRange, 0), 0u);

  MeterBar plain(frame_, 1578, "Backing up the notes");
  EXPECT_EQ(plain.GetShownText(), "Backing up the ");  // its own text, 15 characters at most
}

TEST_F(MeterTest, DrawsTheDonePartRaisedAndTheRestAsAChannel) {
  ASSERT_NE(Sys(wxSYS_COLOUR_BTNHIGHLIGHT), Sys(wxSYS_COLOUR_BTNFACE));
  ASSERT_NE(Sys(wxSYS_COLOUR_BTNSHADOW), Sys(wxSYS_COLOUR_BTNFACE));
  meter_->SetRange(100);
  // Left of and right of the centred text: at y 2 the raised block's second
  // highlight line; at y 6 the channel's top line (30 / 6 = 5 in, plus 1).
  const wxColour face = Sys(wxSYS_COLOUR_BTNFACE), highlight = Sys(wxSYS_COLOUR_BTNHIGHLIGHT),
                 shadow = Sys(wxSYS_COLOUR_BTNSHADOW);
  struct Case {
    uint32_t percent;
    wxColour left2, left6, right2, right6;
  } cases[] = {
      {0, face, shadow, face, shadow},
      {50, highlight, face, face, shadow},
      {100, highlight, face, highlight, face},
  };
  for (const Case& c : cases) {
    meter_->SetPosition(c.percent);
    const Rendered r = RenderOf(meter_);
    SCOPED_TRACE(c.percent);
    EXPECT_EQ(r.At(40, 2), c.left2);
    EXPECT_EQ(r.At(40, 6), c.left6);
    EXPECT_EQ(r.At(160, 2), c.right2);
    EXPECT_EQ(r.At(160, 6), c.right6);
    EXPECT_EQ(r.At(40, 27), c.percent ? shadow : face);  // the raised block's bottom
  }
  meter_->SetPosition(2);  // 4 pixels: too narrow for a raised block
  EXPECT_EQ(RenderOf(meter_).At(2, 2), face);
}

TEST_F(MeterTest, RepaintsOnlyWhenThePercentageOrTheFilledWidthChanges) {
  // The counter outlives the test: the meter may still paint while its
  // window is being destroyed after the test has returned.
  auto counted = std::make_shared<int>(0);
  int& paints = *counted;
  meter_->Bind(wxEVT_PAINT, [counted](wxPaintEvent& e) {
    ++*counted;
    e.Skip();
  });
  // Paints what is waiting to be painted: the toolkit paints every part of
  // the window that waits in one go, so once a marker beside the meter,
  // made to wait, has painted, so has the meter if it was waiting.
  auto* marker = new wxWindow(frame_, wxID_ANY, wxPoint(0, 40), wxSize(8, 8));
  auto markerPaints = std::make_shared<int>(0);
  marker->Bind(wxEVT_PAINT, [markerPaints](wxPaintEvent& e) {
    ++*markerPaints;
    e.Skip();
  });
  auto settle = [marker, markerPaints] {
    const int before = *markerPaints;
    marker->Refresh();
    EXPECT_TRUE(PumpUntil([&] { return *markerPaints > before; }));
  };
  meter_->SetRange(1000);
  meter_->SetPosition(500);
  settle();
  paints = 0;
  meter_->SetPosition(501);  // 50 % and 100 pixels still
  settle();
  EXPECT_EQ(paints, 0);
  meter_->SetPosition(600);
  EXPECT_TRUE(PumpUntil([&paints] { return paints >= 1; }));
}

TEST(RegisterMeterBarClass, AnswersOnlyTheFirstCall) {
  EXPECT_NE(RegisterMeterBarClass(), 0);
  EXPECT_EQ(RegisterMeterBarClass(), 0);
}

}  // namespace
