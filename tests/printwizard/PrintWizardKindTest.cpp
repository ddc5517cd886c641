// The printouts the wizard offers, an outside request's choice among them,
// the kind the wizard starts on and the arrow keys among its buttons.

#include <gtest/gtest.h>

#include <vector>

#include "printwizard/PrintWizardIds.h"
#include "printwizard/PrintWizardKeys.h"
#include "printwizard/PrintWizardKind.h"

namespace {

using P = PrintWizardPage;
using R = LastSettingsRecord;

// Checks the wizard's kind table and the small functions that read it, by comparing their answers
// with values written out here. KindInfo is held against one row per printout; StartingWizardKind,
// KindsForRequest and WizardArrowTarget are each run over a short list of inputs. The lookups
// share one rule: an input that names no printout yields a usable default, not an error.
// LastWizardKind is the one global a test changes, and that test puts it back.
struct KindRow {
  PrintWizardKind kind;
  int button;
  const char* bitmap;
  char letter;
  uint16_t bit;
  PrintKind printKind;
  R record;
  std::vector<P> chain;
};

// The request bits do not follow the table's order: the spreadsheet is second but has 0x80.
// Together the eight bits fill 0xFF with no overlap, so one mask can name several printouts.
// Labels and return labels share a print kind and a record and differ in their pages.
const KindRow kKindRows[] = {
    {kWizardReport, 1378, "IDB_ADR", 'a', 0x01, kPrintKindReport, R::Report, {P::Choices, P::ListOptions, P::Finish}},
    {kWizardSpreadsheet, 1379, "IDB_SDS", 's', 0x80, kPrintKindSpreadsheet, R::Spreadsheet,
     {P::Choices, P::ListOptions, P::Finish}},
    {kWizardCallLog, 1380, "IDB_CALL", 'o', 0x20, kPrintKindCallLog, R::CallLog,
     {P::Choices, P::CallLogOptions, P::DateRange, P::Finish}},
    {kWizardCardTracker, 1381, "IDB_CARD", 'c', 0x02, kPrintKindCardTracker, R::CardTracker,
     {P::Choices, P::ListOptions, P::CardYears, P::Finish}},
    {kWizardEnvelope, 1382, "IDB_ENV", 'e', 0x08, kPrintKindEnvelope, R::Envelope,
     {P::Choices, P::ReturnAddress, P::EnvelopeOptions, P::Finish}},
    {kWizardLabel, 1383, "IDB_LAB", 'd', 0x04, kPrintKindLabel, R::Label, {P::Choices, P::LabelOptions, P::Finish}},
    {kWizardReturnLabel, 1384, "IDB_RLAB", 'r', 0x40, kPrintKindLabel, R::Label,
     {P::Choices, P::ReturnAddress, P::ReturnLabelOptions, P::Finish}},
    {kWizardLetters, 1033, "IDB_LET", 'l', 0x10, kPrintKindLetters, R::None, {P::Letters}},
};

TEST(PrintWizardKind, EachKindHasItsButtonRequestPrintKindRecordAndChain) {
  // The loop checks only the rows above, so without this a kind added to the table but not here
  // would go unnoticed.
  ASSERT_EQ(AllKinds().size(), std::size(kKindRows));
  for (const KindRow& row : kKindRows) {
    SCOPED_TRACE(row.bitmap);
    const PrintWizardKindInfo& info = KindInfo(row.kind);
    EXPECT_EQ(info.kind, row.kind);
    // Comparing addresses requires the table to be ordered by the enum's values and KindInfo to
    // return a reference to the entry itself, not to a copy.
    EXPECT_EQ(&AllKinds()[row.kind], &info);
    EXPECT_EQ(info.buttonId, row.button);
    EXPECT_STREQ(info.bitmap, row.bitmap);
    EXPECT_EQ(info.requestLetter, row.letter);
    EXPECT_EQ(info.requestBit, row.bit);
    EXPECT_EQ(info.printKind, row.printKind);
    EXPECT_EQ(info.record, row.record);
    EXPECT_EQ(std::vector<P>(info.chain.begin(), info.chain.end()), row.chain);
  }
}

TEST(PrintWizardKind, AKindOutsideTheTableIsTheAddressReport) {
  // Eight kinds take the indices 0 to 7, so -1 and 8 are the nearest misses on either side.
  EXPECT_EQ(KindInfo(-1).kind, kWizardReport);
  EXPECT_EQ(KindInfo(8).kind, kWizardReport);
}

TEST(PrintWizardKind, TheWizardStartsOnTheLastKindOrOnTheReport) {
  // The loop below uses EXPECT, which goes on after a failure, so the old value is restored. An
  // ASSERT there would leave the test early and pass the changed global on to later tests.
  const int kept = LastWizardKind;
  const struct {
    int last;
    PrintWizardKind start;
  } cases[] = {{0, kWizardReport}, {4, kWizardEnvelope}, {7, kWizardLetters}, {8, kWizardReport},
               {-1, kWizardReport}, {1000, kWizardReport}};
  for (const auto& c : cases) {
    LastWizardKind = c.last;
    EXPECT_EQ(StartingWizardKind(), c.start) << c.last;
  }
  LastWizardKind = kept;
}

TEST(PrintWizardKind, AnOutsideRequestEnablesItsKindsAndChoosesTheFirst) {
  const struct {
    uint16_t mask;
    std::vector<PrintWizardKind> enabled;
    std::optional<PrintWizardKind> chosen;
  } cases[] = {
      {0x10, {kWizardLetters}, kWizardLetters},
      {0x84, {kWizardSpreadsheet, kWizardLabel}, kWizardSpreadsheet},  // spreadsheet comes first in the walk
      {0x41, {kWizardReport, kWizardReturnLabel}, kWizardReport},
      // No request, or one that names no printout: everything stays offered.
      {0x00, {kWizardReport, kWizardSpreadsheet, kWizardCallLog, kWizardCardTracker, kWizardEnvelope, kWizardLabel,
              kWizardReturnLabel, kWizardLetters}, std::nullopt},
      {0x100, {kWizardReport, kWizardSpreadsheet, kWizardCallLog, kWizardCardTracker, kWizardEnvelope, kWizardLabel,
               kWizardReturnLabel, kWizardLetters}, std::nullopt},
  };
  // A mask is split into its bits: 0x84 is 0x80 and 0x04, spreadsheet and label. The choice
  // follows the table's order and not the size of the bit, so 0x41 chooses the report (0x01) over
  // the return label (0x40).
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mask);
    const RequestedKinds kinds = KindsForRequest(c.mask);
    std::vector<PrintWizardKind> enabled;
    // Walking the kinds upwards means the expected lists have to be written in enum order too.
    for (int kind = 0; kind < kWizardKindCount; ++kind)
      if (kinds.enabled[kind]) enabled.push_back(static_cast<PrintWizardKind>(kind));
    EXPECT_EQ(enabled, c.enabled);
    // An empty optional tells "everything offered, nothing chosen" apart from a request whose
    // first kind is the report.
    EXPECT_EQ(kinds.chosen, c.chosen);
  }
}

