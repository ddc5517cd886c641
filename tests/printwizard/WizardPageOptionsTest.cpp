// The option pages' values without windows: what each page loads from its
// printout's last-used record and what it stores back, by the pages' tables.

#include <gtest/gtest.h>

#include "printwizard/PrintWizardState.h"
#include "printwizard/WizardPageOptions.h"
#include "tests/printwizard/PrintWizardFixture.h"

namespace {

// Checks the functions that copy values between a printout's last-used record and the options its
// page edits. Each test fills a record through the reference Settings() returns, loads the page's
// options, then stores other options and reads the record again. The two directions are not mirror
// images: loading may replace a stored sort, copy count or label number with a starting value.
// Storing must leave alone the fields that the page does not show.
class WizardPageOptions : public PrintWizardFixture {};

// Distinct values in every flag of a list record.
template <class Fields>
void FillListRecord(Fields& f) {
  // Lower case on purpose: loading has to turn it into the list's own spelling, "City".
  f.sortField = "city";
  f.addressRange = 2;
  f.breakPages = 1;
  f.capitalize = 1;
  f.shadeAlternate = 0;
  f.blankLine = 1;
  f.printEmptyLines = 0;
  f.doubleSided = 1;
  f.removePunctuation = 1;
  f.groupIndex = 7;
  // Neither 1, the count some pages start with, nor 9, the count stored later, so each outcome can
  // be told apart.
  f.copies = 4;
}

TEST_F(WizardPageOptions, TheListPageLoadsAndStoresTheRecordOfItsPrintout) {
  const struct {
    PrintWizardKind kind;
    const char* definition;
    int32_t copies;       // loaded
    int32_t doubleSided;  // loaded
  } cases[] = {
      {kWizardReport, "Standard Report", 1, 1},
      {kWizardReport, "Small Booklet", 1, 0},
      {kWizardSpreadsheet, "Small Booklet", 4, 1},
      {kWizardCardTracker, "Tracker", 4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.definition);
    PrintWizardState state(nullptr, false);
    state.SetKind(c.kind);
    state.Chosen().name = c.definition;
    // All three records get the same values, so differences between the loaded cases come from the
    // kind and the definition's name alone.
    FillListRecord(state.Report().Settings());
    FillListRecord(state.Spreadsheet().Settings());
    FillListRecord(state.CardTracker().Settings());

    // Shading and empty lines are not set here because the record has them at 0, which is also
    // their default.
    ListOptions expected;
    expected.addresses = {2, "City", 7};
    expected.breakPages = 1;
    expected.capitalize = 1;
    expected.blankLine = 1;
    // The name "Small Booklet" turns double-sided off only for the report; the spreadsheet with
    // the same name keeps the record's 1. In the same way the report loads one copy in place of
    // the stored 4, while the other two printouts load 4.
    expected.doubleSided = c.doubleSided;
    expected.removePunctuation = 1;
    expected.copies = c.copies;
    const ListOptions loaded = LoadListOptions(state);
    EXPECT_EQ(loaded, expected);
    EXPECT_EQ(DoubleSidedAllowed(state), c.doubleSided == 1);

    // Every flag ends up opposite to what FillListRecord set, so a field that the store forgets
    // shows up in the check.
    ListOptions chosen;
    chosen.addresses = {1, "Last Name", 3};
    chosen.shadeAlternate = 1;
    chosen.printEmptyLines = 1;
    chosen.copies = 9;
    StoreListOptions(chosen, state);
    // The parameter is generic because the three records are reached through different accessors
    // but share these field names.
    auto check = [&](const auto& f) {
      EXPECT_EQ(f.addressRange, 1);
      EXPECT_EQ(f.sortField, "Last Name");
      EXPECT_EQ(f.groupIndex, 3);
      EXPECT_EQ(f.breakPages, 0);
      EXPECT_EQ(f.capitalize, 0);
      EXPECT_EQ(f.shadeAlternate, 1);
      EXPECT_EQ(f.blankLine, 0);
      EXPECT_EQ(f.printEmptyLines, 1);
      EXPECT_EQ(f.doubleSided, 0);
      EXPECT_EQ(f.removePunctuation, 0);
      EXPECT_EQ(f.copies, 9);
    };
    switch (c.kind) {
      case kWizardSpreadsheet: check(state.Spreadsheet().Settings()); break;
      case kWizardCardTracker: check(state.CardTracker().Settings()); break;
      default: check(state.Report().Settings()); break;
    }
    // The other printouts' records keep their values.
    if (c.kind != kWizardReport) {
      // The 4 comes from FillListRecord; a 9 would mean the store had gone to the report's record
      // instead of the chosen printout's.
      EXPECT_EQ(state.Report().Settings().copies, 4);
    }
  }
}

TEST_F(WizardPageOptions, TheCallLogPageStartsByDateWithOneCopy) {
  PrintWizardState state(nullptr, false);
  state.SetKind(kWizardCallLog);
  // A reference into the state, so the values stored further down can be read through it.
  CLReportSettingsFields& f = state.CallLog().Settings();
  FillListRecord(f);
  // A sort the page must not take over: loading gives "Date" whatever the record holds here, and
  // one copy in place of 4.
  f.sortField = "Topic";
  const CallLogOptions loaded = LoadCallLogOptions(state);
  EXPECT_EQ(loaded.sortBy, "Date");
  EXPECT_EQ(loaded.copies, 1);
  EXPECT_EQ(loaded.breakPages, 1);
  EXPECT_EQ(loaded.doubleSided, 1);
  EXPECT_EQ(loaded.shadeAlternate, 0);

  CallLogOptions chosen;
  chosen.sortBy = "Name";
  chosen.copies = 3;
  chosen.shadeAlternate = 1;
  StoreCallLogOptions(chosen, state);
  EXPECT_EQ(f.sortField, "Name");
  EXPECT_EQ(f.copies, 3);
  EXPECT_EQ(f.shadeAlternate, 1);
  // Left at its default in the chosen options, so storing clears the record's 1.
  EXPECT_EQ(f.breakPages, 0);
  // The page has no address choice: the record's stays.
  EXPECT_EQ(f.addressRange, 2);
}

TEST_F(WizardPageOptions, TheEnvelopePageLoadsAndStoresTheEnvelopeRecord) {
  PrintWizardState state(nullptr, false);
  EnvelopeSettingsFields& f = state.Envelope().Settings();
  f.sortField = "Zip/Postal Code";
  f.addressRange = 1;
  f.groupIndex = 4;
  f.capitalize = 1;
  f.printBarCode = 1;
  f.removePunctuation = 0;
  f.feedPosition = 5;
  f.copies = 2;
  f.returnAddress = "Ann Sender";
  // The inner braces hold range, sort and group, followed by capitals, bar code and punctuation.
  // Feed position and copies come last.
  EXPECT_EQ(LoadEnvelopeOptions(state), (EnvelopeOptions{{{1, "Zip/Postal Code", 4}, 1, 1, 0}, 5, 2}));
  StoreEnvelopeOptions(EnvelopeOptions{{{2, "State", 6}, 0, 0, 1}, 3, 7}, state);
  EXPECT_EQ(f.addressRange, 2);
  EXPECT_EQ(f.sortField, "State");
  EXPECT_EQ(f.groupIndex, 6);
  EXPECT_EQ(f.capitalize, 0);
  EXPECT_EQ(f.printBarCode, 0);
  EXPECT_EQ(f.removePunctuation, 1);
  EXPECT_EQ(f.feedPosition, 3);
  EXPECT_EQ(f.copies, 7);
  // The return-address page's values are not this page's.
  EXPECT_EQ(f.returnAddress, "Ann Sender");
}

TEST_F(WizardPageOptions, TheLabelPageShowsAnUnknownSortAsTheBrowsersOrder) {
  const struct {
    const char* stored;
    const char* shown;
  } cases[] = {{"Organization", "Organization"},
               {"zip/postal code", "Zip/Postal Code"},
               {"Shoe Size", "Current Address Browser Order"},
               {"", "Current Address Browser Order"}};
  // A stored sort is matched without regard to case and shown in the list's spelling. Text that
  // matches no entry, including empty text, falls back to the browser's order.
  for (const auto& c : cases) {
    PrintWizardState state(nullptr, false);
    state.SetKind(kWizardLabel);
    LabelSettingsFields& f = state.Label().Settings();
    f.sortField = c.stored;
    f.addressRange = 2;
    f.groupIndex = 1;
    f.capitalize = 1;
    f.printBarCode = 1;
    f.removePunctuation = 1;
    f.startRow = 3;
    f.startColumn = 2;
    EXPECT_EQ(LoadLabelOptions(state), (LabelOptions{{{2, c.shown, 1}, 1, 1, 1}, 3, 2})) << c.stored;
  }
  PrintWizardState state(nullptr, false);
  LabelSettingsFields& f = state.Label().Settings();
  // Set before storing to a value that is not among the stored options, so the last check can tell
  // whether storing touched it.
  f.labelsPerAddress = 4;
  StoreLabelOptions(LabelOptions{{{1, "City", 5}, 0, 1, 0}, 6, 4}, state);
  EXPECT_EQ(f.addressRange, 1);
  EXPECT_EQ(f.sortField, "City");
  EXPECT_EQ(f.groupIndex, 5);
  EXPECT_EQ(f.capitalize, 0);
  EXPECT_EQ(f.printBarCode, 1);
  EXPECT_EQ(f.startRow, 6);
  EXPECT_EQ(f.startColumn, 4);
  // No page edits the labels per address.
  EXPECT_EQ(f.labelsPerAddress, 4);
}

TEST_F(WizardPageOptions, TheReturnLabelNumberGoesToTheEditOfItsFeed) {
  const struct {
    int32_t feed;
    int32_t stored;
    int32_t pages;   // loaded
    int32_t labels;  // loaded
  } loads[] = {
      {0, 3, 3, 1},  // laser: the pages edit; the labels edit starts at 1
      {0, 0, 1, 1},  // laser, never set: raised to 1
      {1, 5, 5, 5},  // pin feed: both edits
      {1, 0, 0, 1},  // pin feed, never set: the labels edit shows 1
      {1, -2, -2, 1},
  };
  // With feed 0 the stored number goes to the pages edit, raised to at least 1, and the labels
  // edit gets 1. With feed 1 the pages edit shows the number as stored, even -2, and only the
  // labels edit is raised to 1.
  for (const auto& c : loads) {
    PrintWizardState state(nullptr, false);
    LabelSettingsFields& f = state.Label().Settings();
    f.feed = c.feed;
    f.numberToPrint = c.stored;
    f.capitalize = 1;
    f.startRow = 2;
    f.startColumn = 3;
    EXPECT_EQ(LoadReturnLabelOptions(state), (ReturnLabelOptions{1, 0, c.feed, c.pages, c.labels, 2, 3}))
        << c.feed << " " << c.stored;
  }
  const struct {
    int32_t feed;
    int32_t stored;
  } stores[] = {{0, 4}, {1, 9}};
  // Both edits are filled, with 4 pages and 9 labels, and the record has one number for them. The
  // feed decides which is kept: 4 for feed 0 and 9 for feed 1.
  for (const auto& c : stores) {
    PrintWizardState state(nullptr, false);
    StoreReturnLabelOptions(ReturnLabelOptions{0, 1, c.feed, 4, 9, 5, 6}, state);
    const LabelSettingsFields& f = state.Label().Settings();
    EXPECT_EQ(f.feed, c.feed);
    EXPECT_EQ(f.numberToPrint, c.stored);
    EXPECT_EQ(f.removePunctuation, 1);
    EXPECT_EQ(f.startRow, 5);
    EXPECT_EQ(f.startColumn, 6);
  }
}

}  // namespace
