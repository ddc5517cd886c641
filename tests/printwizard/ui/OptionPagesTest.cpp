// The print wizard's option pages driven as windows: each page shows its
// printout's last-used record, and what the user sets reaches the record and
// the print job on Finish; the address pages keep the browser's selection
// in step by record id.

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/testing.h>

#include <functional>

#include "core/store/ABDatabase.h"
#include "printdefs/ABReportKinds.h"
#include "entry/controls/CCMeasureEdit.h"
#include "entry/controls/PictureToggleButton.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizP10.h"
#include "printwizard/ui/PrWizPage.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizSheetPicture.h"
#include "printwizard/ui/PrWizSht.h"
#include "tests/printwizard/FakeCallLog.h"
#include "tests/printwizard/WizardBookFixture.h"
#include "tests/printwizard/ui/WizardDriving.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

bool Checked(wxWindow& page, int id) { return Find<wxCheckBox>(page, id).GetValue(); }
// SetValue sends no checkbox event, so what the page does on a click does not run; the value is
// there for the page to read later.
void Check(wxWindow& page, int id, bool on) { Find<wxCheckBox>(page, id).SetValue(on); }
wxString Count(wxWindow& page, int id) { return Find<CCMeasureEdit>(page, id).GetValue(); }
// ChangeValue sends no text event, unlike SetValue. Tests that need the page to react while a
// number is typed call SetValue directly.
void SetCount(wxWindow& page, int id, int n) { Find<CCMeasureEdit>(page, id).ChangeValue(wxString::Format("%d", n)); }
wxString Chosen(wxWindow& page, int id) { return Find<wxChoice>(page, id).GetStringSelection(); }
// The selection is set without a choice event, so picking a group this way does not switch the
// address range. A text that is not offered fails the ASSERT, which leaves this helper but not the
// test.
void Choose(wxWindow& page, int id, const char* text) { ASSERT_TRUE(Find<wxChoice>(page, id).SetStringSelection(text)); }

// A radio button clicked by the user.
void ClickRadio(wxWindow& page, int id) {
  auto& radio = Find<wxRadioButton>(page, id);
  // Setting the value in code sends no event, so the click is built and handed to the button's
  // handlers by hand, after the value is in place for them to read.
  radio.SetValue(true);
  wxCommandEvent click(wxEVT_RADIOBUTTON, id);
  click.SetEventObject(&radio);
  radio.GetEventHandler()->ProcessEvent(click);
}

// Rows chosen in a list by the user.
void ChooseRows(wxWindow& page, int id, const std::vector<int>& rows) {
  auto& list = Find<wxListBox>(page, id);
  // The old selection is cleared first, so rows is the whole new selection and an empty rows means
  // nothing is chosen. One event follows after the last row, so the page sees the finished
  // selection and no half-made one.
  list.DeselectAll();
  for (int row : rows) list.SetSelection(row);
  wxCommandEvent changed(wxEVT_LISTBOX, id);
  changed.SetEventObject(&list);
  list.GetEventHandler()->ProcessEvent(changed);
}

std::vector<int> SelectedRows(wxWindow& page, int id) {
  // The rows are copied into a std::vector so that they can be compared with a plain list of
  // numbers.
  wxArrayInt rows;
  Find<wxListBox>(page, id).GetSelections(rows);
  return std::vector<int>(rows.begin(), rows.end());
}

class OptionPages : public WizardBookFixture {
 protected:
  // Runs the wizard for the printout: use is called on its option page;
  // then Finish (when finish is set) or Cancel. The wizard's result.
  int RunOnPage(PrintWizardKind kind, int pageId, const std::function<void(CPrWizSht&, wxWindow&)>& use,
                bool finish = true) {
    CPrWizSht sheet(nullptr, &book_, false);
    sheet_ = &sheet;
    sheet.CallAfter([&] {
      sheet.KindPage().Button(kind).CheckExclusive();
      Click(sheet, kIdWizardNext);
      // Stopping at the finish page as well keeps the loop from clicking on for a page that this
      // printout does not have; the check after it then reports the wrong page.
      while (sheet.ActivePage()->GetId() != pageId && sheet.ActivePage()->GetId() != kIdFinishPage)
        Click(sheet, kIdWizardNext);
      EXPECT_EQ(sheet.ActivePage()->GetId(), pageId);
      // The act casts controls of the expected page, so it is skipped on another page, and the
      // wizard is still brought to its end.
      if (sheet.ActivePage()->GetId() == pageId) use(sheet, *sheet.ActivePage());
      // Cancel works from the option page itself, so this way out skips the walk to the finish
      // page.
      if (!finish) return Click(sheet, kIdWizardCancel);
      while (sheet.ActivePage()->GetId() != kIdFinishPage) Click(sheet, kIdWizardNext);
      Click(sheet, kIdWizardFinish);
    });
    const int result = sheet.Run();
    sheet_ = nullptr;
    return result;
  }

