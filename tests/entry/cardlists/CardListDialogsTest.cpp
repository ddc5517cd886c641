/*
 * Drives the card list dialogs without a user: each test sets up names or choices, builds a dialog
 * on the shared book data, presses its buttons through the fixture's helpers and reads back the
 * result. Names are changed in the open database's table in memory, which the dialogs see at once.
 * What reached the disk is checked by opening the book file a second time. Expected message boxes
 * and nested dialogs are answered by wxTEST_DIALOG hooks wrapped around the press that raises
 * them.
 */
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/record/CommandIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/cardlists/CardListDialog.h"
#include "entry/cardlists/DlgChangeCardLists.h"
#include "entry/cardlists/DlgClearCardList.h"
#include "entry/cardlists/DlgMarkColumns.h"
#include "entry/cardlists/DlgMarkSentReceived.h"
#include "entry/cardlists/DlgShowCardList.h"
#include "resources/StringIds.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

namespace {

// A new book with its card lists named "Card List #1" to "Card List #10",
// seen through the book's data services.
class CardListDialogsTest : public testing::Test {
 protected:
  // The order matters: the session comes before the file, and the file before its card list table
  // is filled and written. Writing the default names here gives later reads of the file a known
  // starting point.
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(home_.Path("Cards.AB2")));
    theUtility.DefaultCardListNames(db_.GetCardListTable());
    ASSERT_TRUE(db_.WriteCardLists());
    data_.SetDatabase(&db_);
  }
  void TearDown() override { db_.CloseFile(); }

  // Changes the name in memory only; a test that needs it on disk calls WriteCardLists itself.
  // Lists count from 0, so list 4 is the one first named "Card List #5".
  void Name(int list, const char* name) {
    StoreFieldText(db_.GetCardListTable()->lists[list].name, sizeof(CardListEntry::name), name);
  }
  // Reads the name through a second database on the same file, so it sees what was written and not
  // the table in memory.
  std::string Stored(int list) {
    CABAddressDatabase reader;
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a string.
    EXPECT_TRUE(reader.StartSession(true));
    EXPECT_TRUE(reader.OpenFile(home_.Path("Cards.AB2"), ""));
    // Copied into a string before the reader closes its file.
    std::string name = reader.GetCardListTable()->lists[list].name;
    reader.CloseFile();
    return name;
  }
  static std::string Label(wxWindow& dialog, int id) { return dialog.FindWindow(id)->GetLabel().utf8_string(); }
  static wxChoice* Choice(wxWindow& dialog, int list) {
    // The choices have consecutive window ids, so the list number is the offset from the first.
    return static_cast<wxChoice*>(dialog.FindWindow(CDlgChangeCardLists::kFirstList + list));
  }
  static void Pick(wxWindow& dialog, int list, const char* name) {
    wxChoice* choice = Choice(dialog, list);
    // A name that is not offered gives wxNOT_FOUND, which clears the selection instead of leaving
    // the old one.
    choice->SetSelection(choice->FindString(name));
  }
  // Shows the dialog as the user would see it, presses the button and tells
  // whether the dialog closed.
  static bool Press(wxDialog& dialog, int button) {
    // Without Show the dialog would be hidden from the start, and each press would look as if it
    // had closed it.
    dialog.Show();
    wxCommandEvent event(wxEVT_BUTTON, button);
    event.SetEventObject(dialog.FindWindow(button));
    // The event is handled before this returns, so a message box it raises appears inside the call
    // and a wxTEST_DIALOG around Press can answer it.
    dialog.ProcessWindowEvent(event);
    return !dialog.IsShown();
  }
  static void Check(wxWindow& dialog, int list) {
    // SetValue sends no event, so the dialog learns of the new choice only from the state of its
    // buttons.
    static_cast<wxRadioButton*>(dialog.FindWindow(CardListDialog::kListRadioIds[list]))->SetValue(true);
  }

  // Members are destroyed in reverse order: the data services go before the database they point
  // to, and the temporary folder goes last. The options must also come before data_, which is
  // built from them.
  TempHome home_;
  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData data_{options_};
};

// ---- Show Card List ----------------------------------------------------------------------

