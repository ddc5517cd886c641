/*
 * Drives the group dialogs against a database file in a temporary home: naming and deleting
 * groups, assigning them to records and filtering by them. BookWithGroups supplies the book, and
 * the dialogs work on its db while wxTEST_DIALOG answers their modal boxes in the order the
 * expectations are listed. The assign and show tests first call ShowModal with LeaveOpen so that
 * the dialog fills its list, and only then read ticks or send button events. The marks behind
 * Assign Groups are also tested alone, from a table.
 */
#include <gtest/gtest.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "entry/groups/DlgAssignGroups.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/groups/DlgNewGroup.h"
#include "entry/groups/DlgShowGroups.h"
#include "entry/groups/GroupMarks.h"
#include "entry/groups/GroupTickList.h"
#include "tests/entry/groups/EnterGroupName.h"
#include "tests/support/ExpectMessageBox.h"
#include "tests/support/TempHome.h"

namespace {

// Lets the dialog fill itself as it comes up, then leaves it open for the
// test to work on.
template <class Dialog>
class LeaveOpen : public wxExpectModalBase<Dialog, LeaveOpen<Dialog>> {
 protected:
  // This ends the modal call without a user, but the dialog object lives on, so a test can still
  // read its list and send it events.
  int OnInvoked(Dialog*) const override { return wxID_CANCEL; }
};

// A database whose deletes of groups are refused.
class RefusingDeletes : public CABAddressDatabase {
 public:
  bool DeleteGroup(const std::string&) override { return false; }
};

// A new book with three records and the groups "Friends" (slot 0) and
// "Family" (slot 1); the first record is in Friends.
template <class Database>
class BookWithGroups {
 public:
  BookWithGroups() {
    EXPECT_TRUE(db.StartSession(true));
    EXPECT_TRUE(db.CreateFile(home_.Path("Groups.AB2")));
    EXPECT_TRUE(db.AddGroup("Friends"));
    EXPECT_TRUE(db.AddGroup("Family"));
    for (const char* name : {"Ames", "Bell", "Cole"}) {
      db.BlankRecord();
      db.SetField(kFieldLastName, name);
      // strcmp gives 0 for "Ames" alone, so Bell and Cole are stored as non-members.
      db.SetGroupMember(0, std::strcmp(name, "Ames") == 0);
      EXPECT_TRUE(db.AddRecord());
      // The unary plus makes a temporary value, so push_back does not bind a reference to the
      // field inside the record.
      ids.push_back(+db.GetCurrent()->id);
    }
  }
  ~BookWithGroups() { db.CloseFile(); }

  // Moves the database to the record with this id, so a caller loses whichever record was current.
  // An id that cannot be found gives false, just like a non-member.
  bool IsMember(int32_t id, int group) {
    return db.GotoRecord(id) && db.IsGroupMember(group) == 1;
  }
  // Takes a slot of the group table, not a position in a dialog's list: "Family" is slot 1 but
  // comes first in the sorted list.
  std::string Name(int slot) const { return db.GetGroupTable()->names[slot]; }