  // Sets the printouts' records as an earlier wizard left them.
  static void StoreRecords(const std::function<void(PrintWizardState&)>& set) {
    // This state lives only for the call. What is set through it has to reach the wizard's own
    // state, so the call must come before the wizard is built.
    PrintWizardState state(nullptr, false);
    set(state);
  }
  // Reads the records as the wizard left them.
  static void ReadRecords(const std::function<void(PrintWizardState&)>& read) {
    // Call this after the wizard has ended. The new state then shows what was stored and not what
    // a page still holds.
    PrintWizardState state(nullptr, false);
    read(state);
  }

  CPrWizSht* sheet_ = nullptr;
};

TEST_F(OptionPages, TheListPageShowsAndStoresTheRecordOfItsPrintout) {
  // The groups are added against the alphabet, so a group's row in the combo differs from its
  // place in the database. Storing the row as the group index would be caught.
  db_.AddGroup("Family");
  db_.AddGroup("Book Club");
  const int32_t family = db_.FindGroup("Family");
  const int32_t club = db_.FindGroup("Book Club");
  // Three copies are stored for each printout, yet the report comes up with 1. The spreadsheet
  // alone has its two blank-line boxes disabled.
  const struct {
    PrintWizardKind kind;
    const char* copiesShown;
    bool blankLinesEnabled;
  } cases[] = {{kWizardReport, "1", true}, {kWizardSpreadsheet, "3", false}, {kWizardCardTracker, "3", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    // The records are set again in every pass, because Finish in the pass before has stored the
    // page's new values. Report and spreadsheet share a base for these fields; the card tracker
    // has its own type and is filled separately.
    StoreRecords([&](PrintWizardState& state) {
      for (auto* f : {static_cast<ListSettingsFields*>(&state.Report().Settings()),
                      static_cast<ListSettingsFields*>(&state.Spreadsheet().Settings())}) {
        f->sortField = "City";
        f->addressRange = 2;
        f->groupIndex = family;
        f->breakPages = 1;
        f->shadeAlternate = 1;
        f->copies = 3;
      }
      CardTrackerSettingsFields& cards = state.CardTracker().Settings();
      cards.sortField = "City";
      cards.addressRange = 2;
      cards.groupIndex = family;
      cards.breakPages = 1;
      cards.shadeAlternate = 1;
      cards.copies = 3;
    });
    const int result = RunOnPage(c.kind, kIdListOptionsPage, [&](CPrWizSht&, wxWindow& page) {
      // The stored range 2 comes up as the group range, with the stored group chosen in the combo.
      EXPECT_TRUE(On(page, kIdRangeGroup));
      EXPECT_EQ(Chosen(page, kIdGroupListPage), "Family");
      EXPECT_EQ(Chosen(page, kIdSortListPage), "City");
      EXPECT_TRUE(Checked(page, kIdBreakPages));
      EXPECT_TRUE(Checked(page, kIdShadeAlternate));
      EXPECT_FALSE(Checked(page, kIdCapitalizeList));
      EXPECT_EQ(Count(page, kIdCopiesList), c.copiesShown);
      EXPECT_EQ(page.FindWindow(kIdBlankLine)->IsEnabled(), c.blankLinesEnabled);
      EXPECT_EQ(page.FindWindow(kIdPrintEmptyLines)->IsEnabled(), c.blankLinesEnabled);
      // The group combo is in alphabetical order.
      EXPECT_EQ(Find<wxChoice>(page, kIdGroupListPage).GetString(0), "Book Club");
      // The group is changed and then the range set to all addresses. The job must still carry the
      // new group, although the range does not use it.
      Choose(page, kIdGroupListPage, "Book Club");
      ClickRadio(page, kIdRangeAllListPage);
      Choose(page, kIdSortListPage, "Zip/Postal Code");
      Check(page, kIdBreakPages, false);
      Check(page, kIdCapitalizeList, true);
      Check(page, kIdDoubleSided, true);
      Check(page, kIdRemovePunctuation, true);
      SetCount(page, kIdCopiesList, 5);
    });
    EXPECT_EQ(result, CPrWizSht::kResultPrint);
    EXPECT_EQ(thePrintJob.addressRange, kRangeListed);
    EXPECT_EQ(thePrintJob.groupIndex, club);
    EXPECT_EQ(thePrintJob.sortCode, kSortZip);
    EXPECT_EQ(thePrintJob.letterBreaks, 0);
    EXPECT_EQ(thePrintJob.capitalize, 1);
    EXPECT_EQ(thePrintJob.duplex, 1);
    EXPECT_EQ(thePrintJob.removePunctuation, 1);
    // The page left this box alone, so the value is the one stored before the wizard ran. It shows
    // that untouched settings pass through to the job.
    EXPECT_EQ(thePrintJob.shadeAlternate, 1);
    EXPECT_EQ(thePrintJob.copies, 5);
  }
}

TEST_F(OptionPages, ABookletReportIsNeverDoubleSided) {
  StoreRecords([](PrintWizardState& state) { state.Report().Settings().doubleSided = 1; });
  RunOnPage(kWizardReport, kIdListOptionsPage, [](CPrWizSht& sheet, wxWindow& page) {
    EXPECT_TRUE(Checked(page, kIdDoubleSided));
    EXPECT_TRUE(page.FindWindow(kIdDoubleSided)->IsEnabled());
    // The printing-choices page chose a booklet: on its next showing the
    // page clears and disables two-sided printing.
    sheet.State().Chosen().name = "Address Booklet";
    // Calling OnSetActive by hand stands for leaving the page and coming back to it, which is when
    // the changed choice is taken up.
    sheet.ActivePage()->OnSetActive();
    EXPECT_FALSE(Checked(page, kIdDoubleSided));
    EXPECT_FALSE(page.FindWindow(kIdDoubleSided)->IsEnabled());
  });
  // The stored record asked for two-sided printing, so the 0 shows that the cleared box decides
  // and not the old record.
  EXPECT_EQ(thePrintJob.duplex, 0);
}

TEST_F(OptionPages, TheCallLogPageOffersEachNameOnce) {
  // Five calls give three names. Case is ignored in both sorting and matching, so baker and Baker
  // become one entry, which keeps the spelling met first.
  FakeCallLog log({"Walsh", "baker", "Adams", "Baker", "Walsh"});
  // With no names kept from last time, all entries come up selected. Otherwise the kept names are
  // matched without regard to case, so WALSH selects row 2, and Nobody, who is not in the log, is
  // passed over.
  const struct {
    std::vector<std::string> lastChosen;
    std::vector<int> selected;
  } cases[] = {{{}, {0, 1, 2}}, {{"WALSH", "Nobody"}, {2}}};
  for (const auto& c : cases) {
    CallLogPrintList = c.lastChosen;
    StoreRecords([](PrintWizardState& state) {
      // The stored order and number of copies are not taken up: the page opens with Date and 1
      // copy. The capitals setting is kept.
      state.CallLog().Settings().sortField = "Topic";
      state.CallLog().Settings().copies = 4;
      state.CallLog().Settings().capitalize = 1;
    });
    RunOnPage(kWizardCallLog, kIdCallLogOptionsPage, [&](CPrWizSht&, wxWindow& page) {
      const wxListBox& entries = Find<wxListBox>(page, kIdCallLogEntries);
      ASSERT_EQ(entries.GetCount(), 3u);
      EXPECT_EQ(entries.GetString(0), "Adams");
      EXPECT_EQ(entries.GetString(1), "baker");
      EXPECT_EQ(entries.GetString(2), "Walsh");
      EXPECT_EQ(SelectedRows(page, kIdCallLogEntries), c.selected);
      EXPECT_EQ(Chosen(page, kIdSortListPage), "Date");
      EXPECT_EQ(Count(page, kIdCopiesList), "1");
      EXPECT_TRUE(Checked(page, kIdCapitalizeList));
      ChooseRows(page, kIdCallLogEntries, {0, 2});
      Choose(page, kIdSortListPage, "Name");
      Check(page, kIdShadeAlternate, true);
    });
    // Rows 0 and 2 of the sorted entries are Adams and Walsh, so the list holds names as shown and
    // not places in the log.
    EXPECT_EQ(CallLogPrintList, (std::vector<std::string>{"Adams", "Walsh"}));
    EXPECT_EQ(thePrintJob.sortCode, kSortCallName);
    EXPECT_EQ(thePrintJob.shadeAlternate, 1);
    EXPECT_EQ(thePrintJob.copies, 1);
  }
}

// Once shown, the call-log page chooses the calls, also when the wizard is
// printed from the page before it.
TEST_F(OptionPages, TheCallLogPageChoosesTheCallsOnceShown) {
  FakeCallLog log({"Walsh", "baker", "Adams"});
  // RunOnPage would end with Finish, but this test prints from the choices page, so it drives a
  // sheet of its own.
  CPrWizSht sheet(nullptr, &book_, false);
  sheet.CallAfter([&] {
    sheet.KindPage().Button(kWizardCallLog).CheckExclusive();
    Click(sheet, kIdWizardNext);
    Click(sheet, kIdWizardNext);
    EXPECT_EQ(sheet.ActivePage()->GetId(), kIdCallLogOptionsPage);
    // Row 1 is baker, since the page sorts the names. Going back must not lose this choice, which
    // the last check reads after printing.
    ChooseRows(*sheet.ActivePage(), kIdCallLogEntries, {1});
    Click(sheet, kIdWizardBack);
    EXPECT_EQ(sheet.ActivePage()->GetId(), kIdChoicesPage);
    Click(*sheet.ActivePage(), kIdPrintNow);
    // If Print Now did not end the wizard, Cancel does, so that Run returns and the test fails on
    // the result instead of hanging.
    if (sheet.IsModal()) Click(sheet, kIdWizardCancel);
  });
  EXPECT_EQ(sheet.Run(), CPrWizSht::kResultPrint);
  EXPECT_EQ(CallLogPrintList, std::vector<std::string>{"baker"});
}

TEST_F(OptionPages, TheEnvelopePageShowsAndStoresTheEnvelopeRecord) {
  StoreRecords([](PrintWizardState& state) {
    EnvelopeSettingsFields& f = state.Envelope().Settings();
    f.feedPosition = 4;
    f.printBarCode = 1;
    f.copies = 2;
    f.sortField = "State";
  });
  RunOnPage(kWizardEnvelope, kIdEnvelopeOptionsPage, [](CPrWizSht&, wxWindow& page) {
    auto& envelope = dynamic_cast<CPrWizP10&>(page);
    // Each button is looked at, not just number 4, so a second one left checked would show up.
    for (int position = 0; position < CPrWizP10::kFeedPositions; ++position)
      EXPECT_EQ(envelope.FeedButton(position).GetCheck(), position == 4 ? 1 : 0) << position;
    EXPECT_TRUE(Checked(page, kIdBarCodeEnvelope));
    EXPECT_EQ(Count(page, kIdCopiesEnvelope), "2");
    EXPECT_EQ(Chosen(page, kIdSortEnvelope), "State");
    EXPECT_TRUE(On(page, kIdRangeAll));
    // Checking button 1 has to release button 4, since the job takes a single feed position.
    envelope.FeedButton(1).CheckExclusive();
    Check(page, kIdBarCodeEnvelope, false);
    Check(page, kIdCapitalizeEnvelope, true);
    SetCount(page, kIdCopiesEnvelope, 6);
  });
  EXPECT_EQ(thePrintJob.printKind, kPrintKindEnvelope);
  EXPECT_EQ(thePrintJob.feedPosition, 1);
  EXPECT_EQ(thePrintJob.barCode, 0);
  EXPECT_EQ(thePrintJob.capitalize, 1);
  EXPECT_EQ(thePrintJob.copies, 6);
  EXPECT_EQ(thePrintJob.sortCode, kSortState);
}

TEST_F(OptionPages, TheLabelPagesShareTheLabelRecord) {
  StoreRecords([](PrintWizardState& state) {
    LabelSettingsFields& f = state.Label().Settings();
    // An order that is not offered must fall back to the browser's order. It reaches the job as
    // kSortListOrder although nobody touches the combo.
    f.sortField = "no such order";
    f.startRow = 2;
    f.startColumn = 3;
    // The label page does not show feed and numberToPrint in this test. They are set for the
    // return-label run further down, which reads the same record.
    f.feed = 1;
    f.numberToPrint = 0;
  });
  RunOnPage(kWizardLabel, kIdLabelOptionsPage, [](CPrWizSht&, wxWindow& page) {
    EXPECT_EQ(Chosen(page, kIdSortLabel), "Current Address Browser Order");
    // Offered alphabetically.
    EXPECT_EQ(Find<wxChoice>(page, kIdSortLabel).GetString(0), "City");
    EXPECT_EQ(Count(page, kIdStartRow), "2");
    EXPECT_EQ(Count(page, kIdStartColumn), "3");
    // The picture of a partly used sheet sits in its box.
    EXPECT_NE(page.FindWindow(kIdPartialPageLabel), nullptr);
    SetCount(page, kIdStartRow, 4);
    SetCount(page, kIdStartColumn, 1);
    Check(page, kIdCapitalizeLabel, true);
    Check(page, kIdBarCodeLabel, true);
  });
  EXPECT_EQ(thePrintJob.startRow, 4);
  EXPECT_EQ(thePrintJob.startColumn, 1);
  EXPECT_EQ(thePrintJob.barCode, 1);
  EXPECT_EQ(thePrintJob.sortCode, kSortListOrder);
  // The return labels start from what the labels chose.
  RunOnPage(kWizardReturnLabel, kIdReturnLabelOptionsPage, [](CPrWizSht&, wxWindow& page) {
    EXPECT_TRUE(Checked(page, kIdCapitalizeReturnLabel));
    EXPECT_EQ(Count(page, kIdStartRow), "4");
    EXPECT_TRUE(On(page, kIdFeedPinFeed));
    // Pin feed with nothing stored: one label.
    EXPECT_EQ(Count(page, kIdNumberLabels), "1");
    ClickRadio(page, kIdFeedLaser);
    // Both counts are filled in, but with the laser feed the pages count: the job and the record
    // get 3, and the 40 labels are left out.
    SetCount(page, kIdNumberPages, 3);
    SetCount(page, kIdNumberLabels, 40);
  });
  EXPECT_EQ(thePrintJob.printKind, kPrintKindLabel);
  EXPECT_EQ(thePrintJob.returnLabelCount, 3);
  // Return labels print no bar code, yet the record keeps the labels' own setting of 1, which the
  // check on printBarCode confirms.
  EXPECT_EQ(thePrintJob.barCode, 0);
  ReadRecords([](PrintWizardState& state) {
    EXPECT_EQ(state.Label().Settings().feed, 0);
    EXPECT_EQ(state.Label().Settings().numberToPrint, 3);
    EXPECT_EQ(state.Label().Settings().printBarCode, 1);
  });
}

// The first picture of a partly used sheet inside the window.
CPrWizSheetPicture* SheetPictureIn(wxWindow& window) {
  // Each child is tested before its own children are searched, so the picture is found however
  // deep the page nests it. Null means there is none.
  for (wxWindow* child : window.GetChildren()) {
    if (auto* picture = dynamic_cast<CPrWizSheetPicture*>(child)) return picture;
    if (CPrWizSheetPicture* inside = SheetPictureIn(*child)) return inside;
  }
  return nullptr;
}

// The sheet picture as it is drawn, on white.
wxImage Drawn(const CPrWizSheetPicture& picture) {
  wxBitmap bitmap(CPrWizSheetPicture::kWidth, CPrWizSheetPicture::kHeight, 24);
  wxMemoryDC dc(bitmap);
  // The bitmap's first contents are not defined, so it is cleared to white. The colour tests that
  // read the image count on anything not near white being drawn.
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  picture.Render(dc);
  // The bitmap is taken out of the DC before it is converted, because it should not be read while
  // a DC still holds it.
  dc.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// The labels of the sheet picture as it is drawn whose top edge is green:
// the marked ones, as (row, column).
std::vector<std::pair<int, int>> GreenLabels(const CPrWizSheetPicture& picture) {
  const wxImage image = Drawn(picture);
  std::vector<std::pair<int, int>> green;
  for (int row = 1; row <= picture.Rows(); ++row) {
    for (int column = 1; column <= picture.Columns(); ++column) {
      const wxRect label = picture.LabelRect(row, column);
      // One pixel is read for each label, halfway along its top edge and so clear of the corners.
      // A label at x 10 with width 20 is read at x 20.
      const int x = label.x + label.width / 2, y = label.y;
      // The limits take a clear green such as (0, 128, 0) and turn down white, which has too much
      // red, and black, which has too little green.
      if (image.GetGreen(x, y) > 120 && image.GetRed(x, y) < 80 && image.GetBlue(x, y) < 120)
        green.emplace_back(row, column);
    }
  }
  return green;
}

// The labels drawn in the picture's first row (across) or first column
// (down), counted on the drawing alone: a line through the first labels,
// just inside their edges, crosses two outlines per label.
int LabelsDrawn(const CPrWizSheetPicture& picture, bool across) {
  const wxImage image = Drawn(picture);
  constexpr int kInside = 11;      // just inside the first labels' top and left edges
  constexpr int kSheetInside = 5;  // inside the sheet's own edge
  const int length = across ? CPrWizSheetPicture::kWidth : CPrWizSheetPicture::kHeight;
  int outlines = 0;
  bool onInk = false;
  // The scan goes from paper to ink and back. An outline several pixels thick counts once, since
  // only the step onto ink adds to the count. Three whole labels give six outlines and the result
  // 3.
  for (int i = kSheetInside; i < length - kSheetInside; ++i) {
    const int x = across ? i : kInside, y = across ? kInside : i;
    const bool ink = image.GetRed(x, y) < 240 || image.GetGreen(x, y) < 240 || image.GetBlue(x, y) < 240;
    if (ink && !onInk) ++outlines;
    onInk = ink;
  }
  // A label cut off at the far side may show just one outline, and the whole division drops it:
  // five outlines give 2.
  return outlines / 2;
}

// The picture beside Row and Column marks the label they name, as they are
// typed, on both label pages; a start beyond the picture is marked in its
// last row or column.
TEST_F(OptionPages, ThePartialPagePictureMarksTheRowAndColumnTyped) {
  // No stock is chosen here, so the picture has its own 6 rows and 3 columns. The last case types
  // 12 and 7, and label (6, 3) is marked.
  const struct {
    const char* row;
    const char* column;
    std::pair<int, int> marked;
  } cases[] = {{"1", "1", {1, 1}}, {"1", "3", {1, 3}}, {"4", "2", {4, 2}}, {"5", "1", {5, 1}}, {"12", "7", {6, 3}}};
  const struct {
    PrintWizardKind kind;
    int pageId;
  } pages[] = {{kWizardLabel, kIdLabelOptionsPage}, {kWizardReturnLabel, kIdReturnLabelOptionsPage}};
  for (const auto& p : pages) {
    // Each run ends with Cancel, so the starts typed on one label page are not stored for the
    // other, which shares the record.
    RunOnPage(
        p.kind, p.pageId,
        [&](CPrWizSht&, wxWindow& page) {
          const CPrWizSheetPicture* picture = SheetPictureIn(page);
          ASSERT_NE(picture, nullptr);
          for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.row) + "," + c.column);
            // SetValue sends the text event that typing would, so the picture follows at once. The
            // marks are read after both fields are set, because in between the old column still
            // goes with the new row.
            Find<CCMeasureEdit>(page, kIdStartRow).SetValue(c.row);
            Find<CCMeasureEdit>(page, kIdStartColumn).SetValue(c.column);
            // Comparing whole lists also fails when a second label is marked, such as one left
            // over from the case before.
            const std::vector<std::pair<int, int>> marked = {c.marked};
            EXPECT_EQ(GreenLabels(*picture), marked);
          }
        },
        false);
  }
}

