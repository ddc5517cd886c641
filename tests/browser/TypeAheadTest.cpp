/*
 * Feeds single keys with chosen tick values to the type-ahead search and checks the buffer and the
 * step each key returns. The buffer and the time of the last key carry over from key to key, so
 * the order of calls and their ticks decide the results. A step says whether the key was taken,
 * whether to search, and whether that search starts at the first row.
 */
#include <gtest/gtest.h>

#include <string>

#include "browser/lists/TypeAhead.h"

namespace {

// Types each character of text at tick.
CTypeAhead::Step Type(CTypeAhead& typeAhead, const std::string& text, int64_t tick) {
  CTypeAhead::Step step;
  // Only the last key's step is returned; an empty text gives a default step.
  for (char c : text) step = typeAhead.Key(static_cast<unsigned char>(c), tick);
  return step;
}

}  // namespace

TEST(TypeAhead, QuickKeysBuildOneSearch) {
  CTypeAhead typeAhead;
  CTypeAhead::Step first = typeAhead.Key('s', 10000);
  EXPECT_TRUE(first.handled && first.firstRow && first.find);  // the first key starts a new search
  CTypeAhead::Step second = typeAhead.Key('m', 11000);
  EXPECT_TRUE(second.find);
  EXPECT_FALSE(second.firstRow);
  EXPECT_EQ(typeAhead.Buffer(), "sm");
}

TEST(TypeAhead, PauseStartsAgainFromRowZero) {
  CTypeAhead typeAhead;
  Type(typeAhead, "sm", 10000);
  // 12001 - 10000 is 2,001 ms, just past the limit, so "sm" is dropped.
  CTypeAhead::Step late = typeAhead.Key('j', 12001);
  EXPECT_TRUE(late.firstRow && late.find);
  EXPECT_EQ(typeAhead.Buffer(), "j");
  EXPECT_FALSE(typeAhead.Key('o', 14001).firstRow);  // exactly 2,000 ms is no pause
}

TEST(TypeAhead, BlanksBackspaceAndEscape) {
  CTypeAhead typeAhead;
  CTypeAhead::Step blank = typeAhead.Key(' ', 100);
  EXPECT_TRUE(blank.handled);
  EXPECT_FALSE(blank.find);
  EXPECT_EQ(typeAhead.Buffer(), "");
  Type(typeAhead, "de", 100);
  typeAhead.Key(' ', 2000);  // appended, but the key time stays at 100
  EXPECT_EQ(typeAhead.Buffer(), "de ");
  // 2101 - 100 is 2,001 ms, a pause; had the blank renewed the key time, the gap would be 101 ms.
  EXPECT_TRUE(typeAhead.Key('l', 2101).firstRow);
  CTypeAhead::Step back = typeAhead.Key(8, 2200);
  EXPECT_EQ(typeAhead.Buffer(), "");
  EXPECT_TRUE(back.firstRow);
  Type(typeAhead, "ab", 3000);
  back = typeAhead.Key(8, 3000);
  EXPECT_TRUE(back.find);
  EXPECT_FALSE(back.firstRow);
  EXPECT_EQ(typeAhead.Buffer(), "a");
  CTypeAhead::Step escape = typeAhead.Key(27, 3000);
  EXPECT_TRUE(escape.firstRow);
  EXPECT_EQ(typeAhead.Buffer(), "");
}

TEST(TypeAhead, TakesOnlySearchCharacters) {
  CTypeAhead typeAhead;
  // The unsigned loop variable passes the accented bytes as 233 and 201 instead of negative
  // numbers.
  for (unsigned char c : std::string("#&(),-./09aZ\xE9\xC9")) EXPECT_TRUE(typeAhead.Key(c, 0).handled) << int(c);
  for (unsigned char c : std::string("!*+:;@[_~\x01")) EXPECT_FALSE(typeAhead.Key(c, 0).handled) << int(c);
}

TEST(TypeAhead, HoldsAtMost29Characters) {
  CTypeAhead typeAhead;
  Type(typeAhead, std::string(30, 'a'), 0);
  EXPECT_EQ(typeAhead.Buffer(), std::string(29, 'a'));
}