  // Declared before db, so it is constructed first and destroyed last, and outlives the database
  // that has its file there.
  TempHome home_;
  Database db;
  std::vector<int32_t> ids;
};

using GroupBook = BookWithGroups<CABAddressDatabase>;

std::vector<std::string> Listed(wxListBox* list) {
  std::vector<std::string> names;
  for (unsigned item = 0; item < list->GetCount(); ++item) names.push_back(list->GetString(item).utf8_string());
  return names;
}

TEST(GroupMarksTest, FoldingAndDecidingFollowTheMarkTable) {
  // The changes column is what both Decide and Result return; member is what Result writes, which
  // is false in each row that makes no change.
  const struct {
    std::vector<bool> members;  // folded records
    bool ticked;                // at OK
    bool changes;
    bool member;
  } cases[] = {
      {{true, true}, true, false, false},    // all members, kept (no change to make)
      {{true, true}, false, true, false},    // all members, unticked: removed
      {{true, false}, false, false, false},  // some: unticked keeps
      {{true, false}, true, true, true},     // some: ticked adds
      {{false, false}, true, true, true},    // none: ticked adds
      {{false, false}, false, false, false}, // none: kept
  };
  for (const auto& c : cases) {
    CGroupMarks marks;
    for (bool member : c.members) marks.Fold(5, member);
    // A group starts ticked only when both records are members, so {true, false} starts unticked
    // like {false, false}.
    EXPECT_EQ(marks.IsTicked(5), c.members.front() && c.members.back());
    EXPECT_EQ(marks.Decide(5, c.ticked), c.changes);
    // Starts at the opposite of the expected value, so the check fails if Result leaves it alone.
    // In the first row it starts true and must come back false although Result returns false.
    bool member = !c.member;
    EXPECT_EQ(marks.Result(5, member), c.changes);
    EXPECT_EQ(member, c.member);
  }
  // A group that was never folded stays kUnseen, and even ticking it asks for no change.
  CGroupMarks unseen;
  EXPECT_FALSE(unseen.Decide(7, true));
  EXPECT_EQ(unseen.Get(7), CGroupMarks::kUnseen);
}

TEST(GroupSetupTest, AddsRenamesAndDeletesGroups) {
  GroupBook book;
  CDlgGroupSetup setup(nullptr, book.db);
  auto* list = static_cast<wxListBox*>(setup.FindWindow(CDlgGroupSetup::kIdList));
  EXPECT_EQ(Listed(list), (std::vector<std::string>{"Family", "Friends"}));

  // The blanks round the name are trimmed before it is stored, and the new group takes slot 2, the
  // next after the two of the book.
  wxTEST_DIALOG(setup.OnNew(), EnterGroupName("  Clients  "));
  EXPECT_EQ(Listed(list), (std::vector<std::string>{"Clients", "Family", "Friends"}));
  EXPECT_EQ(list->GetStringSelection(), "Clients");
  EXPECT_EQ(book.Name(2), "Clients");

  // OnNew left "Clients" selected, and OnRename works on the selected group.
  list->SetStringSelection("Friends");
  std::string proposed;
  wxTEST_DIALOG(setup.OnRename(), EnterGroupName("Pals", &proposed));
  EXPECT_EQ(proposed, "Friends");
  EXPECT_EQ(book.Name(0), "Pals");
  EXPECT_EQ(list->GetStringSelection(), "Pals");
  // A rename keeps the slot, and membership goes by slot, so the first record is still in the
  // group under its new name.
  EXPECT_TRUE(book.IsMember(book.ids[0], 0));

  // Delete asks, then clears the group's bit in every record.
  ShownMessage shown;
  wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown, wxID_YES));
  EXPECT_EQ(shown.message, "Delete Pals?");
  EXPECT_TRUE(setup.WasDeleted(0));
  EXPECT_FALSE(setup.WasDeleted(1));
  EXPECT_EQ(book.Name(0), "");
  EXPECT_FALSE(book.IsMember(book.ids[0], 0));
  EXPECT_EQ(Listed(list), (std::vector<std::string>{"Clients", "Family"}));
}

TEST(GroupSetupTest, DuplicatesAndBlankNamesAreRefused) {
  GroupBook book;
  CDlgGroupSetup setup(nullptr, book.db);
  auto* list = static_cast<wxListBox*>(setup.FindWindow(CDlgGroupSetup::kIdList));
  ShownMessage shown;
  // The name dialog is answered first, then the message. Letter case does not count, so "FRIENDS"
  // meets "Friends", which is selected while the list keeps its two lines.
  wxTEST_DIALOG(setup.OnNew(), EnterGroupName("FRIENDS"), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "This group already exists.");
  EXPECT_EQ(list->GetStringSelection(), "Friends");
  EXPECT_EQ(list->GetCount(), 2u);

  // Renaming to the same name in other letter case is a duplicate; to the
  // very same name, nothing.
  list->SetStringSelection("Family");
  wxTEST_DIALOG(setup.OnRename(), EnterGroupName("family"), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "This group already exists.");
  // No message box is listed here, so one coming up would fail the test.
  wxTEST_DIALOG(setup.OnRename(), EnterGroupName("Family"));
  EXPECT_EQ(book.Name(1), "Family");

  // Nothing is left of the name after trimming: no group is added, and no message is expected
  // either.
  wxTEST_DIALOG(setup.OnNew(), EnterGroupName("   "));
  EXPECT_EQ(list->GetCount(), 2u);
}

