// The Call Log dialog: its rows, the note box that follows the selection,
// new, edit and delete, the preselected caller, Find in call-log mode and
// Find Previous and Next.

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "browser/find/DlgFind.h"
#include "comms/phoneui/CallLogColumnList.h"
#include "comms/phoneui/DlgCallLog.h"
#include "core/store/ABProgramSettings.h"
#include "tests/comms/phone/CallLogFixture.h"
#include "tests/support/AnswerPrompt.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/gui/DriveDialog.h"

namespace {

// Runs the Call Log dialog over a real call list and checks both what the dialog shows and what it
// leaves in the list. SetUp stores three calls in date order, so rows 0, 1 and 2 are Able, Baker
// and Cole. Run shows the dialog modally on that same list and hands it to the test's drive
// function, which works the controls and ends with Close or Escape. What the dialog stored is read
// from the list after Run has returned. The call that New Call or Edit Call receives is set
// beforehand in windows_.answer, and windows_.requests keeps what was asked for.
class DlgCallLogTest : public CallLogFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    ASSERT_TRUE(list_.Open(Path()));
    for (const char* name : {"Able", "Baker", "Cole"}) {
      // The counter is raised before use, giving 1/1/26, 1/2/26 and 1/3/26; a call that a test
      // adds with a later date therefore lands on row 3.
      Add(list_, Call(name, std::string("1/") + std::to_string(++day_) + "/26", "9:00"));
    }
    // Only Baker has notes, so this text in the note box tells Baker's call from the other two.
    ASSERT_TRUE(list_.SetNotesAt(1, "Baker's notes"));
  }

  // Runs the dialog; drive works it while it is up.
  int Run(const std::function<void(CDlgCallLog&)>& drive, const std::string& first = "",
          const std::string& last = "") {
    CDlgCallLog dialog(nullptr, list_, options_);
    // Set before ShowModal, so the first selection can depend on it; with both names empty the
    // dialog starts on row 0.
    dialog.SetCaller(first, last);
    int result = 0;
    wxTEST_DIALOG(result = dialog.ShowModal(), DriveDialog<CDlgCallLog>(drive));
    return result;
  }
  static int Selected(CDlgCallLog& d) { return d.GetList().GetSelection(); }
  static wxTextCtrl& Note(CDlgCallLog& d) { return *static_cast<wxTextCtrl*>(d.FindWindow(CDlgCallLog::kIdNote)); }
  static void Type(CDlgCallLog& d, const char* text) {
    Note(d).SetValue(text);
    // SetValue leaves a text control unmodified, so the mark that real typing would set is added
    // by hand.
    Note(d).MarkDirty();
  }
  static bool Enabled(CDlgCallLog& d, int id) { return d.FindWindow(id)->IsEnabled(); }
  static void Escape(CDlgCallLog& d) {
    // Sent straight to the dialog as a char hook event, so it needs no keyboard focus.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    d.ProcessWindowEvent(escape);
  }

  // windows_ belongs to the base fixture and so exists before the list that takes it.
  CPhoneCallList list_{windows_};
  ProgramOptions options_;
  int day_ = 0;
};

TEST_F(DlgCallLogTest, RowsShowTheCallsInSixColumns) {
  // The date follows those of the three calls from SetUp, which puts this call on row 3.
  Add(list_, Call(std::string(80, 'N'), "1/9/26", "10:30", "555-0100 x12"));
  Run([this](CDlgCallLog& d) {
    CCallLogColumnList& rows = d.GetList();
    ASSERT_EQ(rows.GetCount(), 4);
    EXPECT_EQ(Selected(d), 0);
    EXPECT_EQ(rows.CellText(3, 0), "1/9/26");
    EXPECT_EQ(rows.CellText(3, 1), "10:30");
    // The name was given 80 characters and the cell holds 79 of them.
    EXPECT_EQ(rows.CellText(3, 2), std::string(79, 'N'));
    EXPECT_EQ(rows.CellText(3, 3), "555-0100 x12");
    EXPECT_EQ(rows.CellText(3, 5), "00:01:00");
    // The six columns are 0 to 5; an index past them gives an empty text.
    EXPECT_EQ(rows.CellText(3, 6), "");
    EXPECT_FALSE(CCallLogColumnList::IsRightAligned(2));
    EXPECT_TRUE(CCallLogColumnList::IsRightAligned(3));
    EXPECT_EQ(rows.GetColumnWidth(2), 150);
    // A row carries its call's record id, which ties it to the call whatever its position.
    EXPECT_EQ(rows.GetItemData(3), list_.GetAt(3)->GetRecordId());
    Press(d, CDlgCallLog::kIdClose);
  });
}

