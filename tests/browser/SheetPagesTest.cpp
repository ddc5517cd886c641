/*
 * Runs the address sheet over a copy of the full book: adding, editing, stepping with Next and
 * Previous, and the Family, Custom and Groups/Notes pages. Some tests let the view open the sheet
 * modally and work on it from a function passed through OnSheet. Others build it with MakeSheet on
 * the fixture's own record buffers, which LoadRow fills beforehand for an edit. Results are read
 * back from the database and the list. The book starts with no free place, so a test that adds an
 * address must first delete a row.
 */
#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "browser/panes/ABDetailView.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/sheet/DlgAddPage5.h"
#include "entry/sheet/DlgAddPage6.h"
#include "entry/sheet/DlgRenameFields.h"
#include "entry/sheet/GroupMemberList.h"
#include "tests/browser/SheetFixture.h"
#include "tests/support/AnswerPrompt.h"

namespace {

// Page indexes count from 0 while the control ids count pages from 1, so the controls of page
// index 3 are named kIdP4.
constexpr int kFamily = 3;
constexpr int kCustom = 4;
constexpr int kGroupsNotes = 5;

// The view's Add and Edit through the sheet, the Family, Custom and
// Groups/Notes pages over the full book, and Next and Previous.
class SheetPagesTest : public SheetTest {
 protected:
  // These are the program-wide labels, which a record without labels of its own takes over when
  // the sheet stores it. They are set before a sheet is made, since the sheet is given the address
  // of options_.
  void SetUp() override {
    SheetTest::SetUp();
    options_.customField1 = "Shoe size";
    options_.customField2 = "Custom #2";
    options_.customField3 = "Custom #3";
    options_.customPhone1 = "Boat";
    options_.customPhone2 = "Custom Phone #2";
  }
  // Moves the database to the record and returns its current one, so read the result before the
  // next move. A failed move is reported, but the test goes on.
  const AddrRec& Stored(int32_t id) {
    EXPECT_TRUE(Db()->GotoRecord(id));
    return *Db()->GetCurrent();
  }
  // Counts the rows that show the id: 1 is right after an edit, while 2 would mean that the old
  // row was left beside the new one.
  int RowsOf(int32_t id) const {
    int rows = 0;
    for (int row = 0; row < List()->GetCount(); ++row) rows += List()->GetItemData(row) == id;
    return rows;
  }
  // Shows only the addresses of the full book's group.
  void FilterOnGroup() {
    // Both general switches go off and every group's flag is cleared before the one is set, so
    // that nothing else lets an address through. The list follows only after the resort.
    GroupFilter& filter = Data().GetGroupFilter();
    filter.showAll = 0;
    filter.showUngrouped = 0;
    std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
    filter.groups[FullBook::kGroup] = 1;
    view_->ResortActiveList();
  }
  static CGroupMemberList* Groups(CDlgAddSheet& sheet) {
    return dynamic_cast<CGroupMemberList*>(sheet.GetPage(kGroupsNotes)->FindWindow(kIdP6GroupList));
  }
  // The list is sorted by name, so an item's position says nothing about its group slot. Gives -1
  // when the slot is not listed, as after the group is deleted.
  static int ItemOfSlot(CGroupMemberList& list, int slot) {
    for (int item = 0; item < list.Count(); ++item)
      if (list.SlotAt(item) == slot) return item;
    return -1;
  }
  // Changes the name in the group table in memory, then writes the table to the book. Call it
  // before the sheet is made, so that the groups page lists the name.
  void NameGroup(int slot, const char* name) {
    StoreFieldText(Db()->GetGroupTable()->names[slot], sizeof Db()->GetGroupTable()->names[slot], name);
    ASSERT_TRUE(Db()->WriteGroups());
  }
};

TEST_F(SheetPagesTest, AddThroughTheSheetStoresTheLastThreePagesWithTheProgramLabels) {
  // Without a free place the add would end in the book-full message and no sheet would open.
  DeleteFirstRow();
  NameGroup(FullBook::kGroup, "Golf");
  // Runs while the sheet is open. If the sheet refuses OK, the function answers Cancel, so the
  // modal run still ends and the checks below fail instead of the test hanging.
  auto fill = [&](CDlgAddSheet* sheet) {
    Type(*sheet, 0, kIdP1Last, "Family");
    ShowPage(*sheet, kFamily);
    Type(*sheet, kFamily, kIdP4Birthday, "3/4/1990");
    Type(*sheet, kFamily, kIdP4Child1, "Ann");
    ShowPage(*sheet, kCustom);
    EXPECT_EQ(dynamic_cast<CDlgAddPage5*>(sheet->GetPage(kCustom))->ShownLabels().texts[CustomLabels::kField1],
              "Shoe size");
    Type(*sheet, kCustom, kIdP5Phone1, "(217) 555-0300");
    Type(*sheet, kCustom, kIdP5Event1Date, "6/15/2024");
    ShowPage(*sheet, kGroupsNotes);
    CGroupMemberList* groups = Groups(*sheet);
    // A new address belongs to no group, so the tick must be off before the test sets it.
    const int golf = ItemOfSlot(*groups, FullBook::kGroup);
    EXPECT_FALSE(groups->IsSelected(static_cast<size_t>(golf)));
    groups->Select(static_cast<size_t>(golf));
    Type(*sheet, kGroupsNotes, kIdNotesEdit, "Likes tea.\nTwo sugars.");
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(fill));
  // One deleted and one added make the book full again.
  ASSERT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
  // The view remembers the address it has just added, so the new record can be reached without
  // knowing its id.
  ASSERT_TRUE(Db()->GotoRemembered(0));
  AddrRec& stored = *Db()->GetCurrent();
  EXPECT_STREQ(stored.lastName, "Family");
  EXPECT_STREQ(stored.ext->birthday, "3/4/1990");
  EXPECT_STREQ(stored.ext->childName[0], "Ann");
  EXPECT_STREQ(stored.customPhone1, "(217) 555-0300");
  EXPECT_EQ(stored.event1Date.month, 6);
  // Nobody typed a label, so the stored ones can come only from the program's options.
  EXPECT_STREQ(stored.custom1Label, "Shoe size");
  EXPECT_STREQ(stored.customPhone1Label, "Boat");
  EXPECT_STREQ(stored.note, "Likes tea.\nTwo sugars.");
  // IsGroupMember answers with a number; 1 means that the record is a member.
  EXPECT_EQ(Db()->IsGroupMember(FullBook::kGroup, &stored), 1);
}

// The mend: an edit replaces the edited address's row and no other.
TEST_F(SheetPagesTest, EditThroughTheSheetReplacesOnlyTheEditedRow) {
  List()->SelectRow(10);
  // The ids are taken in list order before the edit, so that the listed set can be compared
  // afterwards.
  const std::vector<int32_t> before = view_->GetListedRecordIds();
  const int32_t id = before[10];
  auto edit = [&](CDlgAddSheet* sheet) {
    EXPECT_EQ(sheet->GetTitle(), "Edit Address");
    Type(*sheet, 0, kIdP1First, "Edited");
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(true), OnSheet(edit));
  EXPECT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
  EXPECT_STREQ(Stored(id).firstName, "Edited");
  // Unset labels take the program's; the record's own stay.
  EXPECT_STREQ(Stored(id).custom1Label, "Shoe size");
  std::vector<int32_t> after = view_->GetListedRecordIds();
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(RowsOf(id), 1);
  // The new first name may move the row, so both lists are sorted and compared as sets of
  // addresses. The same ids with the same counts mean that no other row was lost or doubled.
  std::vector<int32_t> sortedBefore = before, sortedAfter = after;
  std::sort(sortedBefore.begin(), sortedBefore.end());
  std::sort(sortedAfter.begin(), sortedAfter.end());
  EXPECT_EQ(sortedAfter, sortedBefore);
  // The caret must follow the edited address to wherever its row now stands.
  EXPECT_EQ(List()->GetItemData(List()->GetCaretIndex()), id);
}

// A name given alone stands alone on the preview's name line after the
// edit: no comma or blank hangs after it.
TEST_F(SheetPagesTest, ThePreviewShowsANameGivenAloneWithNoSeparator) {
  struct Case {
    bool lastFirst;
    const char* first;
    const char* last;
    const char* shown;
  };
  // Both name orders are tried with each name alone and with both. The pairs with both names show
  // the separators that must be missing from the others: "Moss, Ann" and "Ann Moss".
  const Case cases[] = {
      {true, "", "Moss", "Moss"},          {false, "", "Moss", "Moss"},          {true, "Ann", "", "Ann"},
      {false, "Ann", "", "Ann"},           {true, "Ann", "Moss", "Moss, Ann"},   {false, "Ann", "Moss", "Ann Moss"},
  };
  // The name order is shared by the whole process, so it is kept here and put back at the end.
  const bool lastFirst = theUtility.GetLastFirst();
  List()->SelectRow(10);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.last);
    theUtility.SetLastFirst(c.lastFirst);
    auto edit = [&](CDlgAddSheet* sheet) {
      // Both edits are written in each case, with an empty text too, so no name is left over from
      // the case before.
      Type(*sheet, 0, kIdP1First, c.first);
      Type(*sheet, 0, kIdP1Last, c.last);
      return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
    };
    wxTEST_DIALOG(view_->RunAddressSheet(true), OnSheet(edit));
    EXPECT_EQ(view_->GetPreviewPane()->GetShownName(), c.shown);
  }
  theUtility.SetLastFirst(lastFirst);
}