TEST(GroupSetupTest, AFullTableRefusesTheHundredAndFirstGroup) {
  GroupBook book;
  // Together with the two groups of the book this fills every slot. ASSERT stops the test at a
  // failed add, since a slot left free would let OnNew succeed.
  for (int slot = 2; slot < kGroupCount; ++slot) ASSERT_TRUE(book.db.AddGroup("Group " + std::to_string(slot)));
  CDlgGroupSetup setup(nullptr, book.db);
  ShownMessage shown;
  wxTEST_DIALOG(setup.OnNew(), EnterGroupName("One more"), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Unable to add this group. Each Address Book file has a maximum of 100 groups.");
}

TEST(GroupSetupTest, ARefusedDeleteMarksNothing) {
  BookWithGroups<RefusingDeletes> book;
  CDlgGroupSetup setup(nullptr, book.db);
  ShownMessage shown;
  // The user says Yes but DeleteGroup returns false, so the dialog must neither report a slot as
  // deleted nor drop its line.
  wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown, wxID_YES));
  EXPECT_FALSE(setup.WasDeleted(0));
  EXPECT_FALSE(setup.WasDeleted(1));
  EXPECT_EQ(static_cast<wxListBox*>(setup.FindWindow(CDlgGroupSetup::kIdList))->GetCount(), 2u);
}

TEST(GroupSetupTest, DeletingTheLastGroupDisablesDeleteAndRename) {
  GroupBook book;
  CDlgGroupSetup setup(nullptr, book.db);
  ShownMessage shown;
  // No line is selected by hand, so the second pass relies on the dialog having a group selected
  // again after the first delete.
  for (int i = 0; i < 2; ++i) wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown, wxID_YES));
  EXPECT_FALSE(setup.FindWindow(CDlgGroupSetup::kIdDelete)->IsEnabled());
  EXPECT_FALSE(setup.FindWindow(CDlgGroupSetup::kIdRename)->IsEnabled());
  // Calling OnDelete directly gets past the disabled button. With no group left it shows an error
  // in place of the question.
  wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown));
  EXPECT_EQ(shown.message, "Unable to complete operation.");
}

// Assign Groups over the three records: Friends has one member of three.
class AssignGroupsTest : public ::testing::Test {
 protected:
  // Folds each group of each record into the dialog, non-members included, because a partly shared
  // group shows only from both kinds. It must run before ShowModal, where the marks become ticks,
  // and it leaves the database on the last record.
  void Fold(CDlgAssignGroups& dialog) {
    for (int32_t id : book_.ids)
      for (int group = 0; group < kGroupCount; ++group) dialog.SetGroupMark(group, book_.IsMember(id, group));
  }
  // The name must be in the list: FindString answers wxNOT_FOUND (-1) otherwise, which the cast
  // would turn into a huge index.
  bool Ticked(CDlgAssignGroups& dialog, const char* name) {
    CGroupTickList* list = dialog.GetList();
    return list->IsSelected(static_cast<size_t>(list->FindString(name)));
  }
  void Tick(CDlgAssignGroups& dialog, const char* name, bool on) {
    CGroupTickList* list = dialog.GetList();
    list->Select(static_cast<size_t>(list->FindString(name)), on);
  }
  // The modal call is already over, so OK's event is sent by hand. The result tells whether there
  // is a change to make: ticking Friends gives true, leaving it alone gives false.
  bool RunOK(CDlgAssignGroups& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog.ProcessWindowEvent(ok);
    return dialog.GetResult();
  }

  GroupBook book_;
};

TEST_F(AssignGroupsTest, APartlySharedGroupStartsUntickedAndTickingAddsTheRest) {
  CDlgAssignGroups dialog(nullptr, book_.db, nullptr);
  Fold(dialog);
  wxTEST_DIALOG(dialog.ShowModal(), LeaveOpen<CDlgAssignGroups>());
  EXPECT_FALSE(Ticked(dialog, "Friends"));
  EXPECT_FALSE(Ticked(dialog, "Family"));
  Tick(dialog, "Friends", true);
  EXPECT_TRUE(RunOK(dialog));
  bool member = false;
  EXPECT_TRUE(dialog.GetGroupMark(0, member));
  EXPECT_TRUE(member);
  // Family has no member and stays unticked, so its mark asks for no change.
  EXPECT_FALSE(dialog.GetGroupMark(1, member));
}