// A date, time, number or duration shows whole, however the user writes
// dates; a topic too long for its column ends in an ellipsis; the list is
// wide enough for its columns.
TEST_F(DlgCallLogTest, ColumnsShowTheirValuesWholeAndCutTopicsVisibly) {
  SetDatePicture("MM/dd/yyyy");
  // Wide values for the columns that may not be shortened: a two-digit month and day, seconds with
  // PM, and a number with country code and extension.
  CallLogRow call = Call("Dana", "12/16/2026", "10:30:45 PM", "+44 (0)20 7946 0958 x1234");
  call.topic = "Renewal of the long-standing service agreement and its schedules";
  call.duration = "100:00:00";
  Add(list_, call);
  Run([](CDlgCallLog& d) {
    CCallLogColumnList& rows = d.GetList();
    wxClientDC dc(&rows);
    // Measured in the list's own font, or the widths compared below would not be those of its
    // cells.
    dc.SetFont(rows.GetFont());
    for (int row = 0; row < rows.GetCount(); ++row)
      for (int column = 0; column < CCallLogColumnList::kColumnCount; ++column) {
        const wxString shown = rows.ShownText(dc, row, column);
        // A cell has a margin on both sides, so the text has the column width less two margins.
        EXPECT_LE(dc.GetTextExtent(shown).x + 2 * CCallLogColumnList::kCellMargin, rows.GetColumnWidth(column))
            << "row " << row << ", column " << column << ": " << shown;
        // Free text may be shortened to fit; the other columns must show the stored text
        // unchanged.
        if (!CCallLogColumnList::IsFreeText(column)) {
          EXPECT_EQ(shown.utf8_string(), rows.CellText(row, column));
        }
      }
    // Column 4 is the topic. The ellipsis may be the single character or three dots.
    EXPECT_TRUE(rows.ShownText(dc, 3, 4).EndsWith(wxString::FromUTF8("\u2026")) ||
                rows.ShownText(dc, 3, 4).EndsWith("..."));
    // The name column keeps its set width even with the longer values in the other columns.
    EXPECT_EQ(rows.GetColumnWidth(2), CDlgCallLog::kColumnWidths[2]);
    EXPECT_LE(rows.GetTotalColumnWidth(), rows.GetClientSize().x);
    Press(d, CDlgCallLog::kIdClose);
  });
}

// No book is open in a main window: Print is off.
TEST_F(DlgCallLogTest, PrintIsOffWithoutAnAddressView) {
  Run([](CDlgCallLog& d) {
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdPrint));
    EXPECT_TRUE(Enabled(d, CDlgCallLog::kIdEditCall));
    // No search has been made yet, so there is nothing to go on from.
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdFindNext));
    Press(d, CDlgCallLog::kIdClose);
  });
}

TEST_F(DlgCallLogTest, TheNoteBoxFollowsTheSelectionAndCloseStoresIt) {
  EXPECT_EQ(Run([](CDlgCallLog& d) {
              EXPECT_EQ(Note(d).GetValue(), "");
              d.SelectRow(1);
              EXPECT_EQ(Note(d).GetValue(), "Baker's notes");
              Type(d, "Baker again");
              d.SelectRow(2);  // stored into Baker's call
              Type(d, "Cole's notes");
              // The selection has not moved since Cole's notes were typed, so Close itself has to
              // store them.
              Press(d, CDlgCallLog::kIdClose);
            }),
            wxID_OK);
  EXPECT_EQ(list_.GetAt(1)->GetNotes(), "Baker again");
  EXPECT_EQ(list_.GetAt(2)->GetNotes(), "Cole's notes");
}