// The partial page is drawn as a sheet of the stock chosen on the
// printing-choices page, its own rows and columns, and Row and Column are
// kept within them: a kept start beyond the stock comes up on its last row
// and column and is stored so; on both label pages.
TEST_F(OptionPages, ThePartialPageIsASheetOfTheChosenStock) {
  // The stocks differ in both rows and columns, so a picture with a fixed grid could not pass for
  // both.
  const struct {
    const char* name;
    int rows;
    int columns;
  } stocks[] = {{"Avery 5160 Address Labels", 10, 3}, {"Avery 5163 Shipping Labels", 5, 2}};
  for (const auto& stock : stocks) {
    CABLabelClass definition;
    definition.SetName(stock.name);
    definition.SetRows(stock.rows);
    definition.SetColumns(stock.columns);
    // The stocks are added in the order of the array, since the loop further down uses the array
    // position as the stored lastIndex.
    ASSERT_GE(definition.AddNew(), 0);
  }
  const struct {
    PrintWizardKind kind;
    int pageId;
  } pages[] = {{kWizardLabel, kIdLabelOptionsPage}, {kWizardReturnLabel, kIdReturnLabelOptionsPage}};
  for (const auto& p : pages) {
    for (int position = 0; position < 2; ++position) {
      const auto& stock = stocks[position];
      SCOPED_TRACE(std::string(stock.name) + " " + std::to_string(p.pageId));
      StoreRecords([&](PrintWizardState& state) {
        LabelSettingsFields& label = state.Label().Settings();
        label.lastName = stock.name;
        label.lastIndex = position;
        // Row 12 is beyond both stocks, while column 3 fits the first and not the second. The page
        // must therefore show 10 and 3 for the first stock, and 5 and 2 for the second.
        label.startRow = 12;
        label.startColumn = 3;
      });
      RunOnPage(p.kind, p.pageId, [&](CPrWizSht&, wxWindow& page) {
        const CPrWizSheetPicture* picture = SheetPictureIn(page);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(Count(page, kIdStartRow), std::to_string(stock.rows));
        EXPECT_EQ(Count(page, kIdStartColumn), std::to_string(stock.columns));
        const std::vector<std::pair<int, int>> marked = {{stock.rows, stock.columns}};
        EXPECT_EQ(GreenLabels(*picture), marked);
        // From the first label on, every label is drawn whole.
        Find<CCMeasureEdit>(page, kIdStartRow).SetValue("1");
        Find<CCMeasureEdit>(page, kIdStartColumn).SetValue("1");
        // Counted on the drawing and not taken from Rows() and Columns(), so a label that is
        // reckoned with but not drawn is noticed.
        EXPECT_EQ(LabelsDrawn(*picture, true), stock.columns);
        EXPECT_EQ(LabelsDrawn(*picture, false), stock.rows);
        // A start typed beyond the stock is stored as its last label.
        Find<CCMeasureEdit>(page, kIdStartRow).SetValue("40");
        Find<CCMeasureEdit>(page, kIdStartColumn).SetValue("9");
      });
      // The typed 40 and 9 must not reach the record: for the second stock 5 and 2 are stored.
      ReadRecords([&](PrintWizardState& state) {
        EXPECT_EQ(state.Label().Settings().startRow, stock.rows);
        EXPECT_EQ(state.Label().Settings().startColumn, stock.columns);
      });
    }
  }
}

