#pragma once

#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "tests/printwizard/PrintWizardFixture.h"

// The browser's active list as the wizard's pages see it: the records it
// lists and selects, and the selection the pages last made in it.
class FakeBrowser : public DocViewLink {
 public:
  int GetScrollOffset() override { return 0; }
  bool ActiveListHasRows() override { return !listed.empty(); }
  std::vector<int32_t> GetListedRecordIds() override { return listed; }
  std::vector<int32_t> GetSelectedRecordIds() override { return selected; }
  void SelectRecordIds(const std::vector<int32_t>& ids) override { selected = ids; }
  void RepaintActiveList() override {}
  void RefreshActiveList() override {}
  void ResortActiveList() override {}
  void GetSortKeys(bool, int32_t (&keys)[3]) override { std::fill(std::begin(keys), std::end(keys), -1); }
  void SetSortKeys(bool, const int32_t (&)[3]) override {}
  WinPlacementRec GetFramePlacement() override { return {}; }
  int CommitInPlaceEdit() override { return 1; }

  std::vector<int32_t> listed;
  std::vector<int32_t> selected;
};

// A new book with its data services, listed by a fake browser, besides the
// wizard's fresh print store.
class WizardBookFixture : public PrintWizardFixture {
 protected:
  void SetUp() override {
    PrintWizardFixture::SetUp();
    options_.lastFirst = true;
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(Home().Path("Book.AB2")));
    book_.SetDatabase(&db_);
    book_.SetView(&browser_);
  }
  void TearDown() override {
    book_.SetView(nullptr);
    db_.CloseFile();
    PrintWizardFixture::TearDown();
  }

  // Adds an address (last name, first name, organisation, job title), member
  // of these groups, and lists it in the browser; its id.
  int32_t Add(const char* last, const char* first = "", const char* organization = "", const char* job = "",
              std::initializer_list<int> groups = {}) {
    EXPECT_TRUE(db_.BlankRecord());
    db_.SetField(kFieldLastName, last);
    db_.SetField(kFieldFirstName, first);
    db_.SetField(kFieldOrganization, organization);
    db_.SetField(kFieldJobTitle, job);
    for (int group : groups) db_.SetGroupMember(group, true);
    EXPECT_TRUE(db_.AddRecord());
    browser_.listed.push_back(+db_.GetCurrent()->id);  // copied out of the packed record
    return db_.GetCurrent()->id;
  }

  // Shows only the members of one group.
  void FilterOnGroup(int group) {
    GroupFilter& filter = book_.GetGroupFilter();
    filter.showAll = 0;
    filter.showUngrouped = 0;
    std::fill(std::begin(filter.groups), std::end(filter.groups), 0);
    filter.groups[group] = 1;
  }

  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData book_{options_};
  FakeBrowser browser_;
};
