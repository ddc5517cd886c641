/*
 * Drives the layout page through real windows and synthetic events. Store writes a template, Open
 * hosts the page in a dialog and waits for its layout, and Click, Key and Mouse call the handlers
 * directly. The results are read from the grid, the header's columns and the page's template, or
 * from the record loaded afresh. One host exists at a time, so each Open invalidates window
 * pointers taken earlier. A step that brings up a modal dialog has to run inside wxTEST_DIALOG,
 * which answers it.
 */
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/testing.h>

#include <memory>

#include "core/record/FieldIds.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABTemplateCatalog.h"
#include "printdefs/ui/ABLayoutPage.h"
#include "printdefs/ui/DlgColumnWidth.h"
#include "printdefs/ui/FieldGrid.h"
#include "printdefs/ui/GridHeader.h"
#include "printdefs/ui/LayoutIds.h"
#include "tests/printdefs/PrintStoreFixture.h"
#include "tests/support/EventPump.h"
#include "tests/support/gui/LaidOutByToolkit.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// Answers "Column Width" by typing a width (checking what it opened with).
class TypeColumnWidth : public wxExpectModalBase<CDlgColumnWidth, TypeColumnWidth> {
 public:
  // Only the pointers are kept, so the text and the double must outlive the dialog.
  TypeColumnWidth(const char* typed, double* opened) : typed_(typed), opened_(opened) {}

 protected:
  // The width is read before Accept, which replaces it with the typed one.
  int OnInvoked(CDlgColumnWidth* dialog) const override {
    *opened_ = dialog->GetWidth();
    return dialog->Accept(typed_) ? wxID_OK : wxID_CANCEL;
  }

 private:
  const char* typed_;
  double* opened_;
};

// A template in short form: one width in inches per column, and rows no longer than the list of
// widths, because Store adds only that many columns.
struct Layout {
  std::string name;
  std::vector<float> widths;
  // Field of each cell, row by row; -1 empty.
  std::vector<std::vector<int>> fields;
};

class LayoutPage : public PrintStoreFixture {
 protected:
  // The window goes first, so that no page is alive when the base fixture cleans up.
  void TearDown() override {
    CloseHost();
    PrintStoreFixture::TearDown();
  }

  static void Store(const Layout& layout) {
    CABAddrRecTemp templates;
    templates.SetName(layout.name);
    // Columns and rows are added before any width or cell is set, so that each index used below
    // exists.
    templates.AddColumns(static_cast<int32_t>(layout.widths.size()));
    templates.AddRows(static_cast<int32_t>(layout.fields.size()));
    for (size_t c = 0; c < layout.widths.size(); ++c) templates.SetColumnWidth(static_cast<int>(c), layout.widths[c]);
    for (size_t r = 0; r < layout.fields.size(); ++r)
      for (size_t c = 0; c < layout.fields[r].size(); ++c)
        templates.SetCellField(static_cast<int>(c), static_cast<int>(r), layout.fields[r][c]);
    ASSERT_GE(templates.AddNew(), 0);
  }

