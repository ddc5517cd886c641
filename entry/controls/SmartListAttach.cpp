/*
 * Chooses, by field id, which of a book's lists a matcher completes from. The city fields are
 * answered first, with the city/state pairs; any other id is looked up in a fixed table, and one
 * not found there gets a null list. The matcher is handed pointers to the lists, not copies, so
 * the lists have to stay alive for as long as it uses them.
 */
#include "entry/controls/SmartListAttach.h"

#include "core/record/FieldIds.h"
#include "entry/controls/ArrayMatch.h"
#include "entry/lists/SmartEntryLists.h"

namespace {

// One row joins a field to its list. Several fields may name the same list: the home and spouse
// phones both use kHomePhones.
struct FieldList {
  int fieldId;
  CSmartEntryLists::List list;
};

// The fields the row editor completes, with their lists.
constexpr FieldList kFieldLists[] = {
    {kFieldFirstName, CSmartEntryLists::kFirstNames},
    {kFieldSpouseFirstName, CSmartEntryLists::kFirstNames},
    {kFieldLastName, CSmartEntryLists::kLastNames},
    {kFieldSpouseLastName, CSmartEntryLists::kLastNames},
    {kFieldTitle, CSmartEntryLists::kTitles},
    {kFieldSpouseTitle, CSmartEntryLists::kTitles},
    {kFieldOrganization, CSmartEntryLists::kOrganizations},
    {kFieldJobTitle, CSmartEntryLists::kJobTitles},
    {kFieldAddressLine1, CSmartEntryLists::kAddressLine1},
    {kFieldAddressLine2, CSmartEntryLists::kAddressLine2},
    {kFieldState, CSmartEntryLists::kStates},
    {kFieldSecondState, CSmartEntryLists::kStates},
    {kFieldZip, CSmartEntryLists::kZips},
    {kFieldSecondZip, CSmartEntryLists::kZips},
    {kFieldCountry, CSmartEntryLists::kCountries},
    {kFieldSecondCountry, CSmartEntryLists::kCountries},
    {kFieldWorkPhone, CSmartEntryLists::kWorkPhones},
    {kFieldHomePhone, CSmartEntryLists::kHomePhones},
    {kFieldSpousePhone, CSmartEntryLists::kHomePhones},
    {kFieldWorkFax, CSmartEntryLists::kFaxes},
    {kFieldHomeFax, CSmartEntryLists::kFaxes},
    {kFieldSecondAddressLine1, CSmartEntryLists::kSecAddressLine1},
    {kFieldSecondAddressLine2, CSmartEntryLists::kSecAddressLine2},
    {kFieldSecondPhone, CSmartEntryLists::kSecPhones},
    {kFieldCustomPhone1, CSmartEntryLists::kCustomPhones1},
    {kFieldCustomPhone2, CSmartEntryLists::kCustomPhones2},
    {kFieldCustomField1, CSmartEntryLists::kCustomFields1},
    {kFieldCustomField2, CSmartEntryLists::kCustomFields2},
    {kFieldCustomField3, CSmartEntryLists::kCustomFields3},
    {kFieldEvent1AndDate, CSmartEntryLists::kEventTitles},
    {kFieldEvent2AndDate, CSmartEntryLists::kEventTitles},
    {kFieldPager, CSmartEntryLists::kPagers},
    {kFieldCellularPhone, CSmartEntryLists::kCellularPhones},
};

}  // namespace

void AttachSmartList(CArrayMatch& matcher, const CSmartEntryLists& lists, int fieldId) {
  // The cities have no row in the table because they need the pair list, which goes in through
  // SetPairList instead of SetList.
  if (fieldId == kFieldCity || fieldId == kFieldSecondCity) {
    matcher.SetPairList(&lists.GetPairList());
    return;
  }
  for (const FieldList& entry : kFieldLists) {
    if (entry.fieldId != fieldId) continue;
    matcher.SetList(&lists.GetList(entry.list));
    return;
  }
  // Reached only when no row holds the id, since a match returns from inside the loop.
  matcher.SetList(nullptr);
}