TEST_F(AssignGroupsTest, LeavingThePartlySharedGroupUntickedKeepsEveryone) {
  CDlgAssignGroups dialog(nullptr, book_.db, nullptr);
  Fold(dialog);
  wxTEST_DIALOG(dialog.ShowModal(), LeaveOpen<CDlgAssignGroups>());
  EXPECT_FALSE(RunOK(dialog));
  bool member = true;
  EXPECT_FALSE(dialog.GetGroupMark(0, member));
}

TEST_F(AssignGroupsTest, AGroupOfEveryRecordStartsTickedAndClearingRemovesThem) {
  // Fold goes to each record again, so the membership is stored with UpdateRecord before the
  // database moves on.
  for (int32_t id : book_.ids) {
    ASSERT_TRUE(book_.db.GotoRecord(id));
    book_.db.SetGroupMember(1, true);
    ASSERT_TRUE(book_.db.UpdateRecord());
  }
  CDlgAssignGroups dialog(nullptr, book_.db, nullptr);
  Fold(dialog);
  wxTEST_DIALOG(dialog.ShowModal(), LeaveOpen<CDlgAssignGroups>());
  EXPECT_TRUE(Ticked(dialog, "Family"));
  // Friends, with one member of three, was unticked already and keeps that member; Family, with
  // three of three, turns into a removal.
  wxCommandEvent clear(wxEVT_BUTTON, CDlgAssignGroups::kIdClearAll);
  dialog.ProcessWindowEvent(clear);
  EXPECT_TRUE(RunOK(dialog));
  bool member = true;
  EXPECT_TRUE(dialog.GetGroupMark(1, member));
  EXPECT_FALSE(member);
}

TEST_F(AssignGroupsTest, SetupKeepsTheTicksAndUnticksDeletedGroups) {
  CDlgAssignGroups dialog(nullptr, book_.db, nullptr);
  Fold(dialog);
  wxTEST_DIALOG(dialog.ShowModal(), LeaveOpen<CDlgAssignGroups>());
  Tick(dialog, "Family", true);
  // Setup adds "Clients"; Family stays ticked across the refill.
  class AddInSetup : public wxExpectModalBase<CDlgGroupSetup, AddInSetup> {
   protected:
    int OnInvoked(CDlgGroupSetup* setup) const override {
      // This expectation is nested: OnNew raises its own modal dialog while the one of Setup is
      // still being answered.
      wxTEST_DIALOG(setup->OnNew(), EnterGroupName("Clients"));
      return wxID_OK;
    }
  };
  wxTEST_DIALOG(dialog.OnSetup(), AddInSetup());
  EXPECT_NE(dialog.GetList()->FindString("Clients"), wxNOT_FOUND);
  EXPECT_TRUE(Ticked(dialog, "Family"));
  EXPECT_FALSE(Ticked(dialog, "Clients"));
}

TEST(ShowGroupsTest, AllTickedShowsAllAndClearingOneFilters) {
  GroupBook book;
  GroupFilter filter;
  CDlgShowGroups dialog(nullptr, book.db, filter, nullptr);
  wxTEST_DIALOG(dialog.ShowModal(), LeaveOpen<CDlgShowGroups>());
  CGroupTickList* list = dialog.GetList();
  // Only the two named groups are listed, not all the slots of the table.
  ASSERT_EQ(list->Count(), 2);
  EXPECT_TRUE(list->IsSelected(0) && list->IsSelected(1));

  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  dialog.ProcessWindowEvent(ok);
  EXPECT_EQ(dialog.GetFilter().showAll, 1);

  // FindString gives a position in the list, whereas the filter's groups are indexed by slot, 1
  // for Family.
  list->Select(static_cast<size_t>(list->FindString("Family")), false);
  dialog.ProcessWindowEvent(ok);
  EXPECT_EQ(dialog.GetFilter().showAll, 0);
  EXPECT_EQ(dialog.GetFilter().groups[1], 0);
  EXPECT_EQ(dialog.GetFilter().groups[0], 1);
  EXPECT_EQ(dialog.GetFilter().groups[50], 1);  // unnamed groups keep theirs
}

}  // namespace
