/*
 * Pins down the table that maps each search kind to its two texts and the record fields it covers.
 * A helper asks the table about each field number in turn and gathers the accepted ones into a
 * set. The first test compares those sets and texts with a literal list, entry by entry; the
 * second covers the entry whose set that list leaves unchecked.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "browser/search/FieldKindTable.h"
#include "core/record/FieldIds.h"

namespace {

// The fields a kind's entry reaches.
std::set<int> Reached(int entry) {
  std::set<int> fields;
  // Field ids are taken to run from 0 to kFieldCount - 1; an id outside that range would never be
  // probed.
  for (int field = 0; field < kFieldCount; ++field)
    if (FieldKindTable::ReachesField(FieldKindTable::At(entry).code, field)) fields.insert(field);
  return fields;
}

struct KindCase {
  int entry;
  const char* comboText;
  const char* confirmName;
  std::set<int> fields;  // empty: not checked here
};

TEST(FieldKindTable, EachKindReachesItsFields) {
  const std::set<int> phones = {kFieldWorkPhone,     kFieldHomePhone,    kFieldWorkFax,   kFieldSecondPhone,
                                kFieldCustomPhone1,  kFieldCustomPhone2, kFieldPager,     kFieldCellularPhone,
                                kFieldSpousePhone,   kFieldHomeFax,      kFieldSpouseFax};
  // The 11 numbers plus 6 extensions give 17 fields. The fax, pager and cellular numbers add no
  // extension.
  std::set<int> phonesAndExtensions = phones;
  phonesAndExtensions.insert({kFieldWorkPhoneExt, kFieldHomePhoneExt, kFieldSecondPhoneExt, kFieldCustomPhone1Ext,
                              kFieldCustomPhone2Ext, kFieldSpousePhoneExt});
  // kFieldChild1 and kFieldSpouseTitle are absent here, since the second test expects only entry 3
  // to reach them.
  const std::set<int> names = {kFieldFirstName,       kFieldLastName,      kFieldTitle,  kFieldMiddleInitial,
                               kFieldSpouseFirstName, kFieldSpouseMiddleInitial, kFieldSpouseLastName,
                               kFieldChild2,          kFieldChild3,        kFieldChild4, kFieldChild5, kFieldChild6};
  std::set<int> namesAndOrganizations = names;
  namesAndOrganizations.insert({kFieldOrganization, kFieldSpouseOrganization});
  // Texts must match to the character: entry 7 has a trailing space in comboText but not in
  // confirmName, and entry 9 has a hyphen in one and an underscore in the other.
  const KindCase cases[] = {
      {0, "Zip/Postal Code", "Zip/Postal Code", {kFieldZip, kFieldSecondZip}},
      {1, "Area Code--Phone", "Area Code", phones},
      {2, "Prefix--Phone", "Phone Prefix", phones},
      {3, "All", "All", {}},
      {4, "Address", "Address",
       {kFieldAddressLine1, kFieldAddressLine2, kFieldSecondAddressLine1, kFieldSecondAddressLine2}},
      {5, "City", "City", {kFieldCity, kFieldSecondCity}},
      {6, "Country", "Country", {kFieldCountry, kFieldSecondCountry}},
      {7, "Custom Field ", "Custom Field", {kFieldCustomField1, kFieldCustomField2, kFieldCustomField3}},
      {8, "Date", "Date",
       {kFieldEvent1Date, kFieldEvent2Date, kFieldBirthday, kFieldSpouseBirthday, kFieldAnniversary,
        kFieldChild1Birthday, kFieldChild2Birthday, kFieldChild3Birthday, kFieldChild4Birthday, kFieldChild5Birthday,
        kFieldChild6Birthday}},
      {9, "E-Mail Address", "E_Mail Address", {kFieldEmail, kFieldEmail2}},
      {10, "Job Title", "Job Title", {kFieldJobTitle, kFieldSpouseJobTitle}},
      {11, "Internet Home Page", "Internet Home Page", {kFieldHomePage}},
      {12, "Name", "Name", names},
      {13, "Name and Organization", "Name and Organization", namesAndOrganizations},
      {14, "Organization", "Organization", {kFieldOrganization, kFieldSpouseOrganization}},
      {15, "Phone Extensions", "Phone Extensions", phonesAndExtensions},
      {16, "Phone Numbers", "Phone Numbers", phonesAndExtensions},
      {17, "State", "State", {kFieldState, kFieldSecondState}},
  };
  // An assertion that ends the test, so the loop never asks for an entry beyond a shorter table.
  ASSERT_EQ(FieldKindTable::Count(), std::size(cases));
  for (const KindCase& c : cases) {
    EXPECT_STREQ(FieldKindTable::At(c.entry).comboText, c.comboText);
    EXPECT_STREQ(FieldKindTable::At(c.entry).confirmName, c.confirmName);
    if (!c.fields.empty()) {
      // Set equality fails on an extra field as well as on a missing one.
      EXPECT_EQ(Reached(c.entry), c.fields) << c.comboText;
    }
  }
}

TEST(FieldKindTable, OnlyAllReachesTheNoteChildOneSpouseTitleAndEventNames) {
  // Position of "All" in the table; it must change if the entries are reordered.
  constexpr int kAllEntry = 3;
  for (int field : {kFieldNote, kFieldChild1, kFieldSpouseTitle, kFieldEvent1Title, kFieldEvent2Title}) {
    EXPECT_TRUE(Reached(kAllEntry).count(field)) << field;
    for (int entry = 0; entry < static_cast<int>(FieldKindTable::Count()); ++entry)
      if (entry != kAllEntry) {
        EXPECT_FALSE(Reached(entry).count(field)) << field << " by " << entry;
      }
  }
  EXPECT_FALSE(Reached(kAllEntry).count(kFieldName));  // composed fields have nothing to replace
}

}  // namespace