TEST_F(SheetPagesTest, TheLastPlaceIsTakenAndTheNextAddIsRefusedWithMessage41) {
  DeleteFirstRow();
  // Exactly one place is free, so the first add must succeed and the second must not.
  ASSERT_EQ(Db()->GetRecordCount(), FullBook::kRecords - 1);
  auto fill = [&](CDlgAddSheet* sheet) {
    Type(*sheet, 0, kIdP1Last, "Lastplace");
    return sheet->AcceptOk() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(view_->RunAddressSheet(false), OnSheet(fill));
  ASSERT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
  // The sheet does not open: the message comes first.
  ShownMessage shown;
  // Only a message is answered here, and no function is given for a sheet.
  ANSWER_PROMPT(view_->RunAddressSheet(false), AnswerPrompt(shown));
  EXPECT_EQ(shown.helpId, kMsgBookFull);
  // rfind with position 0 tests how the message begins, so whatever follows those words is left
  // open.
  EXPECT_EQ(shown.message.rfind("You have reached the maximum number of addresses", 0), 0u) << shown.message;
  EXPECT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
}

TEST_F(SheetPagesTest, ABadBirthdayBlocksNextWithItsMessage) {
  LoadRow(3);
  const int32_t id = rec_.id;
  // The host connects a sheet that the test runs by hand to the view, so that Next can store the
  // record and move the list.
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  ShowPage(*sheet, kFamily);
  // Neither 31 can be a month, so the text is no date in either order.
  Type(*sheet, kFamily, kIdP4Birthday, "31/31");
  ShownMessage shown;
  // Next has to check the page before it stores or moves. The checks below prove the refusal: same
  // row, same page, and the bad text not in the database.
  ANSWER_PROMPT(sheet->OnNext(), AnswerPrompt(shown));
  EXPECT_EQ(shown.message.rfind("Invalid date in field.", 0), 0u) << shown.message;
  EXPECT_EQ(List()->GetCaretIndex(), 3);
  EXPECT_EQ(sheet->GetActivePageIndex(), kFamily);
  EXPECT_STRNE(Stored(id).ext->birthday, "31/31");

  Type(*sheet, kFamily, kIdP4Birthday, "3/4/1990");
  // The same sheet goes on after the refusal. With a good date Next stores the record and moves
  // from row 3 to row 4.
  sheet->OnNext();
  EXPECT_EQ(List()->GetCaretIndex(), 4);
  EXPECT_STREQ(Stored(id).ext->birthday, "3/4/1990");
}

TEST_F(SheetPagesTest, NextAndPreviousWalkTheWholeListedRun) {
  LoadRow(0);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  // The first row has nothing before it, so Previous must be off from the start.
  EXPECT_FALSE(sheet->FindWindow(kIdSheetPrevious)->IsEnabled());
  constexpr int kSteps = 6;
  for (int row = 1; row <= kSteps; ++row) {
    sheet->OnNext();
    ASSERT_EQ(List()->GetCaretIndex(), row);
    // The unary plus makes a plain copy of the id, so the macro takes no reference into the
    // record.
    EXPECT_EQ(+rec_.id, List()->GetItemData(row));
    // Looks up the number the address was made with and derives its last name from that, which
    // proves that the page shows the new record and not just that the caret moved.
    EXPECT_EQ(Shown(*sheet, 0, kIdP1Last), FullBook::LastName(FullBook::Get().numberOfId.at(+rec_.id)));
  }
  // Begins at kSteps - 1 because the caret already stands on row 6: the first Previous leads to
  // row 5, the last to row 0.
  for (int row = kSteps - 1; row >= 0; --row) {
    sheet->OnPrevious();
    ASSERT_EQ(List()->GetCaretIndex(), row);
    EXPECT_EQ(+rec_.id, List()->GetItemData(row));
  }
  EXPECT_FALSE(sheet->FindWindow(kIdSheetPrevious)->IsEnabled());
  EXPECT_TRUE(sheet->FindWindow(kIdSheetNext)->IsEnabled());
  // Each step may store the record in hand; none of them may add one.
  EXPECT_EQ(Db()->GetRecordCount(), FullBook::kRecords);
}

TEST_F(SheetPagesTest, AllAddressesRenamesTheListedRecordsOnly) {
  FilterOnGroup();
  // Every third address is in the group, rounded up: 10 records would give (10 + 2) / 3 = 4 rows.
  ASSERT_EQ(List()->GetCount(), (FullBook::kRecords + 2) / 3);
  LoadRow(0);
  // Next will put another record into rec_, so the id is kept for the last check.
  const int32_t inHand = rec_.id;
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  ShowPage(*sheet, kCustom);
  auto rename = [](CDlgRenameFields* dialog) {
    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(kIdRenamePhone1))->ChangeValue("Canoe");
    dynamic_cast<wxRadioButton*>(dialog->FindWindow(kIdRenameAllAddresses))->SetValue(true);
    return dialog->Accept() ? wxID_OK : wxID_CANCEL;
  };
  wxTEST_DIALOG(dynamic_cast<CDlgAddPage5*>(sheet->GetPage(kCustom))->RenameLabels(),
                OnModal<CDlgRenameFields>(rename));
  int listed = 0, unlisted = 0;
  // Goes over all the addresses of the book, not just the listed ones, since the point is that
  // those hidden by the filter keep their label.
  for (const auto& [id, number] : FullBook::Get().numberOfId) {
    const bool renamed = std::string(Stored(id).customPhone1Label) == "Canoe";
    EXPECT_EQ(renamed, FullBook::InGroup(number)) << number;
    // Picks the counter by group membership and raises it. The two checks below make sure that
    // both kinds really occurred.
    ++(FullBook::InGroup(number) ? listed : unlisted);
  }
  EXPECT_EQ(listed, List()->GetCount());
  EXPECT_GT(unlisted, 0);
  // The record in hand takes the new labels when the sheet stores it.
  sheet->OnNext();
  // The sheet holds its own copy of this record. Had that copy kept the old label, storing it on
  // Next would have undone the rename.
  EXPECT_STREQ(Stored(inHand).customPhone1Label, "Canoe");
}

