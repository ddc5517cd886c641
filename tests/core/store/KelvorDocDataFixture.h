#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/services/ABUtility.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "tests/core/services/IntlFixture.h"

// Stands in for a book's first view: its list answers with set values and
// counts what the data services asked of it.
class FakeDocView : public DocViewLink {
 public:
  int GetScrollOffset() override { return scrollOffset; }
  bool ActiveListHasRows() override { return hasRows; }
  std::vector<int32_t> GetListedRecordIds() override { return {}; }
  std::vector<int32_t> GetSelectedRecordIds() override { return {}; }
  void RepaintActiveList() override { ++repaints; }
  void RefreshActiveList() override { ++refreshes; }
  void ResortActiveList() override { ++resorts; }
  void GetSortKeys(bool browser, int32_t (&keys)[3]) override {
    std::memcpy(keys, browser ? browserKeys : trackerKeys, sizeof keys);
  }
  void SetSortKeys(bool browser, const int32_t (&keys)[3]) override {
    std::memcpy(browser ? browserKeys : trackerKeys, keys, sizeof keys);
  }
  WinPlacementRec GetFramePlacement() override { return placement; }
  int CommitInPlaceEdit() override { return commitResult; }

  int scrollOffset = 0;
  bool hasRows = true;
  int repaints = 0;
  int refreshes = 0;
  int resorts = 0;
  int commitResult = 1;
  int32_t browserKeys[3] = {-1, -1, -1};
  int32_t trackerKeys[3] = {-1, -1, -1};
  WinPlacementRec placement{};
};

// A field id and its text.
using FieldTexts = std::vector<std::pair<int, std::string>>;

// A new book in a temporary home (dates as "M/d/yy") with its data services,
// the default card-list names and the five labels set.
class KelvorDocDataTest : public IntlFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    options_.lastFirst = true;
    options_.customField1 = "Boat";
    options_.customField2 = "Car";
    options_.customField3 = "Plane";
    options_.customPhone1 = "Office";
    options_.customPhone2 = "Cabin";
    path_ = home_.Path("Fixture.AB2");
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(path_));
    theUtility.DefaultCardListNames(db_.GetCardListTable());
    ASSERT_TRUE(db_.WriteCardLists());
    doc_.SetDatabase(&db_);
    doc_.SetPath(path_);
  }
  void TearDown() override { db_.CloseFile(); }

  // Adds an address with these stored fields, member of these groups; its id.
  int32_t Add(const FieldTexts& fields, std::initializer_list<int> groups = {}) {
    EXPECT_TRUE(db_.BlankRecord());
    for (const auto& [id, text] : fields) db_.SetField(id, text.c_str());
    for (int group : groups) db_.SetGroupMember(group, true);
    EXPECT_TRUE(db_.AddRecord());
    return db_.GetCurrent()->id;
  }

  std::string Text(int fieldId, bool sortForm = false, bool printForm = false, bool blankAfterCity = false) {
    std::string text = "stale";
    EXPECT_TRUE(doc_.GetFieldText(fieldId, text, sortForm, printForm, blankAfterCity)) << fieldId;
    return text;
  }

  ProgramOptions options_;
  std::string path_;
  CABAddressDatabase db_;
  CKelvorDocData doc_{options_};
};
