/*
 * Checks which completion list each field id is attached to: every list gets a text of its own, so
 * the text a matcher completes to tells which list it was bound to. kBound holds the expected
 * pairing, and an id missing from it must complete to nothing.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "entry/controls/ArrayMatch.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/controls/SmartListAttach.h"

namespace {

using L = CSmartEntryLists;
// Stands for the city/state pairs in kBound; being negative, it cannot clash with a list index,
// which starts at 0.
constexpr int kPairs = -2;

// The list each field's row edit completes from; every other field has none.
const std::map<int, int> kBound = {
    {0, L::kFirstNames},      {95, L::kFirstNames},     {1, L::kLastNames},      {97, L::kLastNames},
    {2, L::kTitles},          {94, L::kTitles},         {4, L::kOrganizations},  {3, L::kJobTitles},
    {5, L::kAddressLine1},    {6, L::kAddressLine2},    {7, kPairs},             {21, kPairs},
    {8, L::kStates},          {22, L::kStates},         {9, L::kZips},           {23, L::kZips},
    {10, L::kCountries},      {24, L::kCountries},      {11, L::kWorkPhones},    {13, L::kHomePhones},
    {98, L::kHomePhones},     {15, L::kFaxes},          {111, L::kFaxes},        {19, L::kSecAddressLine1},
    {20, L::kSecAddressLine2}, {25, L::kSecPhones},     {39, L::kCustomPhones1}, {42, L::kCustomPhones2},
    {16, L::kCustomFields1},  {17, L::kCustomFields2},  {109, L::kCustomFields3}, {34, L::kEventTitles},
    {37, L::kEventTitles},    {90, L::kPagers},         {91, L::kCellularPhones},
};

// Each list holds one text of its own that begins with "Zq".
std::string EntryOf(int list) { return "Zq" + std::to_string(list); }

TEST(AttachSmartList, BindsEachFieldToItsList) {
  CSmartEntryLists lists;
  for (int list = 0; list < L::kListCount; ++list) lists.GetList(static_cast<L::List>(list)).Add(EntryOf(list));
  lists.GetPairList().Add("Zqcity", "ST");

  // Covers the ids 0 to 146, well past 111, the highest in kBound, so unbound ids are tried as
  // well.
  for (int fieldId = 0; fieldId < 147; ++fieldId) {
    CArrayMatch matcher;
    matcher.SetList(&lists.GetList(L::kTitles));  // bound before: attaching rebinds or unbinds
    AttachSmartList(matcher, lists, fieldId);
    const auto bound = kBound.find(fieldId);
    // Typed in lower case while the entries begin with "Zq", so the match must ignore case and
    // return the entry as stored.
    const std::string completed = matcher.Complete("zq");
    if (bound == kBound.end()) {
      EXPECT_EQ(completed, "") << "field " << fieldId;
    } else if (bound->second == kPairs) {
      EXPECT_EQ(completed, "Zqcity") << "field " << fieldId;
      // Read after Complete, since the state belongs to the city just completed.
      EXPECT_EQ(matcher.GetCompanionText(), "ST") << "field " << fieldId;
    } else {
      EXPECT_EQ(completed, EntryOf(bound->second)) << "field " << fieldId;
    }
  }
}

}  // namespace
