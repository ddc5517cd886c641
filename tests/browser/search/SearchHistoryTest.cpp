/*
 * Checks the list of recent search texts kept in the profile: its order, its limit of six and its
 * handling of repeated, empty and very long texts. Tests write numbered entries directly or start
 * with none, call Save, then read the result back through Load and the separately stored last
 * text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "browser/search/SearchHistory.h"
#include "platform/Profile.h"
#include "tests/support/TempHome.h"

namespace {

class SearchHistoryTest : public testing::Test {
 protected:
  // Keys count from 1, the newest entry first, so entries[0] goes under "1".
  static void Seed(const std::vector<std::string>& entries) {
    for (size_t n = 0; n < entries.size(); ++n)
      Profile::Get().WriteString(SearchHistory::kSection, std::to_string(n + 1), entries[n]);
  }
  static std::string Last() { return Profile::Get().GetString(SearchHistory::kSection, SearchHistory::kLastKey, ""); }

  TempHome home_;
};

TEST_F(SearchHistoryTest, NewTextComesFirstAndTheOldestOfSixGoes) {
  Seed({"a1", "a2", "a3", "a4", "a5", "a6"});
  SearchHistory::Save("new");
  EXPECT_EQ(SearchHistory::Load(), (std::vector<std::string>{"new", "a1", "a2", "a3", "a4", "a5"}));
  EXPECT_EQ(Last(), "new");
}

TEST_F(SearchHistoryTest, TextAlreadyKeptMovesToTheTopWhateverItsCase) {
  Seed({"a1", "a2", "Smith", "a4", "a5", "a6"});
  SearchHistory::Save("SMITH");
  EXPECT_EQ(SearchHistory::Load(), (std::vector<std::string>{"SMITH", "a1", "a2", "a4", "a5", "a6"}));
}

TEST_F(SearchHistoryTest, ShortHistoryGrowsAndEmptyTextChangesNothing) {
  SearchHistory::Save("one");
  SearchHistory::Save("two");
  SearchHistory::Save("");
  EXPECT_EQ(SearchHistory::Load(), (std::vector<std::string>{"two", "one"}));
  EXPECT_EQ(Last(), "two");
}

// An entry longer than a Find can take is never the same text: it stays
// and the oldest goes instead.
TEST_F(SearchHistoryTest, OverlongEntryIsNeverTakenAsEqual) {
  const std::string longText(85, 'x');
  Seed({longText});
  // The two texts differ only in the case of their last six letters, so a comparison ignoring case
  // over the full length would merge them and leave one entry.
  SearchHistory::Save(longText.substr(0, 79) + std::string(6, 'X'));
  ASSERT_EQ(SearchHistory::Load().size(), 2u);
}

}  // namespace
