// The envelope's Placement page and the label Margins and Measurements
// pages in a dialog over stored definitions: what they show when opened,
// what they store after the user changed them, the controls a pin-feed
// definition disables, and Reset Defaults writing the store at once.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/stattext.h>

#include <string>
#include <vector>

#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/CustomSheetIds.h"
#include "printcustom/LabelMarginValues.h"
#include "printcustom/LabelMeasureValues.h"
#include "printcustom/PlacementValues.h"
#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/PrCusP10.h"
#include "printcustom/ui/PrCusP13.h"
#include "printcustom/ui/PrCusP15.h"
#include "printcustom/ui/SidePicture.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printcustom/ui/CustomFixture.h"
#include "tests/printcustom/ui/PageHost.h"

namespace {

// Return address first, then delivery, top before left: the order of StoreEnvelope's arguments, so
// the values read through this array line up with them.
constexpr int kPlacementEdits[] = {kIdReturnTop, kIdReturnLeft, kIdDeliveryTop, kIdDeliveryLeft};
// Top, bottom, left, right, as in TestSheet and Fill.
constexpr int kMarginEdits[] = {kIdLabelTop, kIdLabelBottom, kIdLabelLeft, kIdLabelRight};
// Lengths only. The counts across and down are plain numbers and are checked by their text
// instead.
constexpr int kLengthEdits[] = {kIdLabelHeight, kIdLabelWidth, kIdHorizontalPitch, kIdVerticalPitch};

// Stored label definitions: a sheet three across and ten down.
struct TestSheet {
  // 0.1875 is exact as a float but shows as 0.19, so a test can tell a stored value from one read
  // back off the display.
  float top = 0.5f, bottom = 0.5f, left = 0.1875f, right = 0.1875f;
  int32_t orientation = 0;
  int32_t across = 3, down = 10;
  // The pitch runs from the start of one label to the start of the next. Across, 0.1875 + 2 x 2.75
  // + 2.625 + 0.1875 = 8.5 inches; down, 0.5 + 9 x 1 + 1 + 0.5 = 11 inches.
  float height = 1.0f, width = 2.625f, horizontalPitch = 2.75f, verticalPitch = 1.0f;
};

class EnvelopeLabelPages : public CustomFixture {
 protected:
  void TearDown() override {
    // The hosts would otherwise close only when the fixture object is destroyed, which is after
    // the base class has torn down what the tests stored.
    envelopes_.Close();
    labels_.Close();
    CustomFixture::TearDown();
  }

  static int StoreEnvelope(float returnTop, float returnLeft, float deliveryTop, float deliveryLeft) {
    CABEnvelopeClass envelope;
    envelope.SetName("Business Envelope");
    // An envelope keeps its address positions in the four margin fields: return top in top, return
    // left in bottom, delivery top in left and delivery left in right.
    envelope.SetMargins(returnTop, returnLeft, deliveryTop, deliveryLeft);
    // The arguments are size, face, bold, italic. The title font is the return address's and the
    // text font the delivery address's.
    envelope.SetTitleFont(9, "Times", 0, 1);
    envelope.SetTextFont(12, "Arial", 1, 0);
    const int position = envelope.AddNew();
    EXPECT_GE(position, 0);
    return position;
  }
  // A label definition with its default copy as given, then stored changed
  // to `now`.
  static int StoreLabels(const TestSheet& now, const TestSheet& defaults = {}) {
    CABLabelClass labels;
    labels.SetName("Address Labels");
    labels.SetTextFont(10, "Arial", 0, 0);
    Fill(labels, defaults);
    const int position = labels.AddNew();
    EXPECT_GE(position, 0);
    // The default copy must be made while the store still holds `defaults`. Filling in `now` any
    // earlier would make both the same and leave Reset Defaults nothing to restore.
    EXPECT_TRUE(labels.MakeDefaultCopy(position));
    Fill(labels, now);
    EXPECT_TRUE(labels.SaveAt(position));
    return position;
  }
  static void Fill(CABLabelClass& labels, const TestSheet& s) {
    labels.SetMargins(s.top, s.bottom, s.left, s.right);
    labels.SetOrientation(s.orientation);
    // Across is stored as columns and down as rows; swapping them would turn a sheet of 3 by 10
    // into one of 10 by 3.
    labels.SetColumns(s.across);
    labels.SetRows(s.down);
    labels.SetLabelHeight(s.height);
    labels.SetLabelWidth(s.width);
    labels.SetHorizontalPitch(s.horizontalPitch);
    labels.SetVerticalPitch(s.verticalPitch);
  }
  template <class Definition>
  static ReportDefFields Stored(int position) {
    // A fresh object reads the store, so the result shows what was really written and not what a
    // page's own definition object holds.
    Definition definition;
    definition.LoadAt(position);
    return definition.GetFields();
  }
  template <class Definition>
  static std::vector<double> Inches(const PageHost<Definition>& host, const int* ids, size_t count) {
    // These are the values of the edits, with the rounding of the display: a stored 0.1875 comes
    // back as 0.19. Compare them with shown values, not stored ones.
    std::vector<double> values;
    for (size_t i = 0; i < count; ++i)
      values.push_back(host.template Find<CCMeasureEdit>(ids[i])->GetValueInUnits(CCMeasureEdit::kToInches));
    return values;
  }
  template <class Definition>
  static wxString LabelText(const PageHost<Definition>& host, int id) {
    // The host's type depends on Definition, so `template` is needed for the compiler to read the
    // angle brackets as template arguments.
    return host.template Find<wxStaticText>(id)->GetLabel();
  }

