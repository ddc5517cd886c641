#include <algorithm>
#include <cstdio>
#include <map>

#include "tests/kordex/KordexFixture.h"

using namespace kordex;

namespace {

using Names = std::vector<std::string>;

class KordexWalkTest : public KordexFixture {
 protected:
  void SetUp() override {
    KordexFixture::SetUp();
    ASSERT_EQ(CreateBook(), kDone);
  }
};

TEST_F(KordexWalkTest, NameIndexOrdersByLastThenFirstNameIgnoringCase) {
  Add("smith", "Bob");
  Add("Adams", "Zoe");
  Add("Smith", "Ann");
  Add("\xC9mile");  // É beside E, before S
  Add("Adams", "amy");
  ASSERT_EQ(Call(kOpFirst, kIndexByName), kDone);
  std::vector<std::string> order;
  do order.push_back(std::string(rec_->lastName) + "," + rec_->firstName);
  while (Call(kOpNext, kIndexByName) == kDone);
  EXPECT_EQ(order, (Names{"Adams,amy", "Adams,Zoe", "\xC9mile,", "Smith,Ann", "smith,Bob"}));
  EXPECT_EQ(Walk(kIndexById, true), (Names{"smith", "Adams", "Smith", "\xC9mile", "Adams"}));
}

TEST_F(KordexWalkTest, BothEndsAndAnEmptyBook) {
  EXPECT_EQ(Call(kOpFirst, kIndexByName), kNotFound);
  EXPECT_EQ(Call(kOpLast, kIndexById), kNotFound);
  Add("B");
  Add("A");
  EXPECT_EQ(Walk(kIndexByName, false), (Names{"B", "A"}));
  EXPECT_EQ(Call(kOpPrev, kIndexByName), kEndOfIndex);
  ASSERT_EQ(Call(kOpLast, kIndexByName), kDone);
  EXPECT_EQ(Call(kOpNext, kIndexByName), kEndOfIndex);
  EXPECT_EQ(Call(kOpFirst, 7), kBadIndex);
}

TEST_F(KordexWalkTest, GotoSetsTheWalkPosition) {
  Add("A");
  const int32_t b = Add("B");
  Add("C");
  ASSERT_EQ(Goto(b), kDone);
  ASSERT_EQ(Call(kOpNext, kIndexByName), kDone);
  EXPECT_STREQ(rec_->lastName, "C");
  ASSERT_EQ(Goto(b), kDone);
  ASSERT_EQ(Call(kOpPrev, kIndexByName), kDone);
  EXPECT_STREQ(rec_->lastName, "A");
}

// Records added, rewritten and deleted while walking: the walk goes on
// after the last record it loaded, so it meets what was added ahead of it,
// skips what was deleted ahead of it and meets nothing twice.
class KordexWalkUnderChangeTest : public KordexWalkTest {
 protected:
  void SetUp() override {
    KordexWalkTest::SetUp();
    for (const char* name : {"B", "D", "F", "H"}) ids_[name] = Add(name);
    other_->ext = new AddrRecExt{};
  }
  void TearDown() override {
    FreeRecord(other_);
    KordexWalkTest::TearDown();
  }
  // Adds through a second buffer, which leaves the walk position alone.
  void AddOther(const char* name) {
    ASSERT_EQ(CallOn(other_, kOpBlankRecord), kDone);
    std::strcpy(other_->lastName, name);
    ASSERT_EQ(CallOn(other_, kOpAddRecord), kDone);
  }
  void DeleteOther(const char* name) {
    other_->id = ids_.at(name);
    ASSERT_EQ(CallOn(other_, kOpDeleteRecord), kDone);
  }
  // Walks in one direction, calling `change` at every record met.
  template <typename Change>
  Names WalkChanging(bool forward, Change change) {
    Names seen;
    for (int result = Call(forward ? kOpFirst : kOpLast, kIndexByName); result == kDone;
         result = Call(forward ? kOpNext : kOpPrev, kIndexByName)) {
      seen.push_back(rec_->lastName);
      change(seen.back());
    }
    return seen;
  }

  std::map<std::string, int32_t> ids_;
  AddrRec* other_ = new AddrRec{};
};

TEST_F(KordexWalkUnderChangeTest, Forward) {
  const Names seen = WalkChanging(true, [&](const std::string& name) {
    if (name == "B") {
      SetName("A", "");  // rewritten under a name behind the position
      ASSERT_EQ(Call(kOpUpdateRecord), kDone);
      AddOther("C");     // ahead
      AddOther("AA");    // behind
      DeleteOther("F");  // ahead
    }
    if (name == "C") {
      ASSERT_EQ(Call(kOpDeleteRecord), kDone);  // the current record
    }
    if (name == "D") {
      ASSERT_EQ(Call(kOpSetGroupMember, 5, KordexValue(1)), kDone);  // rewritten, same name
      ASSERT_EQ(Call(kOpUpdateRecord), kDone);
    }
  });
  EXPECT_EQ(seen, (Names{"B", "C", "D", "H"}));
  EXPECT_EQ(Walk(kIndexByName, true), (Names{"A", "AA", "D", "H"}));
}

TEST_F(KordexWalkUnderChangeTest, Backward) {
  const Names seen = WalkChanging(false, [&](const std::string& name) {
    if (name == "H") {
      AddOther("G");     // ahead (backwards)
      AddOther("Z");     // behind
      DeleteOther("D");  // ahead
      ASSERT_EQ(Call(kOpDeleteRecord), kDone);
    }
    if (name == "F") {
      SetName("Y", "");  // rewritten under a name behind the position
      ASSERT_EQ(Call(kOpUpdateRecord), kDone);
    }
  });
  EXPECT_EQ(seen, (Names{"H", "G", "F", "B"}));
  EXPECT_EQ(Walk(kIndexByName, false), (Names{"Z", "Y", "G", "B"}));
}

// The largest book the program keeps: every record stored and met once in
// each direction of both indexes.
TEST_F(KordexWalkTest, TwoThousandTwoRecords) {
  constexpr int kCount = 2002;
  for (int i = 0; i < kCount; ++i) {
    char last[16];
    std::snprintf(last, sizeof last, "N%04d", (i * 7919) % kCount);  // added out of order
    ASSERT_NE(Add(last, "First"), 0) << i;
  }
  EXPECT_EQ(Call(kOpRecordCount), kCount);
  const Names forward = Walk(kIndexByName, true);
  ASSERT_EQ(forward.size(), static_cast<size_t>(kCount));
  EXPECT_TRUE(std::is_sorted(forward.begin(), forward.end()));
  EXPECT_EQ(std::adjacent_find(forward.begin(), forward.end()), forward.end());
  Names backward = Walk(kIndexByName, false);
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(backward, forward);
  EXPECT_EQ(Walk(kIndexById, true).size(), static_cast<size_t>(kCount));
}

}  // namespace
