// The wizard's state over the print store: the definition choice kept in the
// printout's last-used record, and the print job filled from that record,
// field by field for every printout.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>

#include "printwizard/PrintWizardState.h"
#include "tests/printwizard/PrintWizardFixture.h"

namespace {

// Values reach the job in two steps: one PrintWizardState changes the records and writes them to
// the store when it is destroyed, then a second one reads them and fills the job.
class PrintWizardJob : public PrintWizardFixture {
 protected:
  // Distinct values in every last-used record, so that each job field shows
  // where it came from.
  static void StoreFixtureRecords() {
    // The records are written back when this object goes at the end of the function, so the store
    // has the new values only after the return.
    PrintWizardState state(nullptr, false);
    ListSettingsFields& report = state.Report().Settings();
    // Sort fields are stored by name but reach the job as codes: City becomes 4, Last Name 1, Date
    // 8, Event Date 7, Zip/Postal Code 6 and Organization 3.
    report.sortField = "City";
    report.addressRange = kRangeGroup;
    report.breakPages = 1;
    report.copies = 2;
    report.blankLine = 0;
    report.doubleSided = 1;
    report.capitalize = 1;
    // The job holds the opposite of this flag: 0 here gives skipEmptyFields 1, and the
    // spreadsheet's 1 gives 0.
    report.printEmptyLines = 0;
    report.groupIndex = 4;
    report.removePunctuation = 1;
    report.shadeAlternate = 1;
    ListSettingsFields& sheet = state.Spreadsheet().Settings();
    sheet.sortField = "Last Name";
    sheet.addressRange = kRangeSelected;
    sheet.copies = 3;
    sheet.printEmptyLines = 1;
    sheet.groupIndex = 5;
    CLReportSettingsFields& calls = state.CallLog().Settings();
    calls.sortField = "Date";
    calls.copies = 4;
    calls.breakPages = 1;
    // The two dates fill the job's rangeFrom and rangeTo, the same fields that take the card
    // tracker's first and last year.
    calls.firstDate = 100;
    calls.lastDate = 200;
    CardTrackerSettingsFields& cards = state.CardTracker().Settings();
    cards.sortField = "Event Date";
    cards.copies = 2;
    cards.doubleSided = 1;
    cards.shadeAlternate = 1;
    cards.groupIndex = 2;
    cards.firstYear = 2020;
    cards.lastYear = 2024;
    cards.cardListType = 3;
    EnvelopeSettingsFields& envelope = state.Envelope().Settings();
    envelope.sortField = "Zip/Postal Code";
    envelope.copies = 2;
    envelope.includeReturnAddress = 1;
    envelope.returnAddress = "Ann Sender\r\n1 Main St";
    envelope.printBarCode = 1;
    envelope.feedPosition = 4;
    envelope.includeGraphic = 1;
    envelope.graphicPath = "/pictures/logo.bmp";
    envelope.capitalize = 1;
    envelope.groupIndex = 7;
    envelope.removePunctuation = 1;
    LabelSettingsFields& label = state.Label().Settings();
    label.sortField = "Organization";
    label.addressRange = kRangeSelected;
    // Ends up in the job's linesPerLabel, not in its copies, which stay at 1 for labels.
    label.labelsPerAddress = 5;
    label.printBarCode = 1;
    label.startRow = 2;
    label.startColumn = 3;
    label.returnText = "Ann Sender";
    label.includeGraphic = 1;
    label.graphicPath = "/pictures/seal.emf";
    label.capitalize = 1;
    label.groupIndex = 6;
    // Only the return label uses this count, as returnLabelCount; the mailing label leaves that
    // field at 0.
    label.numberToPrint = 9;
    label.removePunctuation = 1;
  }

