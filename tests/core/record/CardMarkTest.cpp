#include "core/record/CardMark.h"

#include <gtest/gtest.h>

namespace {

// Every mark with every half: what marking and unmarking make of it, and
// whether it holds the half. A character that is no mark (a damaged side
// record) counts as none when marked and stays when unmarked.
TEST(CardMarkTest, MarkingAddsAndUnmarkingTakesAwayTheHalf) {
  struct Case {
    char mark;
    char half;
    char with;
    char without;
    bool holds;
  };
  const Case cases[] = {
      {'0', '1', '1', '0', false}, {'0', '2', '2', '0', false}, {'0', '3', '3', '0', false},
      {'1', '1', '1', '0', true},  {'1', '2', '3', '1', false}, {'1', '3', '3', '1', false},
      {'2', '1', '3', '2', false}, {'2', '2', '2', '0', true},  {'2', '3', '3', '2', false},
      {'3', '1', '3', '2', true},  {'3', '2', '3', '1', true},  {'3', '3', '3', '0', true},
      {'x', '1', '1', 'x', false}, {'9', '2', '2', '9', false}, {'\0', '1', '1', '\0', false},
      {'1', '0', '1', '1', false}, {'3', '0', '3', '3', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardMark::With(c.mark, c.half), c.with) << c.mark << c.half;
    EXPECT_EQ(CardMark::Without(c.mark, c.half), c.without) << c.mark << c.half;
    EXPECT_EQ(CardMark::Holds(c.mark, c.half), c.holds) << c.mark << c.half;
  }
}

}  // namespace
