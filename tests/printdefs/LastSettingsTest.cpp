/*
 * Checks the records that remember the last settings of each kind of print job. A settings object
 * reads its record when it is made and writes it when it is destroyed, so the tests change values
 * inside an inner block and look at the store or make new objects after it. If the record is
 * missing or damaged, the object keeps its initial values.
 */
#include "printdefs/ABLastSettings.h"
#include "tests/printdefs/LayoutRecorder.h"
#include "tests/printdefs/PrintStoreFixture.h"

namespace {

class LastSettings : public PrintStoreFixture {};

// Serves the records whose fields are described by one table; the table's length is deduced from
// the argument.
template <class Fields, size_t N>
void ExpectLayout(const RecordField (&layout)[N]) {
  LayoutRecorder recorder;
  Fields fields;
  Fields::Transfer(recorder, fields);
  EXPECT_EQ(recorder.seen, LayoutRecorder::Of(layout));
}

TEST_F(LastSettings, CodeFollowsTheLayoutTables) {
  ExpectLayout<ListSettingsFields>(kListSettingsLayout);
  ExpectLayout<CardTrackerSettingsFields>(kCardTrackerSettingsLayout);
  ExpectLayout<EnvelopeSettingsFields>(kEnvelopeSettingsLayout);
  ExpectLayout<LabelSettingsFields>(kLabelSettingsLayout);
  LayoutRecorder recorder;
  // The call log's record is the list settings followed by a tail of its own, so the expected
  // encodings are joined from two tables.
  CLReportSettingsFields callLog;
  CLReportSettingsFields::Transfer(recorder, callLog);
  std::vector<RecordEncoding> expected = LayoutRecorder::Of(kListSettingsLayout);
  for (RecordEncoding e : LayoutRecorder::Of(kCLReportSettingsTail)) expected.push_back(e);
  EXPECT_EQ(recorder.seen, expected);
}

TEST_F(LastSettings, AnEmptyStoreGivesTheInitialValues) {
  CABLastReportSettings report;
  EXPECT_EQ(report.Settings(), ListSettingsFields{});
  EXPECT_EQ(report.Settings().blankLine, 1);
  EXPECT_EQ(report.Settings().groupIndex, -1);
  CABLastCardTrackerSettings cards;
  EXPECT_EQ(cards.Settings().copies, 1);
  EXPECT_EQ(cards.Settings().reserved1, -1);
  CABLastLabelSettings labels;
  EXPECT_EQ(labels.Settings().groupIndex, -1);
}

TEST_F(LastSettings, EachRecordIsWrittenWhenItsObjectGoesAndReadWhenTheNextIsMade) {
  {
    // The end of this block destroys both objects and so writes their records; before that the
    // store has nothing to compare.
    CABLastReportSettings report;
    report.Settings().lastName = "Phone List";
    report.Settings().copies = 2;
    report.Settings().lastIndex = 3;
    CABLastSpreadSheetSettings sheet;
    sheet.Settings().groupIndex = 3;
  }
  // The report record, byte for byte; a group index of -1 is 0xFFFF.
  EXPECT_EQ(*Stored("LREP000000"),
            Bytes().Text("Phone List").Text("").U16(0).U16(0).U16(2).U16(1).U16(0).U16(0).U16(0).U16(0xFFFF)
                .U16(0).U16(0).U16(3).Get());
  CABLastReportSettings report;
  EXPECT_EQ(report.Settings().lastName, "Phone List");
  // -1 reads back as -1, not as 65535 (which would index past the groups).
  EXPECT_EQ(report.Settings().groupIndex, -1);
  // The spreadsheet settings have the same fields but a record of their own, so their group index
  // 3 does not touch the report's -1.
  CABLastSpreadSheetSettings sheet;
  EXPECT_EQ(sheet.Settings().groupIndex, 3);
}

TEST_F(LastSettings, EveryKindSurvivesAWriteAndARead) {
  const std::string returnText(255, 'r');
  // 259 does not fit into one byte, so this text also needs the high byte of its stored length.
  const std::string path(259, 'p');
  {
    CABLastCLReportSettings callLog;
    callLog.Settings().firstDate = static_cast<int32_t>(CABUtility::DateToJulian(1, 1, 2024));
    callLog.Settings().lastDate = static_cast<int32_t>(CABUtility::DateToJulian(12, 31, 2024));
    CABLastCardTrackerSettings cards;
    cards.Settings().firstYear = 1994;
    cards.Settings().lastYear = 2003;
    cards.Settings().cardListType = 9;
    CABLastEnvelopeSettings envelopes;
    envelopes.Settings().returnAddress = returnText;
    envelopes.Settings().graphicPath = path;
    envelopes.Settings().feedPosition = 5;
    CABLastLabelSettings labels;
    labels.Settings().returnText = returnText;
    labels.Settings().startRow = 4;
    labels.Settings().numberToPrint = 12;
  }
  // The list settings take 26 bytes with empty texts, two lengths and eleven numbers of 2 bytes
  // each; the call log's tail adds 8.
  EXPECT_EQ(Stored("LCLR000000")->size(), 34u);
  EXPECT_EQ(Stored("LCAR000000")->size(), 50u);
  EXPECT_EQ(Stored("LENV000000")->size(), 28u + 255u + 259u);
  EXPECT_EQ(Stored("LLAB000000")->size(), 34u + 255u);
  CABLastCLReportSettings callLog;
  EXPECT_EQ(callLog.Settings().firstDate, CABUtility::DateToJulian(1, 1, 2024));
  EXPECT_EQ(callLog.Settings().lastDate, CABUtility::DateToJulian(12, 31, 2024));
  CABLastCardTrackerSettings cards;
  EXPECT_EQ(cards.Settings().lastYear, 2003);
  EXPECT_EQ(cards.Settings().cardListType, 9);
  EXPECT_EQ(cards.Settings().reserved2, -1);
  CABLastEnvelopeSettings envelopes;
  EXPECT_EQ(envelopes.Settings().returnAddress, returnText);
  EXPECT_EQ(envelopes.Settings().graphicPath, path);
  CABLastLabelSettings labels;
  EXPECT_EQ(labels.Settings().returnText, returnText);
  EXPECT_EQ(labels.Settings().numberToPrint, 12);
}

TEST_F(LastSettings, ADamagedRecordLeavesTheInitialValues) {
  // The first text can be read, but the second claims 300 characters that are not there. The "x"
  // must not stay behind in the settings.
  Store("LENV000000", Bytes().Text("x").U16(300).Get());
  CABLastEnvelopeSettings envelopes;
  EXPECT_EQ(envelopes.Settings(), EnvelopeSettingsFields{});
}

}  // namespace