  // Fills the job for kind from the stored records, with definition 5.
  static void Fill(PrintWizardKind kind) {
    // A new state reads what the store holds. The definition index is set by hand, so it does not
    // come from a last-used record.
    PrintWizardState state(nullptr, false);
    state.SetKind(kind);
    state.Chosen().index = 5;
    state.FillPrintJob();
  }

};

// The first argument is the job as filled, the second the expected one. The macros put the field's
// name in the failure message. Text fields are character arrays and need STREQ, because EXPECT_EQ
// would compare their addresses.
void ExpectJob(const PrintJobSettings& a, const PrintJobSettings& e) {
#define KV_EXPECT_FIELD(f) EXPECT_EQ(a.f, e.f) << #f
#define KV_EXPECT_TEXT(f) EXPECT_STREQ(a.f, e.f) << #f
  KV_EXPECT_FIELD(printKind);
  KV_EXPECT_FIELD(definitionIndex);
  KV_EXPECT_FIELD(copies);
  KV_EXPECT_FIELD(sortCode);
  KV_EXPECT_FIELD(addressRange);
  KV_EXPECT_FIELD(letterBreaks);
  KV_EXPECT_FIELD(feedPosition);
  KV_EXPECT_FIELD(linesPerLabel);
  KV_EXPECT_FIELD(startRow);
  KV_EXPECT_FIELD(startColumn);
  KV_EXPECT_FIELD(barCode);
  KV_EXPECT_TEXT(returnText);
  // The expected jobs leave the three printer names empty, so this also shows that names left from
  // an earlier job are cleared.
  KV_EXPECT_TEXT(deviceName);
  KV_EXPECT_TEXT(driverName);
  KV_EXPECT_TEXT(portName);
  KV_EXPECT_FIELD(isPreview);
  KV_EXPECT_FIELD(blankLineBetween);
  KV_EXPECT_FIELD(duplex);
  KV_EXPECT_TEXT(picturePath);
  KV_EXPECT_FIELD(capitalize);
  KV_EXPECT_FIELD(skipEmptyFields);
  KV_EXPECT_FIELD(groupIndex);
  KV_EXPECT_FIELD(returnLabelCount);
  KV_EXPECT_FIELD(removePunctuation);
  KV_EXPECT_FIELD(shadeAlternate);
  KV_EXPECT_FIELD(rangeFrom);
  KV_EXPECT_FIELD(rangeTo);
  KV_EXPECT_FIELD(cardList);
#undef KV_EXPECT_FIELD
#undef KV_EXPECT_TEXT
}

// Starts from a zeroed job, so each case below lists only what differs from zero. The 5 is the
// index that Fill chooses.
PrintJobSettings ListJob(int32_t kind, int32_t sort) {
  PrintJobSettings e{};
  e.printKind = kind;
  e.definitionIndex = 5;
  e.sortCode = sort;
  return e;
}

// Written out by hand from the values in StoreFixtureRecords; a change there has to be followed
// here.
PrintJobSettings ExpectedJob(PrintWizardKind kind) {
  PrintJobSettings e{};
  switch (kind) {
    // The record's blankLine is 0, so blankLineBetween stays 0, unlike in the other printouts with
    // a last-used record.
    case kWizardReport:
      e = ListJob(kPrintKindReport, 4);
      e.copies = 2;
      e.addressRange = kRangeGroup;
      e.letterBreaks = 1;
      e.duplex = 1;
      e.capitalize = 1;
      e.skipEmptyFields = 1;
      e.groupIndex = 4;
      e.removePunctuation = 1;
      e.shadeAlternate = 1;
      break;
    // The spreadsheet record prints empty lines, so skipEmptyFields is left at 0.
    case kWizardSpreadsheet:
      e = ListJob(kPrintKindSpreadsheet, 1);
      e.copies = 3;
      e.addressRange = kRangeSelected;
      e.blankLineBetween = 1;
      e.groupIndex = 5;
      break;
    case kWizardCallLog:
      e = ListJob(kPrintKindCallLog, 8);
      e.copies = 4;
      e.letterBreaks = 1;
      e.blankLineBetween = 1;
      e.skipEmptyFields = 1;
      // The call log has no group to choose, and its job says so with kNoGroup instead of a stored
      // index.
      e.groupIndex = kNoGroup;
      e.rangeFrom = 100;
      e.rangeTo = 200;
      break;
    case kWizardCardTracker:
      e = ListJob(kPrintKindCardTracker, 7);
      e.copies = 2;
      e.blankLineBetween = 1;
      e.duplex = 1;
      e.skipEmptyFields = 1;
      e.groupIndex = 2;
      e.shadeAlternate = 1;
      e.rangeFrom = 2020;
      e.rangeTo = 2024;
      e.cardList = 3;
      break;
    case kWizardEnvelope:
      e = ListJob(kPrintKindEnvelope, 6);
      e.copies = 2;
      e.feedPosition = 4;
      e.barCode = 1;
      std::strcpy(e.returnText, "Ann Sender\r\n1 Main St");
      e.blankLineBetween = 1;
      std::strcpy(e.picturePath, "/pictures/logo.bmp");
      e.capitalize = 1;
      e.groupIndex = 7;
      e.removePunctuation = 1;
      break;
    // The record also holds a return text, a picture and a count, but a mailing label takes none
    // of them, so those fields stay empty or 0.
    case kWizardLabel:
      e = ListJob(kPrintKindLabel, 3);
      e.copies = 1;
      e.addressRange = kRangeSelected;
      e.linesPerLabel = 5;
      e.startRow = 2;
      e.startColumn = 3;
      e.barCode = 1;
      e.blankLineBetween = 1;
      e.capitalize = 1;
      e.groupIndex = 6;
      e.removePunctuation = 1;
      break;
    case kWizardReturnLabel:
      // The label's sheet, without bar code or group, with the return text,
      // picture and count.
      e = ExpectedJob(kWizardLabel);
      e.barCode = 0;
      e.groupIndex = 0;
      std::strcpy(e.returnText, "Ann Sender");
      std::strcpy(e.picturePath, "/pictures/seal.emf");
      e.returnLabelCount = 9;
      break;
    // Letters take the print kind and nothing else; even the chosen index 5 does not reach the
    // job, and copies stays 0.
    case kWizardLetters:
      e.printKind = kPrintKindLetters;
      break;
  }
  return e;
}

TEST_F(PrintWizardJob, EachPrintoutFillsTheJobFromItsLastUsedRecord) {
  StoreFixtureRecords();
  for (const PrintWizardKindInfo& info : AllKinds()) {
    SCOPED_TRACE(info.bitmap);
    // Whatever the last job or the printer left is cleared.
    StorePrinterNames("Office", "Laser", "usb://laser", 1);
    // Of the jobs expected below, only some set these two fields, so a value left over from the
    // last job would show in the others.
    thePrintJob.shadeAlternate = 1;
    thePrintJob.cardList = 9;
    Fill(info.kind);
    ExpectJob(thePrintJob, ExpectedJob(info.kind));
    // Filling the job also records the printout as the last one used.
    EXPECT_EQ(LastWizardKind, info.kind);
  }
}

TEST_F(PrintWizardJob, TextsAndPicturesFollowTheirIncludeFlags) {
  {
    // The texts and pictures are stored but their include flags stay off, so the paths and the
    // address must not reach the job.
    PrintWizardState state(nullptr, false);
    EnvelopeSettingsFields& envelope = state.Envelope().Settings();
    envelope.returnAddress = "Ann Sender";
    envelope.graphicPath = "/pictures/logo.bmp";
    LabelSettingsFields& label = state.Label().Settings();
    label.graphicPath = "/pictures/seal.emf";
    label.printBarCode = 1;
    label.groupIndex = 3;
  }
  Fill(kWizardEnvelope);
  EXPECT_STREQ(thePrintJob.returnText, "");
  EXPECT_STREQ(thePrintJob.picturePath, "");
  // A return label without text prints one blank; no picture, no bar code,
  // no group and one copy.
  Fill(kWizardReturnLabel);
  EXPECT_STREQ(thePrintJob.returnText, " ");
  EXPECT_STREQ(thePrintJob.picturePath, "");
  // The record asks for a bar code and group 3; a return label drops both.
  EXPECT_EQ(thePrintJob.barCode, 0);
  EXPECT_EQ(thePrintJob.groupIndex, 0);
  EXPECT_EQ(thePrintJob.copies, 1);
}

// No copies are stored beforehand, so the records are as a fresh store gives them, and the job
// must still ask for one copy.
TEST_F(PrintWizardJob, ARecordWithoutCopiesPrintsOnce) {
  for (PrintWizardKind kind : {kWizardReport, kWizardSpreadsheet, kWizardCallLog, kWizardEnvelope}) {
    Fill(kind);
    EXPECT_EQ(thePrintJob.copies, 1) << kind;
  }
}

TEST_F(PrintWizardJob, ALongReturnAddressIsCutToTheJobsField) {
  {
    PrintWizardState state(nullptr, false);
    // Without this flag the address would be left out altogether and the cut never tested.
    state.Envelope().Settings().includeReturnAddress = 1;
    state.Envelope().Settings().returnAddress = std::string(kSettingsReturnTextMax, 'x');
  }
  Fill(kWizardEnvelope);
  // The last place in the field is kept for the terminating null, so the text is one character
  // shorter than the field.
  EXPECT_EQ(std::strlen(thePrintJob.returnText), kReturnTextSize - 1);
}

TEST_F(PrintWizardJob, TheCallLogReportTakesTheChosenCalls) {
  PrintWizardState state(nullptr, false);
  state.SetKind(kWizardCallLog);
  // The names are handed to the state itself, so the same object has to fill the job.
  state.SetCallLogNames({"Ann", "Bob"});
  state.FillPrintJob();
  EXPECT_EQ(CallLogPrintList, (std::vector<std::string>{"Ann", "Bob"}));
}

TEST_F(PrintWizardJob, TheDefinitionChoiceIsKeptInThePrintoutsRecord) {
  for (const PrintWizardKindInfo& info : AllKinds()) {
    SCOPED_TRACE(info.bitmap);
    {
      PrintWizardState state(nullptr, false);
      state.SetKind(info.kind);
      // The printout's bitmap name makes each stored name unique, so a choice that landed in
      // another printout's record would be noticed.
      state.Chosen() = {4, "Phone List " + std::string(info.bitmap), "", true};
      // Puts the choice into the record of the current kind, so SetKind has to come first. The
      // record reaches the store when the block ends.
      state.StoreDefinitionChoice();
    }
    PrintWizardState state(nullptr, false);
    // A generic lambda, because the records' settings are of different types that share these two
    // fields.
    auto expect = [&](const auto& fields) {
      EXPECT_EQ(fields.lastName, "Phone List " + std::string(info.bitmap));
      EXPECT_EQ(fields.lastIndex, 4);
    };
    switch (info.record) {
      case LastSettingsRecord::Report: expect(state.Report().Settings()); break;
      case LastSettingsRecord::Spreadsheet: expect(state.Spreadsheet().Settings()); break;
      case LastSettingsRecord::CallLog: expect(state.CallLog().Settings()); break;
      case LastSettingsRecord::CardTracker: expect(state.CardTracker().Settings()); break;
      case LastSettingsRecord::Envelope: expect(state.Envelope().Settings()); break;
      case LastSettingsRecord::Label: expect(state.Label().Settings()); break;
      // This check depends on the order of AllKinds: the return label shares the label record and
      // must be the last of the two to write it before letters come up.
      case LastSettingsRecord::None:
        // Letters keep no choice: the label record still has the return label's.
        EXPECT_EQ(state.Label().Settings().lastName, "Phone List IDB_RLAB");
        break;
    }
  }
}

TEST_F(PrintWizardJob, AWizardThatFillsNothingLeavesTheJobButSavesItsRecords) {
  // The job and the last kind start with values a label wizard would not give, so any filling
  // would show.
  thePrintJob.printKind = kPrintKindEnvelope;
  thePrintJob.copies = 3;
  LastWizardKind = kWizardEnvelope;
  {
    // With true as its second argument the state must leave the job and the last kind alone, yet
    // still write its records when it goes.
    PrintWizardState state(nullptr, true);
    state.SetKind(kWizardLabel);
    state.Label().Settings().startRow = 4;
  }
  EXPECT_EQ(thePrintJob.printKind, kPrintKindEnvelope);
  EXPECT_EQ(thePrintJob.copies, 3);
  EXPECT_EQ(LastWizardKind, kWizardEnvelope);
  PrintWizardState state(nullptr, false);
  EXPECT_EQ(state.Label().Settings().startRow, 4);
}

// The file change counter of the print store's file, which the file's
// engine steps once for each transaction it commits.
uint32_t StoreCommits() {
  std::ifstream file(CABPrintStore::GetPath(), std::ios::binary);
  // Starts at zero, so a store file that cannot be opened counts as no commits.
  unsigned char counter[4] = {};
  file.seekg(24);
  file.read(reinterpret_cast<char*>(counter), sizeof counter);
  // The counter is stored with its highest byte first: bytes 0, 0, 1, 2 give 256 + 2 = 258.
  // Widening to uint32_t before the shift keeps a high top byte from running into the sign bit of
  // an int.
  return uint32_t{counter[0]} << 24 | uint32_t{counter[1]} << 16 | uint32_t{counter[2]} << 8 | counter[3];
}

// The wizard's end writes its six records as one transaction: a kill leaves
// them all or none, and the user waits for one sync, not six.
TEST_F(PrintWizardJob, TheSixRecordsAreWrittenBackInOneTransaction) {
  // Declared outside the block because the comparison comes after the state has been destroyed.
  uint32_t before = 0;
  {
    PrintWizardState state(nullptr, false);
    state.Report().Settings().copies = 2;
    state.Spreadsheet().Settings().copies = 3;
    state.CallLog().Settings().copies = 4;
    state.CardTracker().Settings().copies = 5;
    state.Envelope().Settings().copies = 6;
    state.Label().Settings().startRow = 7;
    // Read as the last step before the state goes, so only the write at its destruction is
    // counted, not commits made while it was set up.
    before = StoreCommits();
  }
  // Six separate transactions would step the counter by 6.
  EXPECT_EQ(StoreCommits(), before + 1);
  // One commit alone would not prove that all six records were in it, so each is read back with a
  // value of its own.
  PrintWizardState state(nullptr, false);
  EXPECT_EQ(state.Report().Settings().copies, 2);
  EXPECT_EQ(state.Spreadsheet().Settings().copies, 3);
  EXPECT_EQ(state.CallLog().Settings().copies, 4);
  EXPECT_EQ(state.CardTracker().Settings().copies, 5);
  EXPECT_EQ(state.Envelope().Settings().copies, 6);
  EXPECT_EQ(state.Label().Settings().startRow, 7);
}

}  // namespace