TEST_F(DlgCallLogTest, EscapeDropsTheNotesTyped) {
  EXPECT_EQ(Run([](CDlgCallLog& d) {
              // Row 0 stays selected, so no change of row stores this text before Escape.
              Type(d, "lost");
              Escape(d);
            }),
            wxID_CANCEL);
  EXPECT_EQ(list_.GetAt(0)->GetNotes(), "");
}

// Notes typed for a call stay with it wherever a new call sorts.
TEST_F(DlgCallLogTest, NotesFollowTheirCallPastANewCall) {
  Run([this](CDlgCallLog& d) {
    d.SelectRow(1);
    Type(d, "before the new call");
    windows_.answer = Call("Aaron", "1/1/25", "8:00");  // sorts first
    Press(d, CDlgCallLog::kIdNewCall);
    EXPECT_EQ(Selected(d), 0);
    EXPECT_EQ(d.GetList().GetCount(), 4);
    // The box must show the new call's empty notes, not the text just typed for Baker.
    EXPECT_EQ(Note(d).GetValue(), "");
    Press(d, CDlgCallLog::kIdClose);
  });
  // Baker moved from index 1 to 2. Notes stored by the old row number after the insertion would
  // have gone to Able, now at index 1.
  EXPECT_EQ(list_.GetAt(2)->GetName(), "Baker");
  EXPECT_EQ(list_.GetAt(2)->GetNotes(), "before the new call");
  EXPECT_TRUE(windows_.requests.back().moveDown);
  EXPECT_TRUE(windows_.requests.back().clockRunning);
}

TEST_F(DlgCallLogTest, EditCallMovesTheRowWithItsCall) {
  Run([this](CDlgCallLog& d) {
    // Able's new date falls after 1/2/26 and 1/3/26, so its row goes from 0 to 2 and the selection
    // goes with it.
    windows_.answer = Call("Able", "1/20/26", "9:00");
    Press(d, CDlgCallLog::kIdEditCall);
    EXPECT_EQ(Selected(d), 2);
    EXPECT_EQ(d.GetList().CellText(2, 0), "1/20/26");
    // The duration clock is asked to run for a new call but not for an edit.
    EXPECT_FALSE(windows_.requests.back().clockRunning);
    EXPECT_TRUE(windows_.requests.back().editMode);
    Press(d, CDlgCallLog::kIdClose);
  });
}

// After the last row goes, the new last row is selected with its notes, and
// notes typed there are Close's to store.
TEST_F(DlgCallLogTest, DeletingTheLastRowSelectsTheNewLastRow) {
  Run([](CDlgCallLog& d) {
    d.SelectRow(2);
    Type(d, "dropped with the call");
    ShownMessage shown;
    ANSWER_PROMPT(Press(d, CDlgCallLog::kIdDeleteCall), AnswerPrompt(shown, wxID_YES));
    EXPECT_EQ(shown.message, "Delete the selected phone call?");
    EXPECT_EQ(Selected(d), 1);
    // The box is refilled from Baker's call; the text typed for the deleted call must not carry
    // over.
    EXPECT_EQ(Note(d).GetValue(), "Baker's notes");
    Type(d, "typed after the delete");
    Press(d, CDlgCallLog::kIdClose);
  });
  ASSERT_EQ(list_.GetCount(), 2);
  EXPECT_EQ(list_.GetAt(1)->GetNotes(), "typed after the delete");
}

TEST_F(DlgCallLogTest, NoAnswerKeepsTheCallAndAnEmptyLogDisablesTheButtons) {
  Run([](CDlgCallLog& d) {
    ShownMessage shown;
    ANSWER_PROMPT(Press(d, CDlgCallLog::kIdDeleteCall), AnswerPrompt(shown, wxID_NO));
    EXPECT_EQ(d.GetList().GetCount(), 3);
    // Each delete asks again, and the selection has to land on a remaining row for the next press
    // to work.
    for (int i = 0; i < 3; ++i) ANSWER_PROMPT(Press(d, CDlgCallLog::kIdDeleteCall), AnswerPrompt(shown, wxID_YES));
    EXPECT_EQ(d.GetList().GetCount(), 0);
    for (int id : {CDlgCallLog::kIdEditCall, CDlgCallLog::kIdDeleteCall, CDlgCallLog::kIdFind,
                   CDlgCallLog::kIdFindNext, CDlgCallLog::kIdFindPrevious, CDlgCallLog::kIdPrint, CDlgCallLog::kIdNote})
      EXPECT_FALSE(Enabled(d, id)) << id;
    Press(d, CDlgCallLog::kIdClose);
  });
  EXPECT_EQ(list_.GetCount(), 0);
}

