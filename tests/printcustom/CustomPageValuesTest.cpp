// The load and store rules of the spreadsheet's Column Order page and of the
// envelope and label pages, on definitions of the tests' own; Reset Defaults
// on a stored label definition with its default copy.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "printcustom/ColumnOrderChoices.h"
#include "printcustom/LabelDefaults.h"
#include "printcustom/LabelMarginValues.h"
#include "printcustom/LabelMeasureValues.h"
#include "printcustom/PlacementValues.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

class CustomPageValues : public PrintStoreFixture {
 protected:
  // Must stay declared before book_, which is constructed from it; members are built in the order
  // of their declaration.
  ProgramOptions options_;
  CKelvorDocData book_{options_};
};

std::string Caption(const CKelvorDocData& book, int field) {
  std::string caption;
  book.GetFieldCaption(field, caption, true);
  return caption;
}

TEST_F(CustomPageValues, ColumnListsOfferTheSpreadsheetFieldsWithTheTwoSpecialEntriesOnTop) {
  // The expected ids come from three inclusive ranges, with three ids skipped in the first.
  // OfferedFields must return them in this same order.
  std::vector<int> expected;
  for (int id = kFieldFirstName; id <= kFieldEvent2Date; ++id)
    if (id != kFieldUnused27 && id != kFieldName && id != kFieldColumn1) expected.push_back(id);
  for (int id = kFieldEmail; id <= kFieldSpousePhoneAndExt; ++id) expected.push_back(id);
  for (int id = kFieldEmail2; id <= kFieldChild6Birthday; ++id) expected.push_back(id);
  EXPECT_EQ(ColumnOrderChoices::OfferedFields(), expected);

  const ColumnOrderChoices choices(&book_);
  const std::vector<ColumnChoice>& entries = choices.Entries();
  // Stops the test before entries 0 and 1 are read and before the iterators skip two, which a
  // shorter list could not bear.
  ASSERT_GE(entries.size(), 3u);
  EXPECT_EQ(entries[0], (ColumnChoice{"<NONE>", kColumnNone}));
  EXPECT_EQ(entries[1], (ColumnChoice{"<CURRENT>", kColumnCurrent}));
  // The two special entries keep their places whatever their text, so the order is checked from
  // the third on. Letter case is ignored, and two equal captions next to each other still count as
  // sorted.
  EXPECT_TRUE(std::is_sorted(entries.begin() + 2, entries.end(), [](const ColumnChoice& a, const ColumnChoice& b) {
    return CompareNoCase1252(a.text.c_str(), b.text.c_str()) < 0;
  }));
  // Every offered field with a caption once, under its long caption.
  std::vector<int> listed;
  for (auto e = entries.begin() + 2; e != entries.end(); ++e) {
    EXPECT_EQ(e->text, Caption(book_, e->field));
    EXPECT_FALSE(e->text.empty());
    listed.push_back(e->field);
  }
  // The entries arrive in caption order, so the ids are sorted by number before they are compared.
  // Comparing whole lists also catches a field listed twice.
  std::sort(listed.begin(), listed.end());
  std::vector<int> captioned;
  for (int id : expected)
    if (!Caption(book_, id).empty()) captioned.push_back(id);
  EXPECT_EQ(listed, captioned);
  // Without this the comparison above would also pass if the book gave captions for hardly any
  // fields, as both lists would shrink together.
  EXPECT_GT(listed.size(), 80u);
}

TEST_F(CustomPageValues, WithoutABookTheListsOfferOnlyTheTwoSpecialEntries) {
  const ColumnOrderChoices choices(nullptr);
  EXPECT_EQ(choices.Entries(), (std::vector<ColumnChoice>{{"<NONE>", kColumnNone}, {"<CURRENT>", kColumnCurrent}}));
  EXPECT_EQ(choices.IndexOf(kFieldLastName), -1);
}

