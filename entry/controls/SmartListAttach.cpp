#include "entry/controls/SmartListAttach.h"

#include "entry/controls/ArrayMatch.h"
#include "entry/lists/SmartEntryLists.h"

namespace {

constexpr int kCityField = 7;
constexpr int kSecondCityField = 21;

struct FieldList {
  int fieldId;
  CSmartEntryLists::List list;
};

// The fields the row editor completes, with their lists.
constexpr FieldList kFieldLists[] = {
    {0, CSmartEntryLists::kFirstNames},       {95, CSmartEntryLists::kFirstNames},
    {1, CSmartEntryLists::kLastNames},        {97, CSmartEntryLists::kLastNames},
    {2, CSmartEntryLists::kTitles},           {94, CSmartEntryLists::kTitles},
    {4, CSmartEntryLists::kOrganizations},    {3, CSmartEntryLists::kJobTitles},
    {5, CSmartEntryLists::kAddressLine1},     {6, CSmartEntryLists::kAddressLine2},
    {8, CSmartEntryLists::kStates},           {22, CSmartEntryLists::kStates},
    {9, CSmartEntryLists::kZips},             {23, CSmartEntryLists::kZips},
    {10, CSmartEntryLists::kCountries},       {24, CSmartEntryLists::kCountries},
    {11, CSmartEntryLists::kWorkPhones},      {13, CSmartEntryLists::kHomePhones},
    {98, CSmartEntryLists::kHomePhones},      {15, CSmartEntryLists::kFaxes},
    {111, CSmartEntryLists::kFaxes},          {19, CSmartEntryLists::kSecAddressLine1},
    {20, CSmartEntryLists::kSecAddressLine2}, {25, CSmartEntryLists::kSecPhones},
    {39, CSmartEntryLists::kCustomPhones1},   {42, CSmartEntryLists::kCustomPhones2},
    {16, CSmartEntryLists::kCustomFields1},   {17, CSmartEntryLists::kCustomFields2},
    {109, CSmartEntryLists::kCustomFields3},  {34, CSmartEntryLists::kEventTitles},
    {37, CSmartEntryLists::kEventTitles},     {90, CSmartEntryLists::kPagers},
    {91, CSmartEntryLists::kCellularPhones},
};

}  // namespace

void AttachSmartList(CArrayMatch& matcher, const CSmartEntryLists& lists, int fieldId) {
  if (fieldId == kCityField || fieldId == kSecondCityField) {
    matcher.SetPairList(&lists.GetPairList());
    return;
  }
  for (const FieldList& entry : kFieldLists) {
    if (entry.fieldId != fieldId) continue;
    matcher.SetList(&lists.GetList(entry.list));
    return;
  }
  matcher.SetList(nullptr);
}