TEST(PrintWizardKeys, LeftAndRightCircleHelpCancelAndNextOrFinish) {
  const struct {
    WizardArrow arrow;
    int focus;
    bool lastPage;
    int target;
  } cases[] = {
      {WizardArrow::Left, kIdWizardHelp, false, kIdWizardCancel},
      {WizardArrow::Left, kIdWizardCancel, false, kIdWizardNext},
      {WizardArrow::Left, kIdWizardCancel, true, kIdWizardFinish},
      {WizardArrow::Right, kIdWizardCancel, false, kIdWizardHelp},
      {WizardArrow::Right, kIdWizardHelp, true, kIdWizardCancel},
      // Other buttons and controls keep the usual handling.
      {WizardArrow::Left, kIdWizardNext, false, 0},
      {WizardArrow::Right, kIdWizardNext, false, 0},
      {WizardArrow::Left, kIdKindLabel, false, 0},
  };
  // A target of 0 means the function leaves the key alone. The last-page flag matters only where
  // the target would be Next: Left from Cancel then gives Finish, while Right from Help gives
  // Cancel even on the last page.
  for (const auto& c : cases)
    EXPECT_EQ(WizardArrowTarget(c.arrow, c.focus, c.lastPage), c.target)
        << static_cast<int>(c.arrow) << " " << c.focus << " " << c.lastPage;
}

}  // namespace