  // The page in a plain dialog, initialised as a sheet shows it.
  CABLayoutPage* Open(const std::string& templateName, bool callLogOnly = false) {
    CloseHost();
    host_ = new wxDialog(nullptr, wxID_ANY, "Host", wxDefaultPosition, wxSize(900, 500));
    page_ = new CABLayoutPage(host_);
    // The document, options, name and mode are set before InitDialog, because that is where the
    // page loads its template.
    page_->SetDocument(&document_);
    page_->SetOptions(&options_);
    page_->SetTemplateName(templateName);
    page_->SetCallLogOnly(callLogOnly);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page_, 1, wxEXPAND);
    host_->SetSizer(sizer);
    host_->Show();
    page_->InitDialog();
    host_->Layout();
    // EXPECT and not ASSERT, since a function that returns a value cannot use the fatal form.
    EXPECT_TRUE(PumpUntilLaidOut(*page_));
    return page_;
  }
  // Destroy only queues a top-level window for deletion, so events are pumped afterwards to let it
  // happen. The page goes with its parent. With the pointers cleared, a second call does no harm.
  void CloseHost() {
    if (host_) host_->Destroy();
    host_ = nullptr;
    page_ = nullptr;
    Pump(10);
  }

  // ProcessEvent runs the handler before it returns, so the effect can be checked at once and a
  // message box opens inside this call.
  void Click(int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(page_->FindWindow(id));
    page_->GetEventHandler()->ProcessEvent(click);
  }
  void Key(int code) {
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = code;
    key.SetEventObject(Grid());
    Grid()->GetEventHandler()->ProcessEvent(key);
  }
  static void Mouse(wxWindow* window, wxEventType type, int x, int y) {
    wxMouseEvent mouse(type);
    mouse.m_x = x;
    mouse.m_y = y;
    // The button counts as held for a press and for motion, which makes a move after a press a
    // drag.
    mouse.m_leftDown = type != wxEVT_LEFT_UP;
    mouse.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(mouse);
  }
  CFieldGrid* Grid() const { return page_->GetGrid(); }
  CABGridColumns& Columns() const { return Grid()->GetHeader()->Columns(); }
  // The point holds column then row, whereas GetCellRect and GetCellText take the row first.
  wxPoint Current() const { return {Grid()->GetCurrentColumn(), Grid()->GetCurrentRow()}; }
  int Field(int column, int row) const {
    int32_t field = 0;
    page_->Template().GetCellField(column, row, field);
    return field;
  }
  // The saved template of that name, as loaded afresh.
  static TemplateFields Saved(const std::string& name) {
    // The name must be in the store, as FindTemplate gives -1 for an unknown one.
    CABAddrRecTemp templates;
    templates.LoadAt(CABTemplateCatalog::FindTemplate(name));
    return templates.GetFields();
  }

  // Declared before document_, which is constructed from it; members are initialised in this
  // order.
  ProgramOptions options_;
  CKelvorDocData document_{options_};
  wxDialog* host_ = nullptr;
  CABLayoutPage* page_ = nullptr;
};

TEST_F(LayoutPage, ArrowsAndClicksNeverMakeALockedColumnCurrent) {
  // The year column field in row 0 locks the whole of column 1, although its second row is empty.
  Store({"Tracker", {2.0f, 0.5f, 1.0f}, {{kFieldName, kFieldYearColumn, kFieldEmail}, {-1, -1, -1}}});
  Open("Tracker");
  ASSERT_EQ(Grid()->GetColumnCount(), 3);
  EXPECT_TRUE(Grid()->IsColumnLocked(1));
  EXPECT_FALSE(Grid()->IsColumnLocked(0));

  Key(WXK_RIGHT);  // towards the locked column: the cell stays
  EXPECT_EQ(Current(), wxPoint(0, 0));
  Key(WXK_UP);     // at the edge
  EXPECT_EQ(Current(), wxPoint(0, 0));
  Key(WXK_DOWN);
  EXPECT_EQ(Current(), wxPoint(0, 1));

  const wxRect locked = Grid()->GetCellRect(0, 1);
  // The click is in row 0 while the current cell is in row 1, so an unchanged point shows that
  // neither part of the click was taken.
  Mouse(Grid(), wxEVT_LEFT_DOWN, locked.x + 2, locked.y + 2);
  EXPECT_EQ(Current(), wxPoint(0, 1));
  const wxRect last = Grid()->GetCellRect(0, 2);
  Mouse(Grid(), wxEVT_LEFT_DOWN, last.x + 2, last.y + 2);
  EXPECT_EQ(Current(), wxPoint(2, 0));
  Key(WXK_RIGHT);  // the last column
  EXPECT_EQ(Current(), wxPoint(2, 0));
  // Left of column 2 is the locked column; the arrow does not jump over it to column 0.
  Key(WXK_LEFT);
  EXPECT_EQ(Current(), wxPoint(2, 0));
}

