// The view's group commands over the full book, driven through the real
// dialogs: Show Groups and Show All filter the list, Group Setup reloads it
// after a delete, and Assign Groups selects the same addresses again.

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/testing.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "browser/KelvorView.h"
#include "core/record/CommandIds.h"
#include "entry/groups/DlgAssignGroups.h"
#include "entry/groups/DlgGroupSetup.h"
#include "entry/groups/DlgShowGroups.h"
#include "entry/groups/GroupTickList.h"
#include "kordex/Kordex32.h"
#include "tests/browser/FullBook.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/support/ExpectMessageBox.h"

namespace {

// Works on the dialog as it comes up, then presses OK.
template <class Dialog>
class ConfirmAfter : public wxExpectModalBase<Dialog, ConfirmAfter<Dialog>> {
 public:
  explicit ConfirmAfter(std::function<void(Dialog&)> work) : work_(std::move(work)) {}

 protected:
  int OnInvoked(Dialog* dialog) const override {
    work_(*dialog);
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    dialog->ProcessWindowEvent(ok);
    return wxID_OK;
  }

 private:
  std::function<void(Dialog&)> work_;
};

void Tick(CGroupTickList* list, const char* name, bool on) {
  const int item = list->FindString(name);
  ASSERT_NE(item, wxNOT_FOUND) << name;
  list->Select(static_cast<size_t>(item), on);
}

class GroupCommandsTest : public OpenBookTest {
 protected:
  static constexpr int kGolf = FullBook::kGroup + 1;

  // The full book's group (every third address) gets its name, "Group 5",
  // and the next slot is "Golf", empty.
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    NameGroups();
  }
  void NameGroups() {
    for (int slot = 0; slot <= FullBook::kGroup; ++slot) ASSERT_TRUE(Db()->AddGroup("Group " + std::to_string(slot)));
    ASSERT_TRUE(Db()->AddGroup("Golf"));
    ASSERT_EQ(Db()->FindGroup("Golf"), kGolf);
  }
  // The full book open again as it was made, its groups named.
  void FreshBook() {
    ASSERT_TRUE(OpenAfresh());
    NameGroups();
  }
  // How many times the book file was changed (each transaction once).
  int64_t Changes() const {
    int64_t count = -1;
    EXPECT_EQ(kordex::ReadChangeCount(book_.c_str(), count), kordex::kDone);
    return count;
  }

  // Shows only the named groups, without the addresses in no group.
  void ShowOnly(std::vector<int> groups) {
    GroupFilter& filter = Data().GetGroupFilter();
    filter.showAll = filter.showUngrouped = 0;
    for (int group = 0; group < kGroupCount; ++group)
      filter.groups[group] = std::find(groups.begin(), groups.end(), group) != groups.end();
    view_->ResortActiveList();
  }
  void Select(const std::vector<int>& rows) {
    List()->SetSel(-1, false);
    for (int row : rows) List()->SetSel(row, true);
  }
  std::vector<int32_t> SelectedIds() const {
    std::vector<int32_t> ids;
    for (int row : List()->GetSelItems()) ids.push_back(List()->GetItemData(row));
    return ids;
  }
  bool IsMember(int32_t id, int group) { return Db()->GotoRecord(id) && Db()->IsGroupMember(group) == 1; }
  bool EveryRowInTheGroup() const {
    for (int row = 0; row < List()->GetCount(); ++row)
      if (!FullBook::InGroup(FullBook::Get().numberOfId.at(List()->GetItemData(row)))) return false;
    return true;
  }
};

constexpr int kInGroup = (FullBook::kRecords + 2) / 3;

TEST_F(GroupCommandsTest, ShowGroupsFiltersTheListAndShowAllBringsEveryoneBack) {
  EXPECT_FALSE(Enabled(kCmdShowAll));
  wxTEST_DIALOG(Command(kCmdShowGroups), ConfirmAfter<CDlgShowGroups>([](CDlgShowGroups& dialog) {
                  dialog.GetList()->TickAll(false);
                  Tick(dialog.GetList(), "Group 5", true);
                  static_cast<wxCheckBox*>(dialog.FindWindow(CDlgShowGroups::kIdNoGroup))->SetValue(false);
                }));
  EXPECT_EQ(List()->GetCount(), kInGroup);
  EXPECT_TRUE(EveryRowInTheGroup());
  EXPECT_EQ(Data().GetGroupFilter().showAll, 0);
  EXPECT_NE(view_->GetStatusText(3), "All addresses displayed");
  ASSERT_TRUE(Enabled(kCmdShowAll));

  Command(kCmdShowAll);
  EXPECT_EQ(List()->GetCount(), FullBook::kRecords);
  EXPECT_EQ(view_->GetStatusText(3), "All addresses displayed");
  EXPECT_FALSE(Enabled(kCmdShowAll));
}

TEST_F(GroupCommandsTest, ShowGroupsConfirmedUnchangedDoesNotReload) {
  Select({2, 5});
  wxTEST_DIALOG(Command(kCmdShowGroups), ConfirmAfter<CDlgShowGroups>([](CDlgShowGroups&) {}));
  EXPECT_EQ(List()->GetSelItems(), (std::vector<int>{2, 5}));  // a reload selects row 0 alone
}

