#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/store/ABBookWalk.h"
#include "core/store/ABDatabase.h"
#include "tests/support/TempHome.h"

namespace {

using Names = std::vector<std::string>;
using Direction = CABBookWalk::Direction;

// The engine's indexes.
constexpr int kByRecord = 0;
constexpr int kByName = 1;
constexpr int kLastNameField = 1;

// How a walk's loop ends.
enum class Ending { kRunsOut, kBreaks, kThrows };

// A book of three addresses, added out of name order, whose caller stands
// on the second by name (First and Next) with an unsaved change in the
// current record: what every walk must leave as it found it.
class ABBookWalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db_.StartSession(true));
    ASSERT_TRUE(db_.CreateFile(home_.Path("Walk.AB2")));
    for (const char* name : {"Cole", "Abel", "Baker"}) {
      ASSERT_TRUE(db_.BlankRecord());
      db_.SetField(kLastNameField, name);
      ASSERT_TRUE(db_.AddRecord());
    }
    ASSERT_TRUE(db_.First(kByName));
    ASSERT_TRUE(db_.Next());
    baker_ = db_.GetCurrent()->id;
    db_.SetField(kLastNameField, "Unsaved");
  }
  void TearDown() override { db_.CloseFile(); }

  // Walks, ending as told after `visits` records; the names visited.
  Names Walk(int index, Direction direction, Ending ending, size_t visits) {
    Names names;
    try {
      for (CABBookWalk walk(db_, index, direction); walk.IsOnRecord(); walk.Step()) {
        names.push_back(walk.Record().lastName);
        if (names.size() < visits) continue;
        if (ending == Ending::kBreaks) break;
        if (ending == Ending::kThrows) throw std::runtime_error("stop");
      }
    } catch (const std::runtime_error&) {
    }
    return names;
  }

  // The caller's place is untouched: the current record with its change,
  // and Next goes on by name from it.
  void ExpectCallerPlaceKept() {
    EXPECT_EQ(+db_.GetCurrent()->id, baker_);
    EXPECT_STREQ(db_.GetCurrent()->lastName, "Unsaved");
    ASSERT_TRUE(db_.Next());
    EXPECT_STREQ(db_.GetCurrent()->lastName, "Cole");
    EXPECT_FALSE(db_.Next());
  }

  TempHome home_;
  CABDatabase db_;
  int32_t baker_ = 0;
};

struct WalkCase {
  const char* what;
  int index;
  Direction direction;
  Ending ending;
  size_t visits;
  Names expected;
};

TEST_F(ABBookWalkTest, VisitsInIndexOrderAndKeepsTheCallersPlaceHoweverItEnds) {
  const WalkCase cases[] = {
      {"by name, to the end", kByName, Direction::kForward, Ending::kRunsOut, 99, {"Abel", "Baker", "Cole"}},
      {"by record, backward, to the end", kByRecord, Direction::kBackward, Ending::kRunsOut, 99,
       {"Baker", "Abel", "Cole"}},
      {"by record, breaking early", kByRecord, Direction::kForward, Ending::kBreaks, 1, {"Cole"}},
      {"by name, backward, left by an exception", kByName, Direction::kBackward, Ending::kThrows, 2,
       {"Cole", "Baker"}},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Walk(c.index, c.direction, c.ending, c.visits), c.expected);
    ExpectCallerPlaceKept();
    // Back to the second record by name with its change, for the next case.
    ASSERT_TRUE(db_.First(kByName));
    ASSERT_TRUE(db_.Next());
    db_.SetField(kLastNameField, "Unsaved");
  }
}

TEST_F(ABBookWalkTest, StepsStayAtTheEnd) {
  CABBookWalk walk(db_, kByName, Direction::kForward);
  while (walk.Step()) {
  }
  EXPECT_FALSE(walk.IsOnRecord());
  EXPECT_FALSE(walk.Step());
}

TEST(ABBookWalkEmptyTest, EmptyAndClosedBooksGiveNoRecordsAndKeepTheCurrentOne) {
  TempHome home;
  CABDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(home.Path("Empty.AB2")));
  ASSERT_TRUE(db.BlankRecord());
  db.SetField(kLastNameField, "Typed");
  {
    CABBookWalk walk(db, kByName, Direction::kForward);
    EXPECT_FALSE(walk.IsOnRecord());
    EXPECT_FALSE(walk.Step());
  }
  EXPECT_STREQ(db.GetCurrent()->lastName, "Typed");
  ASSERT_TRUE(db.CloseFile());
  CABBookWalk closed(db, kByRecord, Direction::kBackward);
  EXPECT_FALSE(closed.IsOnRecord());
  EXPECT_STREQ(db.GetCurrent()->lastName, "Typed");
}

}  // namespace