TEST_F(SheetPagesTest, GroupsPageTicksMembershipsAndScrollsToTheBytewiseFirst) {
  NameGroup(2, "Zeta");
  NameGroup(5, "alpha");
  LoadRow(1);
  // The memberships are set before the sheet is made, so that the groups page finds them when it
  // fills its ticks.
  ASSERT_EQ(Db()->SetGroupMember(2, true, &rec_), 1);
  Db()->SetGroupMember(5, true, &rec_);
  CViewSheetHost host(*view_);
  auto sheet = MakeSheet(host, true);
  ShowPage(*sheet, kGroupsNotes);
  CGroupMemberList* groups = Groups(*sheet);
  const int zeta = ItemOfSlot(*groups, 2), alpha = ItemOfSlot(*groups, 5);
  ASSERT_GE(zeta, 0);
  ASSERT_GE(alpha, 0);
  EXPECT_LT(alpha, zeta);  // listed without regard to case
  EXPECT_TRUE(groups->IsSelected(static_cast<size_t>(zeta)));
  EXPECT_TRUE(groups->IsSelected(static_cast<size_t>(alpha)));
  // Two orders are at work. The list ignores case and puts "alpha" above "Zeta", but the current
  // item is the first ticked name by byte value, and "Z" (90) comes before "a" (97).
  EXPECT_TRUE(groups->IsCurrent(static_cast<size_t>(zeta)));

  // Group Setup deletes Zeta: the record leaves it and the list loses it.
  auto removeZeta = [](CDlgGroupSetup* setup) {
    // Runs inside the open Group Setup dialog, where deleting asks a question of its own; that
    // inner prompt is answered with Yes before the dialog ends.
    auto* list = dynamic_cast<wxListBox*>(setup->FindWindow(CDlgGroupSetup::kIdList));
    list->SetStringSelection("Zeta");
    ShownMessage question;
    ANSWER_PROMPT(setup->OnDelete(), AnswerPrompt(question, wxID_YES));
    return wxID_OK;
  };
  wxTEST_DIALOG(dynamic_cast<CDlgAddPage6*>(sheet->GetPage(kGroupsNotes))->GroupSetup(),
                OnModal<CDlgGroupSetup>(removeZeta));
  // The page behind the dialog has to follow the deletion: the slot is no longer listed, the
  // record in hand is out of the group, and the sheet counts as changed.
  EXPECT_EQ(ItemOfSlot(*groups, 2), -1);
  EXPECT_NE(Db()->IsGroupMember(2, &rec_), 1);
  EXPECT_TRUE(sheet->IsChanged());

  // Clearing a tick takes the record out of the group when the page is left.
  groups->Select(static_cast<size_t>(ItemOfSlot(*groups, 5)), false);
  // A tick changes the membership only when the page is left, so Leave is called before the
  // database is asked.
  ASSERT_TRUE(sheet->GetPage(kGroupsNotes)->Leave());
  EXPECT_NE(Db()->IsGroupMember(5, &rec_), 1);
}