// Group 42 does not exist. The page takes the first group of the alphabet, Band, although Zoo was
// added first, and the job gets the group that is shown.
TEST_F(OptionPages, AGroupThatIsGoneShowsTheFirstGroup) {
  db_.AddGroup("Zoo");
  db_.AddGroup("Band");
  StoreRecords([](PrintWizardState& state) { state.Label().Settings().groupIndex = 42; });
  RunOnPage(kWizardLabel, kIdLabelOptionsPage,
            [](CPrWizSht&, wxWindow& page) { EXPECT_EQ(Chosen(page, kIdGroupLabel), "Band"); });
  EXPECT_EQ(thePrintJob.groupIndex, db_.FindGroup("Band"));
}

// With a group filter leaving records out of the page's list,
// rows chosen in it select the same records in the browser, and the
// browser's selection shows on the same records in the list.
TEST_F(OptionPages, SelectionsPassBetweenTheListAndTheBrowserByRecord) {
  db_.AddGroup("Friends");
  const int friends = db_.FindGroup("Friends");
  // Adams, Clark, Evans and Frost are in the group, so they are rows 0 to 3 of the page's list.
  // Brown and Davis are outside it, which makes list rows and browser rows differ.
  const int32_t a = Add("Adams", "Ann", "", "", {friends});
  const int32_t b = Add("Brown", "Bob");
  const int32_t c = Add("Clark", "Cid", "", "", {friends});
  const int32_t d = Add("Davis", "Dan");
  const int32_t e = Add("Evans", "Eve", "", "", {friends});
  const int32_t f = Add("Frost", "Fay", "", "", {friends});
  FilterOnGroup(friends);
  browser_.selected = {b, c, f};
  for (PrintWizardKind kind : {kWizardReport, kWizardEnvelope, kWizardLabel}) {
    SCOPED_TRACE(kind);
    const int pageId = kind == kWizardReport    ? kIdListOptionsPage
                       : kind == kWizardEnvelope ? kIdEnvelopeOptionsPage
                                                 : kIdLabelOptionsPage;
    // The selection is set afresh in each pass, because the page has changed it in the pass
    // before.
    browser_.selected = {b, c, f};
    RunOnPage(kind, pageId, [&](CPrWizSht&, wxWindow& page) {
      const wxListBox& list = Find<wxListBox>(page, kIdAddressList);
      ASSERT_EQ(list.GetCount(), 4u);
      EXPECT_EQ(list.GetString(0), "Adams, Ann");
      // Two or more selected in the browser: "Selected Addresses".
      EXPECT_TRUE(On(page, kIdRangeSelected));
      // Clark and Frost are rows 1 and 3. Brown is selected in the browser too but has no row
      // here.
      EXPECT_EQ(SelectedRows(page, kIdAddressList), (std::vector<int>{1, 3}));
      ChooseRows(page, kIdAddressList, {1, 2, 3});
      // The rows chosen replace the browser's whole selection, so Brown, which the list cannot
      // show, is no longer selected.
      EXPECT_EQ(browser_.selected, (std::vector<int32_t>{c, e, f}));
      browser_.selected = {a, d};
      // Clicking the range button reads the browser's selection anew. Adams is row 0, and Davis is
      // left out by the filter.
      ClickRadio(page, kIdRangeSelected);
      EXPECT_EQ(SelectedRows(page, kIdAddressList), (std::vector<int>{0}));
      ChooseRows(page, kIdAddressList, {0, 1, 3});
    });
    EXPECT_EQ(browser_.selected, (std::vector<int32_t>{a, c, f}));
    EXPECT_EQ(thePrintJob.addressRange, kRangeSelected);
  }
}