TEST_F(DlgCallLogTest, TheCallersLastCallIsPreselected) {
  Add(list_, Call("Baker", "1/9/26", "9:00"));
  Run(
      [](CDlgCallLog& d) {
        // Baker has rows 1 and 3, and the later one is selected.
        EXPECT_EQ(Selected(d), 3);
        EXPECT_EQ(d.GetSearchText(), " Baker");  // the first name (none), a blank, the last name
        EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdFindPrevious));
        Press(d, CDlgCallLog::kIdClose);
      },
      "", "Baker");
}

// Find in call-log mode shows each found call's date and name; its choice
// is selected, and Find Previous and Next go on from it.
TEST_F(DlgCallLogTest, FindShowsCallsAndFindNextGoesOn) {
  Add(list_, Call("Baker", "1/9/26", "9:00"));
  // The rows are now Able, Baker, Cole, Baker, Baker, so the matches are rows 1, 3 and 4.
  Add(list_, Call("Baker", "1/10/26", "9:00"));
  Run([](CDlgCallLog& d) {
    std::vector<std::string> rows;
    wxTEST_DIALOG(Press(d, CDlgCallLog::kIdFind), DriveDialog<CDlgFind>([&](CDlgFind& find) {
                    find.GetTextBox()->SetValue("baker");
                    // The search is advanced by hand instead of waiting for a timer; six ticks
                    // finish it over these five calls.
                    for (int i = 0; i < 6; ++i) find.Tick();
                    for (unsigned row = 0; row < find.GetResults()->GetCount(); ++row)
                      rows.push_back(find.GetResults()->GetString(row).utf8_string());
                    // The second result is the call of 1/9/26, which is row 3 of the log.
                    find.GetResults()->SetSelection(1);
                    Focus(*find.GetResults());
                    find.ChooseOrSearch();
                  }));
    EXPECT_EQ(rows, (std::vector<std::string>{"1/2/26\tBaker", "1/9/26\tBaker", "1/10/26\tBaker"}));
    EXPECT_EQ(Selected(d), 3);
    EXPECT_EQ(d.GetSearchText(), "baker");
    EXPECT_TRUE(Enabled(d, CDlgCallLog::kIdFindPrevious));
    EXPECT_TRUE(Enabled(d, CDlgCallLog::kIdFindNext));
    Press(d, CDlgCallLog::kIdFindNext);
    EXPECT_EQ(Selected(d), 4);
    // Row 4 holds the last match, so Find Next goes off.
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdFindNext));
    Press(d, CDlgCallLog::kIdFindPrevious);
    EXPECT_EQ(Selected(d), 3);
    Press(d, CDlgCallLog::kIdFindPrevious);
    // Row 2 is Cole's and is passed over. Row 1 holds the first match, so Find Previous goes off.
    EXPECT_EQ(Selected(d), 1);
    EXPECT_FALSE(Enabled(d, CDlgCallLog::kIdFindPrevious));
    Press(d, CDlgCallLog::kIdClose);
  });
}

// On the first row there is nothing before: Find Previous only beeps.
TEST_F(DlgCallLogTest, FindPreviousOnTheFirstRowChangesNothing) {
  Run([](CDlgCallLog& d) {
    EXPECT_EQ(Selected(d), 0);
    // Called directly, with false for backwards, so the test does not depend on the button being
    // enabled.
    d.FindNextCall(false);
    EXPECT_EQ(Selected(d), 0);
    Press(d, CDlgCallLog::kIdClose);
  });
}

}  // namespace
