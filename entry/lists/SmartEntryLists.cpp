#include "entry/lists/SmartEntryLists.h"

#include <algorithm>
#include <new>
#include <string>

#include "core/store/ABDatabase.h"
#include "core/services/ABUtility.h"
#include "core/record/FieldTable.h"
#include "resources/StringIds.h"

namespace {

// The list number of a step that feeds the city/state pairs.
constexpr int kCityPairs = -1;

// One field a record feeds into a list; a city feeds the pair list with the
// text of its state field.
struct FeedStep {
  int fieldId;
  int list;       // or kCityPairs
  bool bookLoad;  // a book's list load feeds it too
  int stateId = 0;
};

using L = CSmartEntryLists;

// The fields in the order a saved record feeds them.
const FeedStep kFeedSteps[] = {
    {kFieldLastName, L::kLastNames, true},
    {kFieldFirstName, L::kFirstNames, true},
    {kFieldSpouseLastName, L::kLastNames, false},
    {kFieldSpouseFirstName, L::kFirstNames, false},
    {kFieldOrganization, L::kOrganizations, true},
    {kFieldJobTitle, L::kJobTitles, true},
    {kFieldTitle, L::kTitles, true},
    {kFieldAddressLine1, L::kAddressLine1, true},
    {kFieldAddressLine2, L::kAddressLine2, true},
    {kFieldCity, kCityPairs, true, kFieldState},
    {kFieldSecondCity, kCityPairs, false, kFieldSecondState},
    {kFieldState, L::kStates, true},
    {kFieldSecondState, L::kStates, false},
    {kFieldZip, L::kZips, true},
    {kFieldSecondZip, L::kZips, false},
    {kFieldCountry, L::kCountries, true},
    {kFieldSecondCountry, L::kCountries, false},
    {kFieldWorkPhone, L::kWorkPhones, true},
    {kFieldHomePhone, L::kHomePhones, true},
    {kFieldWorkFax, L::kFaxes, true},
    {kFieldSecondAddressLine1, L::kSecAddressLine1, true},
    {kFieldSecondAddressLine2, L::kSecAddressLine2, true},
    {kFieldSecondPhone, L::kSecPhones, true},
    {kFieldCustomPhone1, L::kCustomPhones1, true},
    {kFieldCustomPhone2, L::kCustomPhones2, true},
    {kFieldCustomField1, L::kCustomFields1, true},
    {kFieldCustomField2, L::kCustomFields2, true},
    {kFieldCustomField3, L::kCustomFields3, true},
    {kFieldEvent1Title, L::kEventTitles, true},
    {kFieldEvent2Title, L::kEventTitles, true},
    {kFieldPager, L::kPagers, true},
    {kFieldCellularPhone, L::kCellularPhones, true},
};

// String ids of the seed data: cities with their state codes, state and
// province names with their codes, titles and event titles.

std::string TextOf(const AddrRec& rec, int fieldId) { return std::string(GetFieldText(&rec, fieldId)); }

// Runs a filling operation: 0, or -1 when memory ran out.
template <class Fill>
int Filling(Fill fill) {
  try {
    fill();
    return 0;
  } catch (const std::bad_alloc&) {
    return -1;
  }
}

}  // namespace

CSmartEntryLists::CSmartEntryLists() {
  for (CSmartEntryList& list : lists_) list.Reset(kLeadingEmpty);
}

void CSmartEntryLists::Feed(const AddrRec& rec, bool bookLoad) {
  for (const FeedStep& step : kFeedSteps) {
    if (bookLoad && !step.bookLoad) continue;
    const std::string text = TextOf(rec, step.fieldId);
    if (step.list == kCityPairs) {
      const std::string state = TextOf(rec, step.stateId);
      bookLoad ? pairs_.InsertSorted(text, state) : pairs_.Add(text, state);
    } else {
      CSmartEntryList& list = lists_[static_cast<size_t>(step.list)];
      bookLoad ? list.InsertSorted(text) : list.Add(text);
    }
  }
}

int CSmartEntryLists::AddRecord(const AddrRec& rec) {
  return Filling([&] { Feed(rec, false); });
}

int CSmartEntryLists::AddFromLoad(const AddrRec& rec) {
  return Filling([&] { Feed(rec, true); });
}

int CSmartEntryLists::AddFromStore(const CABDatabase& database) {
  const AddrRec* current = database.GetCurrent();
  return current ? AddFromLoad(*current) : 0;
}

int CSmartEntryLists::SeedDefaults() {
  if (!needsSeeding_) return 0;
  needsSeeding_ = false;
  pairs_.RemoveAll();
  return Filling([this] {
    SeedPairs();
    SeedStates();
    SeedList(kTitles, kStrFirstTitle, kStrLastTitle);
    SeedList(kEventTitles, kStrFirstEventTitle, kStrLastEventTitle);
  });
}

// "City\nST": the pair (city, state code); a text without a line break is a
// city without a state.
void CSmartEntryLists::SeedPairs() {
  std::string text;
  for (int id = kStrFirstCity; id <= kStrLastCity; ++id) {
    if (!theUtility.LoadText(id, text)) continue;
    const size_t lineBreak = text.find('\n');
    pairs_.InsertSorted(text.substr(0, lineBreak), lineBreak == std::string::npos ? "" : text.substr(lineBreak + 1));
  }
}

// "Name\nST": both the name and the last two characters, the code, go into
// the states list; texts without a line break add nothing.
void CSmartEntryLists::SeedStates() {
  CSmartEntryList& states = lists_[kStates];
  std::string text;
  for (int id = kStrFirstState; id <= kStrLastStateSlot; ++id) {
    if (!theUtility.LoadText(id, text)) continue;
    const size_t lineBreak = text.find('\n');
    if (lineBreak == std::string::npos) continue;
    states.InsertSorted(text.substr(0, lineBreak));
    states.InsertSorted(text.substr(text.size() - std::min<size_t>(2, text.size())));
  }
}

void CSmartEntryLists::SeedList(List list, int firstId, int lastId) {
  std::string text;
  for (int id = firstId; id <= lastId; ++id)
    if (theUtility.LoadText(id, text)) lists_[list].InsertSorted(text);
}