TEST_F(CardListDialogsTest, ShowCardListCaptionsTheListsAndChoosesTheCurrentOne) {
  Name(4, "Birthday");
  Name(6, "");
  data_.SetCardList(4);
  CDlgShowCardList dialog(nullptr, data_);
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[0]), "Card List #1");
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[4]), "Birthday");
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[6]), "LIST 7");  // no name: the template's caption
  EXPECT_EQ(dialog.GetChoice(), 4);
  // Choosing list 9 replaces the current list 4 only in the dialog's own answer, read after OK.
  Check(dialog, 9);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  EXPECT_EQ(dialog.GetChoice(), 9);
}

TEST_F(CardListDialogsTest, NoCurrentListChoosesTheFirst) {
  // No SetCardList call comes first, so the dialog has no current list to start from.
  CDlgShowCardList dialog(nullptr, data_);
  EXPECT_EQ(dialog.GetChoice(), 0);
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CardListDialog::kListRadioIds[0]))->GetValue());
}

// A name an older book kept for list 2 stops OK until Define Lists gives
// list 2 a name of its own; a later list may keep such a name.
TEST_F(CardListDialogsTest, AnOlderNameAmongTheFirstThreeListsMustBeRenamedFirst) {
  Name(1, "Neighbours");
  CDlgShowCardList dialog(nullptr, data_);
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[1]), "Neighbours");
  // List 5 is chosen to show that the refusal does not depend on the chosen list: OK still fails
  // because of list 1.
  Check(dialog, 5);
  ShownMessage shown;
  bool closed = true;
  wxTEST_DIALOG(closed = Press(dialog, wxID_OK), ExpectMessageBox(shown));
  EXPECT_FALSE(closed);
  EXPECT_EQ(shown.message.utf8_string(), CDlgShowCardList::kInvalidNameMessage);
  // The refusal also moves the choice from list 5 to list 1, the one that needs a new name.
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CardListDialog::kListRadioIds[1]))->GetValue());

  // Define Lists opens with list 2 unselected: OK there asks for a name.
  class RenameSecond : public wxExpectModalBase<CDlgChangeCardLists, RenameSecond> {
   protected:
    int OnInvoked(CDlgChangeCardLists* lists) const override {
      // "Neighbours" is not among the offered names, so the choice has nothing to select.
      EXPECT_EQ(Choice(*lists, 1)->GetSelection(), wxNOT_FOUND);
      ShownMessage empty;
      bool done = true;
      wxTEST_DIALOG(done = Press(*lists, wxID_OK), ExpectMessageBox(empty));
      EXPECT_FALSE(done);
      EXPECT_EQ(empty.message.utf8_string(), "All card list names must be completed,  please enter valid names.");
      // The refused OK left the dialog open, so the same dialog can be completed and pressed
      // again.
      Pick(*lists, 1, "Party");
      EXPECT_TRUE(Press(*lists, wxID_OK));
      return wxID_OK;
    }
  };
  // Define Lists runs inside this press. By the time it returns the new name is stored, and the
  // next line finds the caption already updated.
  wxTEST_DIALOG(Press(dialog, CDlgShowCardList::kIdDefineLists), RenameSecond());
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[1]), "Party");
  // The refused OK had moved the choice to list 1, so list 5 is chosen again.
  Check(dialog, 5);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  EXPECT_EQ(dialog.GetChoice(), 5);
}

TEST_F(CardListDialogsTest, LaterListsMayKeepAnOlderName) {
  // The same name as in the test before, but on list 7, beyond the first three: OK closes with no
  // message.
  Name(7, "Neighbours");
  CDlgShowCardList dialog(nullptr, data_);
  EXPECT_TRUE(Press(dialog, wxID_OK));
}

TEST_F(CardListDialogsTest, KnownNamesAreTheOfferedOnesLetterCaseCounting) {
  // The empty name counts as known, so an unnamed list does not stop OK. Case matters: "Birthday"
  // is known and "birthday" is not. Of the numbered defaults, "Card List #2" is known but "Card
  // List #4" is not.
  for (const char* name : {"Card List #2", "Birthday", "Boss's Day", "Yom Kippur", "Day", ""})
    EXPECT_TRUE(CDlgShowCardList::IsKnownName(name)) << name;
  for (const char* name : {"birthday", "Card List #4", "Neighbours"}) EXPECT_FALSE(CDlgShowCardList::IsKnownName(name)) << name;
}