// Deleting a shown group in Group Setup empties it, so its addresses leave
// the list at once.
TEST_F(GroupCommandsTest, GroupSetupReloadsTheListAfterADelete) {
  ShowOnly({FullBook::kGroup});
  ASSERT_EQ(List()->GetCount(), kInGroup);
  ShownMessage shown;
  wxTEST_DIALOG(Command(kCmdGroupSetup), ConfirmAfter<CDlgGroupSetup>([&shown](CDlgGroupSetup& setup) {
                  auto* list = static_cast<wxListBox*>(setup.FindWindow(CDlgGroupSetup::kIdList));
                  list->SetSelection(list->FindString("Group 5"));
                  wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown, wxID_YES));
                }));
  EXPECT_EQ(shown.message, "Delete Group 5?");
  EXPECT_EQ(Db()->FindGroup("Group 5"), -1);
  EXPECT_EQ(List()->GetCount(), 0);
}

// Two shown groups: A is in Group 5 only, B in Group 5 and Golf. Removing
// both from Group 5 drops A from the list and moves B up a row; B alone is
// selected again (not whatever now stands at the old rows).
TEST_F(GroupCommandsTest, AssignGroupsSelectsTheSameAddressesAgain) {
  ShowOnly({FullBook::kGroup, kGolf});
  const int32_t a = List()->GetItemData(1);
  const int32_t b = List()->GetItemData(3);
  ASSERT_TRUE(Db()->GotoRecord(b));
  Db()->SetGroupMember(kGolf, true);
  ASSERT_TRUE(Db()->UpdateRecord());
  Select({1, 3});
  ASSERT_TRUE(Enabled(kCmdAssignGroups));

  wxTEST_DIALOG(Command(kCmdAssignGroups), ConfirmAfter<CDlgAssignGroups>([](CDlgAssignGroups& dialog) {
                  Tick(dialog.GetList(), "Group 5", false);  // every selected address is in it: ticked
                }));
  EXPECT_FALSE(IsMember(a, FullBook::kGroup));
  EXPECT_FALSE(IsMember(b, FullBook::kGroup));
  EXPECT_FALSE(IsMember(a, kGolf));  // Golf was mixed and left as it was
  EXPECT_TRUE(IsMember(b, kGolf));
  EXPECT_EQ(List()->GetCount(), kInGroup - 1);
  EXPECT_EQ(List()->FindRowOfId(a), -1);
  EXPECT_EQ(List()->FindRowOfId(b), 2);
  EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{b}));
  EXPECT_EQ(List()->GetCaretIndex(), 2);
}

// Deletes the group from Group Setup's list after Yes to its question.
void DeleteInSetup(CDlgGroupSetup& setup, const char* name) {
  auto* list = static_cast<wxListBox*>(setup.FindWindow(CDlgGroupSetup::kIdList));
  list->SetSelection(list->FindString(name));
  ShownMessage shown;
  wxTEST_DIALOG(setup.OnDelete(), ExpectMessageBox(shown, wxID_YES));
  EXPECT_EQ(shown.message, wxString("Delete ") + name + "?");
}

// Every command that takes a group's members out of it in bulk writes them
// in one transaction of the book: the book changes once, and every member
// is out (with Group Setup's Delete, the group's name too).
TEST_F(GroupCommandsTest, EveryBulkRemovalFromAGroupIsOneTransaction) {
  struct Path {
    const char* name;
    bool deletesGroup;
    std::function<void()> run;
  };
  const Path paths[] = {
      {"Group Setup > Delete", true,
       [this] {
         wxTEST_DIALOG(Command(kCmdGroupSetup),
                       ConfirmAfter<CDlgGroupSetup>([](CDlgGroupSetup& setup) { DeleteInSetup(setup, "Group 5"); }));
       }},
      {"Assign Groups > Setup > Delete", true,
       [this] {
         Select({0});
         wxTEST_DIALOG(Command(kCmdAssignGroups), ConfirmAfter<CDlgAssignGroups>([](CDlgAssignGroups& assign) {
                         wxTEST_DIALOG(assign.OnSetup(), ConfirmAfter<CDlgGroupSetup>([](CDlgGroupSetup& setup) {
                                         DeleteInSetup(setup, "Group 5");
                                       }));
                       }));
       }},
      {"Assign Groups, the group cleared for all its members", false,
       [this] {
         ShowOnly({FullBook::kGroup});
         List()->SetSel(-1, true);
         wxTEST_DIALOG(Command(kCmdAssignGroups), ConfirmAfter<CDlgAssignGroups>([](CDlgAssignGroups& dialog) {
                         Tick(dialog.GetList(), "Group 5", false);
                       }));
       }},
  };
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    FreshBook();
    const int64_t before = Changes();
    path.run();
    EXPECT_EQ(Changes(), before + 1);
    EXPECT_EQ(Db()->FindGroup("Group 5") < 0, path.deletesGroup);
    int members = 0;
    for (bool more = Db()->First(1); more; more = Db()->Next())
      if (IsInGroup(Db()->GetCurrent(), FullBook::kGroup)) ++members;
    EXPECT_EQ(members, 0);
  }
}

}  // namespace