TEST_F(CustomPageValues, ColumnFieldsGoToTheirTextsAndComeBackByTextWithLetterCaseIgnored) {
  const ColumnOrderChoices choices(&book_);
  const std::string lastName = Caption(book_, kFieldLastName);
  std::string shouted;
  // The cast to unsigned char keeps characters above 127 from reaching the code page 1252
  // conversion as negative numbers where char is signed.
  for (char c : lastName) shouted += static_cast<char>(ToUpper1252(static_cast<unsigned char>(c)));
  struct Case {
    int32_t field;
    std::string shown;  // the text the list shows for the field
    std::string typed;  // a text the list may hold when stored
    int32_t stored;
  };
  // Each row makes two separate trips: IndexOf goes from the field to the entry shown, FieldOf
  // from a text to the field stored. A text that matches no entry stores kColumnCurrent, so both
  // the empty text and "no such field" end there, whatever field stands in the row.
  const Case cases[] = {
      {kColumnNone, "<NONE>", "<none>", kColumnNone},
      {kColumnCurrent, "<CURRENT>", "<Current>", kColumnCurrent},
      {kFieldLastName, lastName, shouted, kFieldLastName},
      {kFieldChild6Birthday, Caption(book_, kFieldChild6Birthday), Caption(book_, kFieldChild6Birthday),
       kFieldChild6Birthday},
      // Fields the lists do not offer show nothing, and nothing stores the
      // book's own column.
      {kFieldName, "", "", kColumnCurrent},
      {kFieldNameWithSpouse, "", "no such field", kColumnCurrent},
  };
  for (const Case& c : cases) {
    const int index = choices.IndexOf(c.field);
    EXPECT_EQ(index < 0 ? "" : choices.Entries()[static_cast<size_t>(index)].text, c.shown) << c.field;
    EXPECT_EQ(choices.FieldOf(c.typed), c.stored) << c.typed;
  }
}

// The four margin slots serve as two positions: top and bottom hold the return address's top and
// left, left and right hold the delivery address's top and left. So 0.75, set as the bottom
// margin, loads as returnLeft, and 4.0, set as the left margin, loads as deliveryTop. The title
// font belongs to the return address and the text font to the delivery address.
TEST_F(CustomPageValues, PlacementTakesTheEnvelopesFourMarginsAsTheTwoAddressPositions) {
  CABEnvelopeClass envelope;
  envelope.SetMargins(0.5f, 0.75f, 4.0f, 2.5f);
  envelope.SetTitleFont(9, "Times", 0, 1);
  envelope.SetTextFont(12, "Arial", 1, 0);
  const PlacementValues loaded = PlacementValues::Load(envelope.GetFields());
  // Exact comparison of floats works here because the measurements used are sums of powers of two,
  // which a float holds without rounding. A value such as 0.1 would need more care.
  EXPECT_EQ(loaded.returnTop, 0.5f);
  EXPECT_EQ(loaded.returnLeft, 0.75f);
  EXPECT_EQ(loaded.deliveryTop, 4.0f);
  EXPECT_EQ(loaded.deliveryLeft, 2.5f);
  EXPECT_EQ(loaded.returnFont, (DefFont{9, "Times", 0, 1}));
  EXPECT_EQ(loaded.deliveryFont, (DefFont{12, "Arial", 1, 0}));

  PlacementValues changed{1.0f, 1.25f, 2.0f, 4.5f, {10, "Courier", 1, 1}, {14, "Helvetica", 0, 0}};
  changed.Store(envelope);
  float top = 0, bottom = 0, left = 0, right = 0;
  envelope.GetMargins(top, bottom, left, right);
  // The four numbers differ from each other, so a swap of any two slots in Store would show.
  EXPECT_EQ((std::vector<float>{top, bottom, left, right}), (std::vector<float>{1.0f, 1.25f, 2.0f, 4.5f}));
  EXPECT_EQ(envelope.GetTitleFont(), changed.returnFont);
  EXPECT_EQ(envelope.GetTextFont(), changed.deliveryFont);
  EXPECT_EQ(PlacementValues::Load(envelope.GetFields()), changed);
}

TEST_F(CustomPageValues, PinFeedLabelsLockTheirMarginsAndStoringKeepsTheOrientation) {
  const struct {
    int32_t orientation;
    bool locked;
  } cases[] = {{0, false}, {LabelMarginValues::kPinFeedOrientation, true}, {2, false}};
  for (const auto& c : cases) {
    CABLabelClass labels;
    labels.SetOrientation(c.orientation);
    labels.SetMargins(0.5f, 0.25f, 0.1875f, 0.125f);
    labels.SetTextFont(10, "Arial", 0, 0);
    LabelMarginValues values = LabelMarginValues::Load(labels.GetFields());
    EXPECT_EQ(values.marginsLocked, c.locked) << c.orientation;
    EXPECT_EQ(values.top, 0.5f);
    EXPECT_EQ(values.right, 0.125f);
    EXPECT_EQ(values.font, (DefFont{10, "Arial", 0, 0}));
    values.top = 1.5f;
    values.font.bold = 1;
    values.Store(labels);
    // marginsLocked is only derived from the orientation when loading. Orientations 0 and 2 both
    // load as false, so Store could not rebuild the number from the flag and has to leave the
    // definition's own in place.
    EXPECT_EQ(labels.GetOrientation(), c.orientation);
    // Holds for the pin-feed case as well: the lock does not stop Store from writing the new top
    // of 1.5, so keeping locked margins unchanged is up to whoever edits the values.
    EXPECT_EQ(LabelMarginValues::Load(labels.GetFields()), values);
  }
}