// ---- Change Card Lists -----------------------------------------------------------------------

TEST_F(CardListDialogsTest, ChangeCardListsOffersEachListItsDefaultAndTheOccasions) {
  Name(2, "christmas");
  CDlgChangeCardLists dialog(nullptr, data_);
  wxChoice* fifth = Choice(dialog, 4);
  // The list's own default name comes first, followed by 30 occasions at positions 1 to 30.
  ASSERT_EQ(fifth->GetCount(), 31u);
  EXPECT_EQ(fifth->GetString(0).utf8_string(), "Card List #5");
  EXPECT_EQ(fifth->GetString(1).utf8_string(), "Anniversary");
  EXPECT_EQ(fifth->GetString(30).utf8_string(), "Yom Kippur");
  EXPECT_EQ(fifth->GetStringSelection().utf8_string(), "Card List #5");
  // The stored name picks the item it begins, letter case ignored.
  EXPECT_EQ(Choice(dialog, 2)->GetStringSelection().utf8_string(), "Christmas");
}

TEST_F(CardListDialogsTest, RenamingWritesTheChangedNamesAndFlagsThem) {
  CDlgChangeCardLists dialog(nullptr, data_);
  // Only list 4 is renamed, so its flag is set, while list 0 keeps both its clear flag and its
  // stored name.
  Pick(dialog, 4, "Birthday");
  EXPECT_TRUE(Press(dialog, wxID_OK));
  EXPECT_TRUE(dialog.IsListChanged(4));
  EXPECT_FALSE(dialog.IsListChanged(0));
  EXPECT_EQ(Stored(4), "Birthday");
  EXPECT_EQ(Stored(0), "Card List #1");
}

// Equal names (letter case ignored) are refused before empty ones; nothing
// is written.
TEST_F(CardListDialogsTest, DuplicateNamesAreRefused) {
  Name(0, "Birthday");
  // Puts "Birthday" for list 0 on disk as well, so the file and the table agree before the dialog
  // opens.
  ASSERT_TRUE(db_.WriteCardLists());
  CDlgChangeCardLists dialog(nullptr, data_);
  Pick(dialog, 4, "Birthday");
  ShownMessage shown;
  bool closed = true;
  wxTEST_DIALOG(closed = Press(dialog, wxID_OK), ExpectMessageBox(shown));
  EXPECT_FALSE(closed);
  EXPECT_EQ(shown.message.utf8_string(), "There is a duplicate list name.  Please change one of the names.");
  // The file still has the default name, so the refused OK wrote nothing.
  EXPECT_EQ(Stored(4), "Card List #5");

  // Two lists are now empty, and "Easter" removes the clash with list 0. The two empty names are
  // equal to each other, so the duplicate message still comes, not the one about incomplete names.
  Choice(dialog, 2)->SetSelection(wxNOT_FOUND);
  Choice(dialog, 3)->SetSelection(wxNOT_FOUND);
  Pick(dialog, 4, "Easter");
  wxTEST_DIALOG(closed = Press(dialog, wxID_OK), ExpectMessageBox(shown));
  EXPECT_FALSE(closed);
  EXPECT_EQ(shown.message.utf8_string(), "There is a duplicate list name.  Please change one of the names.");
}

TEST_F(CardListDialogsTest, OkWithTheStoredNamesStillWritesAndFlagsNothing) {
  db_.GetCardListTable()->lists[3].showAll = 0;  // unwritten until the dialog writes the table
  CDlgChangeCardLists dialog(nullptr, data_);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  // The flags tell which names differ, not whether the table was written.
  for (int list = 0; list < kCardListCount; ++list) EXPECT_FALSE(dialog.IsListChanged(list)) << list;
  CABAddressDatabase reader;
  ASSERT_TRUE(reader.StartSession(true));
  ASSERT_TRUE(reader.OpenFile(home_.Path("Cards.AB2"), ""));
  // The 0 was set in memory only, so finding it in the file proves that OK wrote the table with no
  // name changed.
  EXPECT_EQ(reader.GetCardListTable()->lists[3].showAll, 0);
  reader.CloseFile();
}