TEST_F(OptionPages, ChoosingNoAddressFallsBackToAllAddresses) {
  Add("Adams");
  Add("Brown");
  ShownMessage shown;
  RunOnPage(kWizardReport, kIdListOptionsPage, [&](CPrWizSht&, wxWindow& page) {
    ChooseRows(page, kIdAddressList, {1});
    EXPECT_TRUE(On(page, kIdRangeSelected));
    // An empty choice brings up a message box, so the event is sent inside wxTEST_DIALOG, which
    // answers it. By the time that returns, the range must have changed.
    wxTEST_DIALOG(ChooseRows(page, kIdAddressList, {}), ExpectMessageBox(shown));
    EXPECT_TRUE(On(page, kIdRangeAllListPage));
    EXPECT_EQ(wxWindow::FindFocus(), page.FindWindow(kIdRangeAllListPage));
  });
  EXPECT_EQ(shown.message, "No addresses have been selected.  Defaulting to All Addresses.");
  EXPECT_EQ(thePrintJob.addressRange, kRangeListed);
}

TEST_F(OptionPages, StoredSelectedRangeWithNothingSelectedInTheBrowser) {
  Add("Adams");
  Add("Brown");
  // The stored range is kept although the browser has nothing selected. Clicking the range button
  // does not change that, and no message is expected, unlike when the user clears the list.
  StoreRecords([](PrintWizardState& state) { state.Report().Settings().addressRange = kRangeSelected; });
  RunOnPage(kWizardReport, kIdListOptionsPage, [&](CPrWizSht&, wxWindow& page) {
    EXPECT_TRUE(On(page, kIdRangeSelected));
    EXPECT_TRUE(SelectedRows(page, kIdAddressList).empty());
    ClickRadio(page, kIdRangeSelected);
    EXPECT_TRUE(SelectedRows(page, kIdAddressList).empty());
    ChooseRows(page, kIdAddressList, {1});
  });
  // With no filter, row 1 of the page's list is the second record listed by the browser.
  EXPECT_EQ(browser_.selected, (std::vector<int32_t>{browser_.listed[1]}));
}