// The text edits of a page in the order the Tab key walks them (the order of
// the page's children).
std::vector<wxTextCtrl*> TabOrderEdits(wxWindow& page) {
  // Takes direct children only and skips hidden edits, which the Tab key does not stop at.
  std::vector<wxTextCtrl*> edits;
  for (wxWindow* child : page.GetChildren())
    if (auto* edit = dynamic_cast<wxTextCtrl*>(child); edit && edit->IsShown()) edits.push_back(edit);
  return edits;
}

TEST_F(SheetPagesTest, TheTabKeyWalksEachPageFromTheTopLeftToTheBottomRight) {
  CViewSheetHost host(*view_);
  LoadRow(0);
  auto sheet = MakeSheet(host, true);
  // The sheet is shown without a modal run, so that the edits count as shown and have real
  // positions.
  sheet->Show();
  // Stops before the Groups/Notes page, so pages 0 to 4 are walked.
  for (int page = 0; page < kGroupsNotes; ++page) {
    ShowPage(*sheet, page);
    sheet->GetPage(page)->Layout();
    const std::vector<wxTextCtrl*> edits = TabOrderEdits(*sheet->GetPage(page));
    // With fewer than two edits the loop below would compare nothing and still pass.
    ASSERT_GE(edits.size(), 2u) << page;
    for (size_t at = 1; at < edits.size(); ++at) {
      const wxPoint before = edits[at - 1]->GetPosition();
      const wxPoint after = edits[at]->GetPosition();
      // Edits whose tops differ by less than half a height count as one row. With a height of 30,
      // tops at 100 and 110 share a row, so x must grow; tops at 100 and 120 do not, so y must
      // grow.
      const bool sameRow = std::abs(after.y - before.y) < edits[at]->GetSize().y / 2;
      EXPECT_TRUE(sameRow ? after.x > before.x : after.y > before.y)
          << "page " << page << ": " << edits[at]->GetId() << " after " << edits[at - 1]->GetId();
    }
  }
  // The primary page starts with the title, where typing starts.
  ShowPage(*sheet, 0);
  EXPECT_EQ(TabOrderEdits(*sheet->GetPage(0)).front()->GetId(), kIdP1Title);
  sheet->Hide();
}