// ---- Clear Card List --------------------------------------------------------------------------

TEST_F(CardListDialogsTest, ClearCardListNamesEveryListAndGivesTheChoice) {
  Name(2, "");
  CDlgClearCardList dialog(nullptr, data_);
  EXPECT_EQ(dialog.GetTitle(), "Clear Card List");
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[9]), "Card List #10");
  // Here a list without a name gets an empty caption, unlike Show Card List, which falls back to
  // "LIST 7" for its seventh list.
  EXPECT_EQ(Label(dialog, CardListDialog::kListRadioIds[2]), "");
  EXPECT_EQ(dialog.GetChoice(), 0);
  Check(dialog, 6);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  EXPECT_EQ(dialog.GetChoice(), 6);
}

// ---- Mark Selected / Unmark Selected ----------------------------------------------------------

TEST_F(CardListDialogsTest, MarkColumnsListsTheTwentyYearColumnsAndParsesTheChosen) {
  // The last argument picks the title: 1 gives "Mark Selected" and 0 gives "Unmark Selected".
  CDlgMarkColumns mark(nullptr, data_, 1);
  EXPECT_EQ(mark.GetTitle(), "Mark Selected");
  wxListBox* list = mark.GetList();
  // Two columns for each year, Received before Sent, so 20 entries cover ten years.
  ASSERT_EQ(list->GetCount(), 20u);
  EXPECT_EQ(list->GetString(0).utf8_string(), "1994 Received");
  EXPECT_EQ(list->GetString(1).utf8_string(), "1994 Sent");

  CDlgMarkColumns unmark(nullptr, data_, 0);
  EXPECT_EQ(unmark.GetTitle(), "Unmark Selected");
  // The list allows several selections, so the second SetSelection adds to the first.
  for (const char* caption : {"1995 Sent", "2002 Received"})
    unmark.GetList()->SetSelection(unmark.GetList()->FindString(caption));
  EXPECT_TRUE(Press(unmark, wxID_OK));
  ASSERT_EQ(unmark.GetColumnCount(), 2);
  struct Column {
    int year;
    char mark;
  };
  // The caption is split into year and mark: "1995 Sent" gives 1995 and '1', "2002 Received" gives
  // 2002 and '2'.
  const Column expected[] = {{1995, '1'}, {2002, '2'}};
  for (int index = 0; index < 2; ++index) {
    int year = 0;
    char mark = 0;
    ASSERT_TRUE(unmark.GetColumn(index, year, mark));
    EXPECT_EQ(year, expected[index].year);
    EXPECT_EQ(mark, expected[index].mark);
  }
  int year = 0;
  char kind = 0;
  // With two columns chosen the valid indexes are 0 and 1, so index 2 is refused.
  EXPECT_FALSE(unmark.GetColumn(2, year, kind));
}

TEST_F(CardListDialogsTest, SelectAllKeepsAtMostTwentyFiveColumns) {
  CDlgMarkColumns dialog(nullptr, data_, 1);
  Press(dialog, CDlgMarkColumns::kIdSelectAll);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  // All 20 columns of the list are kept.
  EXPECT_EQ(dialog.GetColumnCount(), 20);
  CDlgMarkColumns none(nullptr, data_, 1);
  Press(none, CDlgMarkColumns::kIdSelectAll);
  Press(none, CDlgMarkColumns::kIdDeselectAll);
  // Choosing no column is allowed: OK closes the dialog and the count is 0.
  EXPECT_TRUE(Press(none, wxID_OK));
  EXPECT_EQ(none.GetColumnCount(), 0);
}

// ---- Mark/Unmark Sent or Received --------------------------------------------------------------