TEST_F(OptionPages, ChoosingAGroupChoosesTheGroupRange) {
  db_.AddGroup("Family");
  RunOnPage(kWizardEnvelope, kIdEnvelopeOptionsPage, [](CPrWizSht&, wxWindow& page) {
    auto& groups = Find<wxChoice>(page, kIdGroupEnvelope);
    groups.SetSelection(0);
    // SetSelection sends no event, so the choice event is sent by hand. It is what makes the page
    // switch its range to the group, which the helper Choose would not do.
    wxCommandEvent chosen(wxEVT_CHOICE, kIdGroupEnvelope);
    chosen.SetEventObject(&groups);
    groups.GetEventHandler()->ProcessEvent(chosen);
    EXPECT_TRUE(On(page, kIdRangeGroup));
  });
  EXPECT_EQ(thePrintJob.addressRange, kRangeGroup);
  EXPECT_EQ(thePrintJob.groupIndex, db_.FindGroup("Family"));
}

TEST_F(OptionPages, CancelKeepsThePagesChoicesOutOfTheRecords) {
  StoreRecords([](PrintWizardState& state) { state.Envelope().Settings().copies = 2; });
  EXPECT_EQ(RunOnPage(
                kWizardEnvelope, kIdEnvelopeOptionsPage,
                [](CPrWizSht&, wxWindow& page) { SetCount(page, kIdCopiesEnvelope, 9); }, false),
            CPrWizSht::kResultNothing);
  // The copies typed as 9 are dropped with the wizard, and the record still holds the 2 stored
  // before it.
  ReadRecords([](PrintWizardState& state) { EXPECT_EQ(state.Envelope().Settings().copies, 2); });
}

}  // namespace