TEST_F(LayoutPage, MovingRightPastTheVisibleColumnsScrollsTheHeaderWithTheGrid) {
  Layout wide{"Wide", std::vector<float>(8, 2.0f), {std::vector<int>(8, kFieldEmail)}};
  Store(wide);
  Open("Wide");
  // Eight columns of 2 inches should be wider than the 900 pixel host. If they all fitted, nothing
  // would scroll and the checks below would mean nothing.
  ASSERT_LT(Grid()->GetClientSize().x, Columns().GetTotalWidth());
  for (int column = 0; column < 7; ++column) Key(WXK_RIGHT);
  EXPECT_EQ(Current(), wxPoint(7, 0));
  EXPECT_GT(Grid()->GetScrollOffset(), 0);
  // Header and grid keep separate offsets, which must agree or the labels would stand over the
  // wrong cells.
  EXPECT_EQ(Columns().GetScrollOffset(), Grid()->GetScrollOffset());
  const wxRect cell = Grid()->GetCellRect(0, 7);
  EXPECT_LE(cell.GetRight(), Grid()->GetClientSize().x);
  // A click finds the cell where it is drawn.
  Mouse(Grid(), wxEVT_LEFT_DOWN, cell.x + 2, cell.y + 2);
  EXPECT_EQ(Current(), wxPoint(7, 0));
  Key(WXK_LEFT);
  EXPECT_EQ(Current(), wxPoint(6, 0));
}

TEST_F(LayoutPage, ADraggedDividerStopsTwentyPixelsFromEitherNeighbour) {
  Store({"Three", {1.0f, 1.0f, 1.0f}, {{kFieldName, kFieldEmail, kFieldCountry}}});
  Open("Three");
  CGridHeader* header = Grid()->GetHeader();
  const int first = Columns().GetRightEdge(0);
  const int second = Columns().GetRightEdge(1);

  // A press on a column's right edge takes hold of its divider; a press inside the label opens the
  // width dialog instead.
  Mouse(header, wxEVT_LEFT_DOWN, first, 5);
  ASSERT_EQ(header->GetDragColumn(), 0);
  // Column 0 starts at pixel 0, so a drag to 3 is held at 20.
  Mouse(header, wxEVT_MOTION, 3, 5);
  Mouse(header, wxEVT_LEFT_UP, 3, 5);
  EXPECT_EQ(header->GetDragColumn(), -1);
  EXPECT_EQ(Columns().GetRightEdge(0), 20);

  // The divider now stands at 20 and has to be gripped there. Dragged 50 pixels past the second
  // divider, it stops 20 short of it, and the second does not move.
  Mouse(header, wxEVT_LEFT_DOWN, 20, 5);
  Mouse(header, wxEVT_MOTION, second + 50, 5);
  Mouse(header, wxEVT_LEFT_UP, second + 50, 5);
  EXPECT_EQ(Columns().GetRightEdge(0), second - 20);
  EXPECT_EQ(Columns().GetRightEdge(1), second);
}

TEST_F(LayoutPage, TypedWidthsInInchesAndMillimetresMoveTheLaterDividers) {
  Store({"Two", {1.5f, 1.0f}, {{kFieldName, kFieldEmail}}});
  Open("Two");
  // Kept in pixels to show that the later column is moved along and not resized.
  const int secondWidth = Columns().GetWidth(1);
  double opened = 0;
  const wxRect label(Columns().GetLeftEdge(0), 0, Columns().GetWidth(0), CGridHeader::kHeight);
  wxTEST_DIALOG(Mouse(Grid()->GetHeader(), wxEVT_LEFT_DOWN, label.x + 30, 5), TypeColumnWidth("2.5", &opened));
  EXPECT_DOUBLE_EQ(opened, 1.5);
  EXPECT_FLOAT_EQ(Grid()->GetColumnWidthInches(0), 2.5f);
  EXPECT_EQ(Columns().GetWidth(1), secondWidth);

  // The page holds a pointer to these options, so the change of unit takes effect without
  // reopening it.
  options_.metricDisplay = true;
  Grid()->SetColumnWidthInches(0, 1.5f);
  wxTEST_DIALOG(Mouse(Grid()->GetHeader(), wxEVT_LEFT_DOWN, label.x + 30, 5), TypeColumnWidth("38", &opened));
  // 1.5 inches are 38.1 mm, which the dialog shows as 38.
  EXPECT_DOUBLE_EQ(opened, 38);
  // 38 mm are 1.496 inches, cut to 149 hundredths. Whole pixels cannot hold every hundredth, so
  // the expected value makes the same trip to pixels and back.
  EXPECT_EQ(Grid()->Units().PixelsToHundredths(Columns().GetWidth(0)),
            Grid()->Units().PixelsToHundredths(Grid()->Units().HundredthsToPixels(149)));
  EXPECT_EQ(Columns().GetWidth(1), secondWidth);
}