TEST_F(CardListDialogsTest, MarkSentReceivedShowsTheCallersChoicesAndGivesBackTheNew) {
  CDlgMarkSentReceived dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Mark/Unmark Sent or Received");
  wxListBox* years = dialog.GetYearList();
  ASSERT_EQ(years->GetCount(), 10u);
  EXPECT_EQ(years->GetString(0), "1994");
  EXPECT_EQ(years->GetString(9), "2003");
  dialog.SetChoices(CDlgMarkSentReceived::kUnmark, CDlgMarkSentReceived::kBoth, CDlgMarkSentReceived::kAllRecords);
  // The numbers are positions in the year list, so 3 is 1997 and 5 is 1999. An entry of -1 is
  // skipped and does not end the list: 5 is still selected although a -1 stands before it.
  dialog.SetYears({3, -1, 5, -1, -1, -1, -1, -1, -1, -1, -1});
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgMarkSentReceived::kIdUnmark))->GetValue());
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgMarkSentReceived::kIdBoth))->GetValue());
  EXPECT_TRUE(static_cast<wxRadioButton*>(dialog.FindWindow(CDlgMarkSentReceived::kIdAllRecords))->GetValue());
  EXPECT_TRUE(years->IsSelected(3));
  EXPECT_TRUE(years->IsSelected(5));
  EXPECT_FALSE(years->IsSelected(4));

  // The user picks 1995 and 2001, Mark and Received.
  dialog.SetYears({1, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1});
  dialog.SetChoices(CDlgMarkSentReceived::kMark, CDlgMarkSentReceived::kReceived,
                    CDlgMarkSentReceived::kSelectedRecords);
  EXPECT_TRUE(Press(dialog, wxID_OK));
  // Two and not four: SetYears replaced the earlier selection of 3 and 5.
  EXPECT_EQ(dialog.GetYearCount(), 2);
  // The chosen positions come first and -1 fills the rest. The array has 11 entries for 10 years,
  // so even a full selection leaves a -1 at the end.
  const CDlgMarkSentReceived::Years expected = {1, 6, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  EXPECT_EQ(dialog.GetYears(), expected);
  EXPECT_EQ(dialog.GetAction(), CDlgMarkSentReceived::kMark);
  EXPECT_EQ(dialog.GetRecords(), CDlgMarkSentReceived::kSelectedRecords);
  // The mark follows from the card choice: Received gives '2'.
  EXPECT_EQ(dialog.GetMarkChar(), '2');
}

TEST_F(CardListDialogsTest, MarkSentReceivedGivesTheMarkOfEachCardChoice) {
  const struct {
    CDlgMarkSentReceived::Card card;
    char mark;
  } cases[] = {{CDlgMarkSentReceived::kSent, '1'}, {CDlgMarkSentReceived::kReceived, '2'},
               {CDlgMarkSentReceived::kBoth, '3'}};
  // A new dialog for each case, so no choice carries over from the one before.
  for (const auto& c : cases) {
    CDlgMarkSentReceived dialog(nullptr);
    dialog.SetChoices(CDlgMarkSentReceived::kMark, c.card, CDlgMarkSentReceived::kSelectedRecords);
    EXPECT_TRUE(Press(dialog, wxID_OK));
    EXPECT_EQ(dialog.GetCard(), c.card);
    EXPECT_EQ(dialog.GetMarkChar(), c.mark);
    EXPECT_EQ(dialog.GetYearCount(), 0);
    // With no year chosen the first entry is already -1.
    EXPECT_EQ(dialog.GetYears()[0], -1);
  }
}

TEST_F(CardListDialogsTest, DialogsCarryTheirHelpAndDefineListsButtons) {
  CDlgShowCardList show(nullptr, data_);
  EXPECT_NE(show.FindWindow(WxCommandId(kCmdDefineCardLists)), nullptr);
  CDlgChangeCardLists change(nullptr, data_);
  CDlgClearCardList clear(nullptr, data_);
  CDlgMarkSentReceived mark(nullptr);
  // The element type is spelled out because the three pointers have different types and none could
  // be deduced.
  for (wxDialog* dialog : std::initializer_list<wxDialog*>{&change, &clear, &mark}) {
    EXPECT_NE(dialog->FindWindow(WxCommandId(kCmdDialogHelp)), nullptr) << dialog->GetTitle();
    // Help uses the program's own command id, and no button has the standard wxID_HELP.
    EXPECT_EQ(dialog->FindWindow(wxID_HELP), nullptr) << dialog->GetTitle();
  }
}

}  // namespace