TEST_F(SheetPagesTest, TheCustomPageNamesEachEventAndItsDate) {
  CViewSheetHost host(*view_);
  // A sheet for a new address needs no row loaded; the empty buffers are enough to look at the
  // labels.
  auto sheet = MakeSheet(host, false);
  ShowPage(*sheet, kCustom);
  wxWindow* page = sheet->GetPage(kCustom);
  // Each edit's label is the static text just before it.
  const struct {
    int control;
    const char* label;
  } cases[] = {{kIdP5Event1, "Event 1"}, {kIdP5Event1Date, "Date of Event 1"},
               {kIdP5Event2, "Event 2"}, {kIdP5Event2Date, "Date of Event 2"}};
  const wxWindowList& children = page->GetChildren();
  for (const auto& c : cases) {
    wxWindow* edit = page->FindWindow(c.control);
    ASSERT_NE(edit, nullptr) << c.label;
    // IndexOf gives a negative number when the edit is not a direct child, and 0 would leave
    // nothing before it. Requiring more than 0 covers both and keeps at - 1 a valid index.
    const int at = children.IndexOf(edit);
    ASSERT_GT(at, 0) << c.label;
    EXPECT_EQ(children[static_cast<size_t>(at - 1)]->GetLabel(), c.label);
  }
}

}  // namespace
