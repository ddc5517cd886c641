/*
 * Checks the two parts behind selecting addresses by a field's text: the phrase matcher, which
 * finds whole words between blanks in either case, and the table of fields offered. The matcher is
 * tried on pairs of phrase and field text; the table is compared entry by entry with a written-out
 * list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "browser/search/SelectFieldTable.h"
#include "browser/search/SelectPhrase.h"
#include "core/record/FieldIds.h"

namespace {

struct PhraseCase {
  const char* text;
  const char* fieldText;
  bool matches;
};

// Words are bounded by blanks or the ends of the text, so punctuation belongs to the word: "Lee"
// misses "Lee, Ann" while "Lee," finds it.
TEST(SelectPhrase, MatchesWholeWordPhrasesOnly) {
  const PhraseCase cases[] = {
      {"Ann", "Ann Lee", true},
      {"Ann", "Mary Ann", true},
      {"Ann", "Anne", false},
      {"ann", "MARY ANN", true},
      {"Lee", "Lee, Ann", false},  // the comma is not a blank
      {"Lee,", "Lee, Ann", true},
      {"Smith", "Anna Smith", true},
      {"Smith", "Smith & Co", true},
      {"Smith", "Smithers", false},
      {"Mary Ann", "Ruth Mary Ann Lee", true},
      {"Mary Ann", "Mary Anne", false},
      {"\xE9lise", "\xC9LISE Roy", true},  // accented letters in either case
      {"Ann", "", false},
  };
  for (const PhraseCase& c : cases)
    EXPECT_EQ(SelectPhrase(c.text).Matches(c.fieldText), c.matches) << c.text << " in " << c.fieldText;
}

// The needle is cut at 42 characters, blanks included: a long text matches
// the field texts that begin with its first 41 characters.
TEST(SelectPhrase, LongTextsCountUpToTheBound) {
  // The needle starts with a blank, so 41 of the 60 letters fit and the closing blank is cut off.
  // That is why a "y" may follow the 41 letters, while 40 letters are too few.
  const std::string text(60, 'x');
  EXPECT_TRUE(SelectPhrase(text).Matches(std::string(41, 'x') + "y"));
  EXPECT_FALSE(SelectPhrase(text).Matches(std::string(40, 'x')));
}

TEST(SelectFieldTable, ListsTheFiftyFiveFieldsInOrder) {
  const std::vector<int32_t> expected = {
      2,   137, 94, 142, 100, 101, 102, 103, 104, 105, 30,  4,   3,   89,  93,  5,   6,   7,   8,
      9,   10,  19, 20,  21,  22,  23,  24,  33,  35,  111, 91,  90,  32,  15,  113, 38,  41,  16,
      17,  109, 106, 108, 107, 34, 37, 127, 128, 129, 130, 131, 132, 133, 134, 135, 136};
  ASSERT_EQ(SelectFieldTable::Count(), expected.size());
  for (size_t index = 0; index < expected.size(); ++index)
    EXPECT_EQ(SelectFieldTable::FieldAt(index), expected[index]) << index;
  // One past the last entry gives -1 instead of a field.
  EXPECT_EQ(SelectFieldTable::FieldAt(expected.size()), -1);
  EXPECT_EQ(SelectFieldTable::IndexOf(kFieldFirstMiddleLast), 1u);
  // Positions count from 0, so the last of the 55 entries is 54.
  EXPECT_EQ(SelectFieldTable::IndexOf(kFieldChild6Birthday), 54u);
  EXPECT_EQ(SelectFieldTable::IndexOf(kFieldNote), 0u);  // not offered: the first entry
}

}  // namespace
