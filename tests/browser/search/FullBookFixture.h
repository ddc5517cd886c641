#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "browser/search/FindSource.h"
#include "core/store/ABAddressDatabase.h"
#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "tests/core/services/IntlFixture.h"
#include "tests/support/books/FixtureBooks.h"

// The rows of a list, as record ids.
class IdRows : public FindSource {
 public:
  int GetCount() const override { return static_cast<int>(ids.size()); }
  int32_t GetItemData(int row) const override { return ids.at(static_cast<size_t>(row)); }

  std::vector<int32_t> ids;
};

// A copy of the full book with its data services, and its addresses listed
// in the order of their numbers (row n holds the address "N%04d" of n).
class FullBookTest : public IntlFixture {
 protected:
  void SetUp() override {
    SetDatePicture("M/d/yy");
    FixtureBooks::CopyFullBookTo(path_);
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.OpenFile(path_, ""));
    data_.SetDatabase(&db_);
    AddrRec rec;
    AddrRecExt ext;
    rec.ext = &ext;
    std::map<int, int32_t> byNumber;
    db_.ForEachRecord(0, false, &rec, [&](const AddrRec& r) {
      byNumber[std::atoi(r.lastName + 1)] = r.id;
      return true;
    });
    for (const auto& [number, id] : byNumber) rows_.ids.push_back(id);
  }
  void TearDown() override { db_.CloseFile(); }

  std::string path_ = home_.Path("Find.AB2");
  ProgramOptions options_;
  CABAddressDatabase db_;
  CKelvorDocData data_{options_};
  IdRows rows_;
};