TEST_F(CustomPageValues, MeasurementsStoreDownAsRowsAndAcrossAsColumns) {
  CABLabelClass labels;
  labels.SetColumns(3);
  labels.SetRows(10);
  labels.SetLabelHeight(1.0f);
  labels.SetLabelWidth(2.625f);
  labels.SetHorizontalPitch(2.75f);
  labels.SetVerticalPitch(1.125f);
  const LabelMeasureValues loaded = LabelMeasureValues::Load(labels.GetFields());
  EXPECT_EQ(loaded, (LabelMeasureValues{3, 10, 1.0f, 2.625f, 2.75f, 1.125f}));
  // The values run columns, rows, height, width, horizontal pitch, vertical pitch. Columns come
  // first, so 2 and 7 must arrive as two columns and seven rows.
  const LabelMeasureValues changed{2, 7, 1.5f, 4.0f, 4.25f, 1.5f};
  changed.Store(labels);
  EXPECT_EQ(labels.GetColumns(), 2);
  EXPECT_EQ(labels.GetRows(), 7);
  EXPECT_EQ(labels.GetLabelHeight(), 1.5f);
  EXPECT_EQ(labels.GetLabelWidth(), 4.0f);
  EXPECT_EQ(LabelMeasureValues::Load(labels.GetFields()), changed);
  // The fraction is cut off, not rounded: 3.9 gives 3. Zero stays zero and is not raised to one.
  EXPECT_EQ(LabelMeasureValues::WholeCount(3.9), 3);
  EXPECT_EQ(LabelMeasureValues::WholeCount(0.0), 0);
}

TEST_F(CustomPageValues, ResetDefaultsRewritesTheStoredLabelsFromTheirDefaultCopyAtOnce) {
  CABLabelClass labels;
  labels.SetName("Address Labels");
  labels.SetMargins(0.5f, 0.5f, 0.1875f, 0.1875f);
  labels.SetColumns(3);
  const int position = labels.AddNew();
  ASSERT_GE(position, 0);
  ASSERT_TRUE(labels.MakeDefaultCopy(position));
  // Taken once the default copy exists and before the changes below, so this is the state Restore
  // has to bring back, apart from the name.
  const ReportDefFields defaults = labels.GetFields();
  labels.SetMargins(2.0f, 2.0f, 2.0f, 2.0f);
  labels.SetColumns(5);
  labels.SetName("Changed Labels");
  // Saving over the same position leaves the old margins and columns only in the default copy, so
  // Restore cannot find them in the record itself.
  ASSERT_TRUE(labels.SaveAt(position));

  // Restore both returns the fields and writes them to the store, so the result and a fresh load
  // are each compared.
  ReportDefFields restored = CLabelDefaults::Restore(position);
  // The stored record is the default copy under the name it had.
  ReportDefFields expected = defaults;
  expected.name = "Changed Labels";
  EXPECT_EQ(restored, expected);
  CABLabelClass stored;
  stored.LoadAt(position);
  EXPECT_EQ(stored.GetFields(), expected);
  // labels was not reloaded and still has the key from before the reset. The record must keep it,
  // or it would lose the link to its default copy and could not be reset a second time.
  EXPECT_EQ(stored.GetDefaultKey(), labels.GetDefaultKey());
}

TEST_F(CustomPageValues, ResetDefaultsWithoutADefaultCopyOrADefinitionChangesNothing) {
  CABLabelClass labels;
  labels.SetName("Own Labels");
  labels.SetColumns(4);
  const int position = labels.AddNew();
  ASSERT_GE(position, 0);
  // With no default copy to go back to, the result is the stored record as it stands, not empty
  // fields.
  EXPECT_EQ(CLabelDefaults::Restore(position), labels.GetFields());
  CABLabelClass stored;
  stored.LoadAt(position);
  EXPECT_EQ(stored.GetFields(), labels.GetFields());
  // One past the definition just added there is no record, and the answer is a set of empty
  // fields.
  EXPECT_EQ(CLabelDefaults::Restore(position + 1), ReportDefFields{});
}

}  // namespace
