/*
 * Checks prefix completion and stepping over sorted lists that may begin with empty entries. One
 * matcher works on a plain list, the other on city and state pairs, where a search also sets the
 * companion text to the state of the city found, or clears it. Letter case does not count, and
 * results come in the list's own spelling. FindPrefix and FindNeighbour return positions, the
 * other searches texts; no match is -1 or an empty text.
 */
#include "entry/controls/ArrayMatch.h"

#include <gtest/gtest.h>

#include <string>

#include "entry/lists/SmartEntryList.h"
#include "entry/lists/SmartEntryPairList.h"

namespace {

// A list as a book keeps it: 50 empty entries in front of the texts.
class ArrayMatchTest : public testing::Test {
 protected:
  void SetUp() override {
    list_.Reset(50);
    for (const char* text : {"Smith", "Jones", "adams", "Miller", "Smithers"}) list_.InsertSorted(text);
    match_.SetList(&list_);
    for (const auto& [city, state] : {std::pair{"Boston", "MA"}, {"Nashville", "TN"}, {"New Orleans", "LA"}})
      pairs_.InsertSorted(city, state);
    cities_.SetPairList(&pairs_);
  }

  // The lists are declared before the matchers that point to them, so they are destroyed after
  // them.
  CSmartEntryList list_;
  CArrayMatch match_;
  CSmartEntryPairList pairs_;
  CArrayMatch cities_;
};

TEST_F(ArrayMatchTest, FindsTheFirstEntryBeginningWithTheText) {
  // An empty text finds nothing, although 50 empty entries stand in the list.
  EXPECT_EQ(match_.FindPrefix(""), -1);
  EXPECT_EQ(match_.FindPrefix("sm"), 53);  // adams Jones Miller Smith Smithers from 50
  EXPECT_EQ(match_.Complete("sm"), "Smith");
  EXPECT_EQ(match_.Complete("SMITHE"), "Smithers");
  EXPECT_EQ(match_.Complete("Smiths"), "");
  EXPECT_EQ(match_.Complete("x"), "");
  EXPECT_EQ(cities_.Complete("n"), "Nashville");
  EXPECT_EQ(cities_.GetCompanionText(), "TN");
  // Both N cities match "n" and the first in order wins; the second letter moves on to New
  // Orleans, and the companion follows from TN to LA.
  EXPECT_EQ(cities_.Complete("ne"), "New Orleans");
  EXPECT_EQ(cities_.GetCompanionText(), "LA");
  EXPECT_EQ(cities_.Complete("nx"), "");
  EXPECT_EQ(cities_.GetCompanionText(), "");
}

TEST_F(ArrayMatchTest, StepsToTheNeighbouringEntries) {
  struct Case {
    const char* text;
    const char* next;
    const char* previous;
  } cases[] = {
      {"", "adams", ""},                // nothing before an empty text
      {"adams", "Jones", "adams"},      // stays on the first
      {"JONES", "Miller", "adams"},
      {"Karl", "Miller", "Miller"},     // not in the list: the entry after it
      {"Smith", "Smithers", "Miller"},
      {"smithers", "Smithers", "Smith"},  // stays on the last
      {"Zed", "Smithers", "Smithers"},
      {"a", "adams", "adams"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(match_.Next(c.text), c.next) << c.text;
    EXPECT_EQ(match_.Previous(c.text), c.previous) << c.text;
  }
  EXPECT_EQ(match_.FindNeighbour("", true), -1);
  // Past the end the last entry is the answer: five texts from position 50 end at 54.
  EXPECT_EQ(match_.FindNeighbour("zz", false), 54);
}

TEST_F(ArrayMatchTest, ListWithoutTextsOrNoListFindsNothing) {
  CSmartEntryList empties;
  empties.Reset(50);
  match_.SetList(&empties);
  EXPECT_EQ(match_.Next(""), "");
  EXPECT_EQ(match_.Next("abc"), "");
  EXPECT_EQ(match_.Previous("abc"), "");
  EXPECT_EQ(match_.Complete("abc"), "");

  CSmartEntryList none;
  match_.SetList(&none);
  EXPECT_EQ(match_.FindNeighbour("abc", false), -1);
  EXPECT_EQ(match_.Next("abc"), "");

  CArrayMatch unbound;
  EXPECT_EQ(unbound.Complete("a"), "");
  EXPECT_EQ(unbound.Next("a"), "");
  EXPECT_EQ(unbound.Previous("a"), "");
  unbound.Reset();
  unbound.SyncCompanion();
}

TEST_F(ArrayMatchTest, PairModeKeepsTheStateOfTheCityFound) {
  EXPECT_EQ(cities_.Next("Boston"), "Nashville");
  EXPECT_EQ(cities_.GetCompanionText(), "TN");
  EXPECT_EQ(cities_.Previous("New Orleans"), "Nashville");
  EXPECT_EQ(cities_.GetCompanionText(), "TN");
  cities_.Reset();
  EXPECT_EQ(cities_.GetCompanionText(), "");
  // Staying on the first entry still counts as finding it, so the companion cleared by Reset is
  // filled again.
  EXPECT_EQ(cities_.Previous("Boston"), "Boston");
  EXPECT_EQ(cities_.GetCompanionText(), "MA");
  cities_.SyncCompanion();  // no companion edit: nothing to write
  EXPECT_EQ(cities_.GetCompanionText(), "MA");
}

}  // namespace