TEST_F(LayoutPage, TheColumnWidthDialogTakesOnlyWidthsWithinItsBounds) {
  struct Case {
    const char* typed;
    // 11.0 is the upper bound in inches and the lower bound in millimetres, so it is taken in both
    // units. 279.4 mm equal 11 inches.
    bool metric, taken;
  } cases[] = {{"0.5", false, true}, {"11.0", false, true}, {"0.49", false, false}, {"wide", false, false},
               {"11.0", true, true}, {"279.4", true, true}, {"279.5", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    CDlgColumnWidth dialog(nullptr, c.metric);
    ShownMessage shown;
    if (c.taken) {
      EXPECT_TRUE(dialog.Accept(c.typed));
      EXPECT_DOUBLE_EQ(dialog.GetWidth(), std::stod(c.typed));
    } else {
      // Starts as true, so that only a refusal returned by Accept can make it false.
      bool taken = true;
      wxTEST_DIALOG(taken = dialog.Accept(c.typed), ExpectMessageBox(shown));
      EXPECT_FALSE(taken);
      EXPECT_EQ(shown.message, c.metric ? "Enter a number between 11.0 and 279.4 mm"
                                        : "Enter a number between 0.5 and 11.0 Inches");
    }
  }
}

TEST_F(LayoutPage, InsertedLinesAndColumnsSaveAndReopenAsTheyWereEdited) {
  Store({"Edited", {2.0f, 1.0f}, {{kFieldName, kFieldEmail}, {kFieldCountry, -1}}});
  Open("Edited");
  Click(kIdInsertLine);  // an empty row below row 0
  EXPECT_EQ(Current(), wxPoint(0, 1));
  Click(kIdInsertColumn);  // an empty column right of column 0
  EXPECT_EQ(Current(), wxPoint(1, 1));
  auto* list = static_cast<wxListBox*>(page_->FindWindow(kIdFieldList));
  ASSERT_NE(list->FindString("Primary Address - Country"), wxNOT_FOUND);
  list->SetSelection(list->FindString("Primary Address - Country"));
  // The insert and bold buttons both act on the current cell, here column 1 of row 1.
  Click(kIdInsertField);
  Click(kIdBoldField);
  EXPECT_EQ(Grid()->GetRowCount(), 3);
  EXPECT_EQ(Grid()->GetColumnCount(), 3);
  // Copied before saving, so the stored record is compared with what was on the page.
  const TemplateFields edited = page_->Template().GetFields();
  ASSERT_TRUE(page_->SaveTemplate());

  // Each round reopens the template and saves it unedited, so a width that drifted in the
  // conversion to pixels and back would show in the next round.
  for (int again = 0; again < 3; ++again) {
    const TemplateFields saved = Saved("Edited");
    EXPECT_EQ(saved.cells, edited.cells);
    EXPECT_EQ(saved.rows, 3);
    EXPECT_EQ(saved.columns, 3);
    // Cells are indexed by row, then column. The new column pushed the e-mail field from column 1
    // to 2, and the new line pushed the country field from row 1 to 2.
    EXPECT_EQ(saved.cells[0][2].fieldId, kFieldEmail);
    EXPECT_EQ(saved.cells[1][1].fieldId, kFieldCountry);
    EXPECT_EQ(saved.cells[1][1].bold, 1);
    EXPECT_EQ(saved.cells[2][0].fieldId, kFieldCountry);
    // Widths stay with their places; the new one is the default width.
    EXPECT_FLOAT_EQ(saved.widths[0], 2.0f);
    EXPECT_FLOAT_EQ(saved.widths[1], 1.0f);
    EXPECT_FLOAT_EQ(saved.widths[2], 1.5f);
    Open("Edited");
    ASSERT_TRUE(page_->SaveTemplate());
  }
}

TEST_F(LayoutPage, InsertAndRemoveColumnMoveLockFlagsAndKeepWidthsInPlace) {
  Store({"Tracker", {2.0f, 1.0f, 1.5f}, {{kFieldName, kFieldYearColumn, kFieldEmail}}});
  Open("Tracker");
  // The new column goes in right of column 0, so the year column and its lock move from 1 to 2.
  Click(kIdInsertColumn);
  EXPECT_FALSE(Grid()->IsColumnLocked(1));
  EXPECT_TRUE(Grid()->IsColumnLocked(2));
  EXPECT_EQ(Field(1, 0), kEmptyCellField);
  EXPECT_EQ(Field(2, 0), kFieldYearColumn);

  // The insertion was not saved, so reopening brings back the three stored columns.
  Open("Tracker");
  Click(kIdRemoveColumn);  // column 0 goes; the cells move left, the widths stay
  ASSERT_EQ(Grid()->GetColumnCount(), 2);
  EXPECT_TRUE(Grid()->IsColumnLocked(0));
  EXPECT_EQ(Field(0, 0), kFieldYearColumn);
  EXPECT_FLOAT_EQ(Grid()->GetColumnWidthInches(0), 2.0f);
  // Of the widths 2.0, 1.0 and 1.5 the last is dropped, whichever column was removed.
  EXPECT_FLOAT_EQ(Grid()->GetColumnWidthInches(1), 1.0f);
}

TEST_F(LayoutPage, LimitsAndMissingChoicesAreRefusedWithTheirMessages) {
  Layout wide{"Wide", std::vector<float>(15, 0.5f), {std::vector<int>(15, -1)}};
  Store(wide);
  Open("Wide");
  ShownMessage shown;
  wxTEST_DIALOG(Click(kIdInsertColumn), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Unable to create column:  only 15 columns can be added.");
  EXPECT_EQ(Grid()->GetColumnCount(), 15);
  // Nothing is selected in the field list yet, so there is no field to insert.
  wxTEST_DIALOG(Click(kIdInsertField), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message,
            "Please make a selection from the Field Name listbox before inserting into the Address Record Template.");

  // With 34 rows, one more line reaches the limit of 35 and the next is refused, leaving grid and
  // template unchanged.
  Layout tall{"Tall", {1.0f}, std::vector<std::vector<int>>(34, std::vector<int>{-1})};
  Store(tall);
  Open("Tall");
  Click(kIdInsertLine);
  EXPECT_EQ(Grid()->GetRowCount(), 35);
  wxTEST_DIALOG(Click(kIdInsertLine), ExpectMessageBox(shown));
  EXPECT_EQ(Grid()->GetRowCount(), 35);
  EXPECT_EQ(page_->Template().GetRowCount(), 35);
}

TEST_F(LayoutPage, SaveTemplateAsAddsARecordWithItsDefaultCopy) {
  Store({"Source", {2.0f}, {{kFieldName}, {kFieldEmail}}});
  // A page the user never opened.
  wxDialog sheet(nullptr, wxID_ANY, "Sheet");
  // The sheet owns the page and deletes it. Without InitDialog there is no edited grid, so the
  // copy is made from the stored "Source".
  const int added = (new CABLayoutPage(&sheet))->SaveTemplateAs("Source", "REP0000007");
  ASSERT_EQ(added, 1);
  CABAddrRecTemp templates;
  ASSERT_EQ(templates.GetCount(), 2);
  EXPECT_EQ(templates.LoadAt(0), "Source");
  EXPECT_EQ(templates.LoadAt(1), "REP0000007");
  const TemplateFields copy = templates.GetFields();
  EXPECT_EQ(copy.cells, Saved("Source").cells);
  EXPECT_EQ(templates.GetSavedCopyFlag(), 1);
  ASSERT_FALSE(templates.GetDefaultKey().empty());
  // The list holds exactly one key, so only the record added by SaveTemplateAs has a default copy.
  EXPECT_EQ(ListKeys("DARDefault"), std::vector<std::string>{templates.GetDefaultKey()});
  // Get loads the default copy into the same object, replacing the fields of the record; they were
  // kept in copy for this comparison.
  ASSERT_TRUE(templates.Get(templates.GetDefaultKey()));
  EXPECT_EQ(templates.GetFields().cells, copy.cells);

  // From a shown page the edited grid is what is stored.
  Open("Source");
  Click(kIdInsertColumn);
  EXPECT_EQ(page_->SaveTemplateAs("Source", "REP0000008"), 2);
  EXPECT_EQ(Saved("REP0000008").columns, 2);
  // The inserted column went only into the new record; the source keeps its single column.
  EXPECT_EQ(Saved("Source").columns, 1);
}

TEST_F(LayoutPage, APageWithoutATemplateNameSavesANewRecord) {
  Store({"First", {1.0f}, {{kFieldName}}});
  Open("");
  EXPECT_EQ(page_->GetTemplateName(), "Address Record Template");
  // The page has no position until its first save, which appends the record after "First" at
  // position 1.
  EXPECT_EQ(page_->GetPosition(), -1);
  ASSERT_TRUE(page_->SaveTemplate());
  EXPECT_EQ(page_->GetPosition(), 1);
  EXPECT_EQ(Saved("First").cells[0][0].fieldId, kFieldName);
  EXPECT_EQ(Saved("Address Record Template").columns, 1);
  // Saved again, it stays where it is.
  ASSERT_TRUE(page_->SaveTemplate());
  EXPECT_EQ(CABAddrRecTemp().GetCount(), 2);
}

TEST_F(LayoutPage, AnUnknownTemplateEndsThePageWithCancel) {
  ShownMessage shown;
  // The message appears while Open is still running, so the whole call is wrapped.
  wxTEST_DIALOG(Open("Nowhere"), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Invalid Import Data");
  EXPECT_EQ(host_->GetReturnCode(), wxID_CANCEL);
  EXPECT_FALSE(page_->IsShown());
}

TEST_F(LayoutPage, ACallLogPageOffersTheSevenCallLogFields) {
  Store({"Calls", {1.0f}, {{kFieldCallName}}});
  Open("Calls", true);
  auto* list = static_cast<wxListBox*>(page_->FindWindow(kIdFieldList));
  ASSERT_EQ(list->GetCount(), 7u);
  EXPECT_EQ(list->GetString(0), "Date (Call Log)");
  // A double click inserts the field as the insert button does.
  list->SetSelection(list->FindString("Topic (Call Log)"));
  wxCommandEvent doubleClick(wxEVT_LISTBOX_DCLICK, kIdFieldList);
  doubleClick.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(doubleClick);
  EXPECT_EQ(Field(0, 0), kFieldCallTopic);

  Open("Calls");
  // The list has to be looked up again, because the second Open destroyed the first page with its
  // controls.
  list = static_cast<wxListBox*>(page_->FindWindow(kIdFieldList));
  EXPECT_EQ(list->GetCount(), 100u);
  // The year column field can be in a template but is not offered for insertion.
  EXPECT_EQ(list->FindString("Year Col."), wxNOT_FOUND);
}

TEST_F(LayoutPage, CellsShowCaptionsAndTextsAsTheyArePrinted) {
  Store({"Texts", {3.0f}, {{kFieldFirstName}, {-1}}});
  Open("Texts");
  page_->Template().SetCell(0, 0, {kFieldFirstName, "Dear ", 1, ",", 1, 0});
  // Without a field the cell shows nothing, even though it has texts of its own.
  page_->Template().SetCell(0, 1, {kEmptyCellField, "hidden", 0, "also", 0, 0});
  wxClientDC dc(Grid());
  std::string text;
  Grid()->GetCellText(text, 0, 0, dc);
  EXPECT_EQ(text, "Dear <Name - First>,");
  Grid()->GetCellText(text, 1, 0, dc);
  EXPECT_EQ(text, "");
  CSimpleGrid& plain = *Grid();
  // The qualified call bypasses the override in CFieldGrid. The base text is made from the row and
  // column numbers alone, so the cell need not exist in this grid of two rows and one column.
  plain.CSimpleGrid::GetCellText(text, 2, 1, dc);
  EXPECT_EQ(text, "Entry: 2, 1");
}

}  // namespace