  PageHost<CABEnvelopeClass> envelopes_;
  PageHost<CABLabelClass> labels_;
};

TEST_F(EnvelopeLabelPages, PlacementShowsTheEnvelopesMarginsAsTheAddressPositionsAndStoresThem) {
  const int position = StoreEnvelope(0.5f, 0.75f, 4.0f, 2.5f);
  envelopes_.Open<CPrCusP10>(position);
  EXPECT_EQ(Inches(envelopes_, kPlacementEdits, 4), (std::vector<double>{0.5, 0.75, 4.0, 2.5}));
  EXPECT_EQ(envelopes_.Find<CCMeasureEdit>(kIdDeliveryTop)->GetValue(), "4.00\"");
  EXPECT_EQ(LabelText(envelopes_, kIdReturnFontLabel), "Times, Italic; font size = 9");
  EXPECT_EQ(LabelText(envelopes_, kIdDeliveryFontLabel), "Arial, Bold; font size = 12");
  EXPECT_TRUE(envelopes_.Find<wxButton>(kIdReturnFont)->IsEnabled());
  EXPECT_TRUE(envelopes_.Find<wxButton>(kIdDeliveryFont)->IsEnabled());

  // Only the delivery position is typed. The return position and both fonts must come back from
  // the save as they were stored.
  envelopes_.Type(kIdDeliveryTop, "2.25");
  envelopes_.Type(kIdDeliveryLeft, "3.5");
  envelopes_.Save();
  const ReportDefFields saved = Stored<CABEnvelopeClass>(position);
  EXPECT_EQ(PlacementValues::Load(saved),
            (PlacementValues{0.5f, 0.75f, 2.25f, 3.5f, {9, "Times", 0, 1}, {12, "Arial", 1, 0}}));
}

TEST_F(EnvelopeLabelPages, PlacementPositionsOutsideTheEnvelopeShowAndStoreOneInch) {
  // 12.0, 10.5 and -1.0 are replaced by 1.0, while 10.0 is still accepted. Each position is judged
  // alone, so the good ones beside a bad one stay.
  const struct {
    float stored[4];
    std::vector<double> shown;
  } cases[] = {
      {{12.0f, 0.75f, 4.0f, 2.5f}, {1.0, 0.75, 4.0, 2.5}},
      {{0.5f, -1.0f, 10.0f, 10.5f}, {0.5, 1.0, 10.0, 1.0}},
  };
  for (const auto& c : cases) {
    const int position = StoreEnvelope(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
    envelopes_.Open<CPrCusP10>(position);
    EXPECT_EQ(Inches(envelopes_, kPlacementEdits, 4), c.shown);
    // Nothing is typed, yet the replaced value is written: a stored 12.0 is 1.0 after this save.
    envelopes_.Save();
    const ReportDefFields saved = Stored<CABEnvelopeClass>(position);
    EXPECT_EQ((std::vector<double>{saved.topMargin, saved.bottomMargin, saved.leftMargin, saved.rightMargin}), c.shown);
  }
}

TEST_F(EnvelopeLabelPages, PinFeedLabelsDisableTheirMarginsAndResetDefaultsButNotTheFont) {
  for (int32_t orientation : {0, LabelMarginValues::kPinFeedOrientation}) {
    TestSheet sheet;
    sheet.orientation = orientation;
    labels_.Open<CPrCusP15>(StoreLabels(sheet));
    // Only the margin edits and the reset button follow this; the font button stays enabled, and
    // the margins are shown even where they cannot be edited.
    const bool open = orientation != LabelMarginValues::kPinFeedOrientation;
    for (int id : kMarginEdits) EXPECT_EQ(labels_.Find<CCMeasureEdit>(id)->IsEnabled(), open) << id;
    EXPECT_EQ(labels_.Find<wxButton>(kIdMarginsResetDefaults)->IsEnabled(), open);
    EXPECT_TRUE(labels_.Find<wxButton>(kIdLabelFont)->IsEnabled());
    EXPECT_EQ(LabelText(labels_, kIdLabelFontLabel), "Arial; font size = 10");
    EXPECT_EQ(Inches(labels_, kMarginEdits, 4), (std::vector<double>{0.5, 0.5, 0.19, 0.19}));
  }
}

TEST_F(EnvelopeLabelPages, MarginsStoreTheTypedMarginsAndKeepTheOrientation) {
  TestSheet sheet;
  // Differs from the default 0, so a page that wrote a fixed orientation back would be caught.
  sheet.orientation = 2;
  const int position = StoreLabels(sheet);
  labels_.Open<CPrCusP15>(position);
  labels_.Type(kIdLabelTop, "0.75");
  labels_.Type(kIdLabelRight, "0.25");
  labels_.Save();
  const ReportDefFields saved = Stored<CABLabelClass>(position);
  // The left margin was not typed, so it stays 0.1875 and does not become the 0.19 on display.
  EXPECT_EQ(LabelMarginValues::Load(saved),
            (LabelMarginValues{0.75f, 0.5f, 0.1875f, 0.25f, {10, "Arial", 0, 0}, false}));
  EXPECT_EQ(saved.orientation, 2);
}

TEST_F(EnvelopeLabelPages, MarginsShowThePictureTheSheetChose) {
  const int position = StoreLabels({});
  for (int picture : {kLabelMeasurementsPicture, 0}) {
    CustomSheetContext context;
    // Open fills in position, definition, document and options itself but leaves this field as
    // given, so the choice reaches the page.
    context.marginsPictureId = picture;
    CPrCusPage* page = labels_.Open<CPrCusP15>(position, context);
    auto* frame = dynamic_cast<CSidePicture*>(page->FindWindow(kIdSidePicture));
    // With id 0 the test accepts either a missing frame or one without a picture; with a real id
    // both the frame and its picture must be there.
    EXPECT_EQ(frame && frame->HasPicture(), picture != 0) << picture;
  }
}

TEST_F(EnvelopeLabelPages, MeasurementsKeepTheCountsAsPlainNumbersUnderTheMetricDisplay) {
  // Set before the page opens and kept through the save, so that both showing and reading use
  // millimetres; the destructor switches back to inches even if the test leaves early.
  const MetricDisplay metric;
  const int position = StoreLabels({});
  labels_.Open<CPrCusP13>(position);
  EXPECT_EQ(labels_.Find<CCMeasureEdit>(kIdLabelsAcross)->GetValue(), "3");
  EXPECT_EQ(labels_.Find<CCMeasureEdit>(kIdLabelsDown)->GetValue(), "10");
  // 2.625 x 25.4 = 66.675, shown as whole millimetres.
  EXPECT_EQ(labels_.Find<CCMeasureEdit>(kIdLabelWidth)->GetValue(), "67 mm");
  labels_.Type(kIdLabelHeight, "30");
  labels_.Save();
  const ReportDefFields saved = Stored<CABLabelClass>(position);
  EXPECT_EQ(saved.columns, 3);
  EXPECT_EQ(saved.rows, 10);
  // The typed 30 is taken as millimetres and stored in inches, about 1.1811. The tolerance covers
  // the rounding of a float field against a double.
  EXPECT_NEAR(saved.labelHeight, 30 / 25.4, 1e-6);
}

TEST_F(EnvelopeLabelPages, ValuesTheUserLeavesAsShownAreStoredAsTheyWere) {
  // Lengths the edits show rounded: 2.625 inches as 2.62" or 67 mm, 0.1875
  // as 0.19" or 5 mm.
  TestSheet sheet;
  // Shows as 0.33" or 8 mm, neither of which converts back to 0.333, so storing the displayed
  // value would change the field.
  sheet.top = 0.333f;
  for (bool metric : {false, true}) {
    CCMeasureEdit::SetMetricDisplay(metric);
    const int position = StoreLabels(sheet);
    const ReportDefFields before = Stored<CABLabelClass>(position);
    labels_.Open<CPrCusP13>(position);
    labels_.Save();
    // Opening the second page loads the definition anew from the store, so it starts from what the
    // first page's save wrote and the final comparison covers both saves.
    labels_.Open<CPrCusP15>(position);
    labels_.Save();
    labels_.Close();
    EXPECT_EQ(Stored<CABLabelClass>(position), before) << metric;
  }
  // The display unit is a static setting shared by all edits and would carry over into later
  // tests.
  CCMeasureEdit::SetMetricDisplay(false);
}

TEST_F(EnvelopeLabelPages, MeasurementsStoreDownAsRowsAndAcrossAsColumns) {
  const int position = StoreLabels({});
  labels_.Open<CPrCusP13>(position);
  EXPECT_EQ(Inches(labels_, kLengthEdits, 4), (std::vector<double>{1.0, 2.62, 2.75, 1.0}));
  // The six typed values all differ from one another, so any two fields stored in each other's
  // place would show up below.
  labels_.Type(kIdLabelsAcross, "2");
  labels_.Type(kIdLabelsDown, "7");
  labels_.Type(kIdLabelHeight, "1.5");
  labels_.Type(kIdLabelWidth, "4");
  labels_.Type(kIdHorizontalPitch, "4.25");
  labels_.Type(kIdVerticalPitch, "1.75");
  labels_.Save();
  EXPECT_EQ(LabelMeasureValues::Load(Stored<CABLabelClass>(position)),
            (LabelMeasureValues{2, 7, 1.5f, 4.0f, 4.25f, 1.75f}));
}

TEST_F(EnvelopeLabelPages, ResetDefaultsWritesTheDefaultCopyAtOnceAndCancelKeepsIt) {
  // The untouched TestSheet is the default copy. `changed` differs in the margins, both counts and
  // the width; height and pitches are equal in both, so they cannot show a restore.
  TestSheet defaults;
  TestSheet changed;
  changed.top = changed.bottom = changed.left = changed.right = 1.5f;
  changed.across = 2;
  changed.down = 5;
  changed.width = 4.0f;
  const struct {
    bool margins;  // the Margins page, else Measurements
  } pages[] = {{true}, {false}};
  for (const auto& p : pages) {
    const int position = StoreLabels(changed, defaults);
    // Only its name is used, to check at the end that the reset brings back values without
    // renaming the definition.
    ReportDefFields copy = Stored<CABLabelClass>(position);
    if (p.margins) {
      labels_.Open<CPrCusP15>(position);
      EXPECT_EQ(Inches(labels_, kMarginEdits, 4), (std::vector<double>{1.5, 1.5, 1.5, 1.5}));
      labels_.Press(kIdMarginsResetDefaults);
      // The edits must show the restored values straight after the press, without the page being
      // opened again.
      EXPECT_EQ(Inches(labels_, kMarginEdits, 4), (std::vector<double>{0.5, 0.5, 0.19, 0.19}));
    } else {
      labels_.Open<CPrCusP13>(position);
      labels_.Press(kIdMeasurementsResetDefaults);
      EXPECT_EQ(labels_.Find<CCMeasureEdit>(kIdLabelsAcross)->GetValue(), "3");
      EXPECT_EQ(labels_.Find<CCMeasureEdit>(kIdLabelsDown)->GetValue(), "10");
      EXPECT_EQ(Inches(labels_, kLengthEdits, 4), (std::vector<double>{1.0, 2.62, 2.75, 1.0}));
    }
    // Written at once, before the sheet ends; Cancel leaves it so.
    const ReportDefFields restored = Stored<CABLabelClass>(position);
    labels_.Close();
    EXPECT_EQ(Stored<CABLabelClass>(position), restored);
    // Margins and measurements are both checked whichever page was reset: pressing the button on
    // Margins also brings back 3 across, 10 down and the width of 2.625.
    EXPECT_EQ(LabelMarginValues::Load(restored),
              (LabelMarginValues{0.5f, 0.5f, 0.1875f, 0.1875f, {10, "Arial", 0, 0}, false}));
    EXPECT_EQ(LabelMeasureValues::Load(restored), (LabelMeasureValues{3, 10, 1.0f, 2.625f, 2.75f, 1.0f}));
    EXPECT_EQ(restored.name, copy.name);
  }
}

}  // namespace
