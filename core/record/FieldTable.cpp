#include "core/record/FieldTable.h"

#include <array>
#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "resources/StringIds.h"

// Every field in id order: id, value type, maximum length, column command,
// search kind.
const FieldInfo theFieldTable[kFieldCount] = {
    {kFieldFirstName, kValueText, 40, -1, 11},                                     // Name - First
    {kFieldLastName, kValueText, 40, -1, 11},                                      // Name - Last
    {kFieldTitle, kValueText, 40, kCmdColumnTitle, 11},                            // Title - Ms., Mr., etc.
    {kFieldJobTitle, kValueText, 40, kCmdColumnJobTitle, 9},                       // Title - Job
    {kFieldOrganization, kValueText, 80, kCmdColumnOrganization, 13},              // Name - Organization
    {kFieldAddressLine1, kValueText, 40, kCmdColumnAddressLine1, 3},               // Primary Address - Line 1
    {kFieldAddressLine2, kValueText, 40, kCmdColumnAddressLine2, 3},               // Primary Address - Line 2
    {kFieldCity, kValueText, 40, kCmdColumnCity, 4},                               // Primary Address - City
    {kFieldState, kValueState, 40, kCmdColumnState, 17},                           // Primary Address - State/Prov.
    {kFieldZip, kValueZip, 20, kCmdColumnZip, 2},                                  // Primary Address - Zip
    {kFieldCountry, kValueText, 40, kCmdColumnCountry, 5},                         // Primary Address - Country
    {kFieldWorkPhone, kValuePhone, 40, -1, 16},                                    // Phone - Work
    {kFieldWorkPhoneExt, kValueText, 10, -1, 15},                                  // Phone - Work Ext.
    {kFieldHomePhone, kValuePhone, 40, -1, 16},                                    // Phone - Home
    {kFieldHomePhoneExt, kValueText, 10, -1, 15},                                  // Phone - Home Ext.
    {kFieldWorkFax, kValuePhone, 40, kCmdColumnWorkFax, 16},                       // Phone - Work Fax
    {kFieldCustomField1, kValueText, 40, kCmdColumnCustomField1, 6},               // Custom Fields - Field 1
    {kFieldCustomField2, kValueText, 40, kCmdColumnCustomField2, 6},               // Custom Fields - Field 2
    {kFieldNote, kValueText, 24576, -1, 12},                                       // Notes
    {kFieldSecondAddressLine1, kValueText, 40, kCmdColumnSecondAddressLine1, 3},   // Secondary Address - Line 1
    {kFieldSecondAddressLine2, kValueText, 40, kCmdColumnSecondAddressLine2, 3},   // Secondary Address - Line 2
    {kFieldSecondCity, kValueText, 40, kCmdColumnSecondCity, 4},                   // Secondary Address - City
    {kFieldSecondState, kValueState, 40, kCmdColumnSecondState, 17},               // Secondary Address - State/Prov.
    {kFieldSecondZip, kValueZip, 20, kCmdColumnSecondZip, 2},                      // Secondary Address - Zip
    {kFieldSecondCountry, kValueText, 40, kCmdColumnSecondCountry, 5},             // Secondary Address - Country
    {kFieldSecondPhone, kValuePhone, 40, -1, 16},                                  // Phone - Secondary
    {kFieldSecondPhoneExt, kValueText, 10, -1, 15},                                // Phone - Secondary Ext.
    {kFieldUnused27, kValueText, -1, -1, 19},                                      // no caption
    {kFieldCustomField1Label, kValueText, 20, -1, 19},                             // Custom Field title 1
    {kFieldCustomField2Label, kValueText, 20, -1, 19},                             // Custom Field title 2
    {kFieldNameOrOrganization, kValueText, -1, kCmdColumnNameOrOrganization, 19},  // Name - Name or Organization
    {kFieldName, kValueText, -1, kCmdColumnName, 19},                              // Name - Last Name, First Name
    {kFieldWorkPhoneAndExt, kValueText, -1, kCmdColumnWorkPhoneAndExt, 19},        // Phone - Work & Ext.
    {kFieldHomePhoneAndExt, kValueText, -1, kCmdColumnHomePhoneAndExt, 19},        // Phone - Home & Ext.
    {kFieldEvent1AndDate, kValueText, -1, kCmdColumnEvent1AndDate, 19},            // Events - Event 1 & Date
    {kFieldSecondPhoneAndExt, kValueText, -1, kCmdColumnSecondPhoneAndExt, 19},    // Phone - Secondary & Ext.
    {kFieldColumn1, kValueText, -1, -1, 19},                                       // field of list column 1
    {kFieldEvent2AndDate, kValueText, -1, kCmdColumnEvent2AndDate, 19},            // Events - Event 2 & Date
    {kFieldCustomPhone1AndExt, kValueText, -1, kCmdColumnCustomPhone1AndExt, 19},  // Phone - Custom 1 & Ext.
    {kFieldCustomPhone1, kValuePhone, 40, -1, 16},                                 // Phone - Custom 1
    {kFieldCustomPhone1Ext, kValueText, 10, -1, 15},                               // Phone - Custom 1 Ext.
    {kFieldCustomPhone2AndExt, kValueText, -1, kCmdColumnCustomPhone2AndExt, 19},  // Phone - Custom 2 & Ext.
    {kFieldCustomPhone2, kValuePhone, 40, -1, 16},                                 // Phone - Custom 2
    {kFieldCustomPhone2Ext, kValueText, 10, -1, 15},                               // Phone - Custom 2 Ext.
    {kFieldEvent1Title, kValueText, 36, -1, 18},                                   // Events - Event Title 1
    {kFieldEvent2Title, kValueText, 36, -1, 18},                                   // Events - Event Title 2
    {kFieldTitleFirstLast, kValueText, -1, -1, 19},                    // Name - Title, First Name, Last Name
    {kFieldTitleLast, kValueText, -1, -1, 19},                         // Name - Title, Last Name
    {kFieldCityStateZip, kValueText, -1, -1, 19},                      // Primary Address - City, State, Zip
    {kFieldSecondCityStateZip, kValueText, -1, -1, 19},                // Secondary Address - City, State, Zip
    {kFieldCityStateZipCountry, kValueText, -1, -1, 19},               // Primary Address - City, State, Zip, Country
    {kFieldSecondCityStateZipCountry, kValueText, -1, -1, 19},         // Secondary Address - City, State, Zip, Country
    {kFieldCityStateCountry, kValueText, -1, -1, 19},                  // Primary Address - City, State, Country
    {kFieldSecondCityStateCountry, kValueText, -1, -1, 19},            // Secondary Address - City, State, Country
    {kFieldFirstLast, kValueText, -1, -1, 19},                         // Name - First Name, Last Name
    {kFieldLastFirst, kValueText, -1, -1, 19},                         // Name - Last Name, First Name
    {kFieldEvent1Date, kValueDate, -1, -1, 7},                         // Events - Event Date 1
    {kFieldEvent2Date, kValueDate, -1, -1, 7},                         // Events - Event Date 2
    {kFieldSent1994, kValueText, -1, kCmdColumnSent1994, 19},          // 1994 Sent
    {kFieldReceived1994, kValueText, -1, kCmdColumnReceived1994, 19},  // 1994 Received
    {kFieldSent1995, kValueText, -1, kCmdColumnSent1995, 19},          // 1995 Sent
    {kFieldReceived1995, kValueText, -1, kCmdColumnReceived1995, 19},  // 1995 Received
    {kFieldSent1996, kValueText, -1, kCmdColumnSent1996, 19},          // 1996 Sent
    {kFieldReceived1996, kValueText, -1, kCmdColumnReceived1996, 19},  // 1996 Received
    {kFieldSent1997, kValueText, -1, kCmdColumnSent1997, 19},          // 1997 Sent
    {kFieldReceived1997, kValueText, -1, kCmdColumnReceived1997, 19},  // 1997 Received
    {kFieldSent1998, kValueText, -1, kCmdColumnSent1998, 19},          // 1998 Sent
    {kFieldReceived1998, kValueText, -1, kCmdColumnReceived1998, 19},  // 1998 Received
    {kFieldSent1999, kValueText, -1, kCmdColumnSent1999, 19},          // 1999 Sent
    {kFieldReceived1999, kValueText, -1, kCmdColumnReceived1999, 19},  // 1999 Received
    {kFieldSent2000, kValueText, -1, kCmdColumnSent2000, 19},          // 2000 Sent
    {kFieldReceived2000, kValueText, -1, kCmdColumnReceived2000, 19},  // 2000 Received
    {kFieldSent2001, kValueText, -1, kCmdColumnSent2001, 19},          // 2001 Sent
    {kFieldReceived2001, kValueText, -1, kCmdColumnReceived2001, 19},  // 2001 Received
    {kFieldSent2002, kValueText, -1, kCmdColumnSent2002, 19},          // 2002 Sent
    {kFieldReceived2002, kValueText, -1, kCmdColumnReceived2002, 19},  // 2002 Received
    {kFieldSent2003, kValueText, -1, kCmdColumnSent2003, 19},          // 2003 Sent
    {kFieldReceived2003, kValueText, -1, kCmdColumnReceived2003, 19},  // 2003 Received
    {kFieldCardList0, kValueText, 40, -1, 19},                         // name of card list 0
    {kFieldCardList1, kValueText, 40, -1, 19},                         // name of card list 1
    {kFieldCardList2, kValueText, 40, -1, 19},                         // name of card list 2
    {kFieldCardList3, kValueText, 40, -1, 19},                         // name of card list 3
    {kFieldCardList4, kValueText, 40, -1, 19},                         // name of card list 4
    {kFieldCardList5, kValueText, 40, -1, 19},                         // name of card list 5
    {kFieldCardList6, kValueText, 40, -1, 19},                         // name of card list 6
    {kFieldCardList7, kValueText, 40, -1, 19},                         // name of card list 7
    {kFieldCardList8, kValueText, 40, -1, 19},                         // name of card list 8
    {kFieldCardList9, kValueText, 40, -1, 19},                         // name of card list 9
    {kFieldBlank88, kValueText, -1, -1, 19},                           // empty caption
    {kFieldEmail, kValueText, 80, kCmdColumnEmail, 8},                 // Computer - E-Mail
    {kFieldPager, kValuePhone, 40, kCmdColumnPager, 16},               // Phone - Pager
    {kFieldCellularPhone, kValuePhone, 40, kCmdColumnCellularPhone, 16},           // Phone - Cellular Phone
    {kFieldMiddleInitial, kValueText, 2, -1, 11},                                  // Name - Middle Initial
    {kFieldHomePage, kValueText, 80, kCmdColumnHomePage, 10},                      // Computer - Internet Home Page
    {kFieldSpouseTitle, kValueText, 40, kCmdColumnSpouseTitle, 18},                // Spouse - Title
    {kFieldSpouseFirstName, kValueText, 40, -1, 11},                               // Spouse - First Name
    {kFieldSpouseMiddleInitial, kValueText, 2, -1, 11},                            // Spouse - Middle Initial
    {kFieldSpouseLastName, kValueText, 40, -1, 11},                                // Spouse - Last Name
    {kFieldSpousePhone, kValuePhone, 40, -1, 16},                                  // Phone - Spouse Phone
    {kFieldSpousePhoneExt, kValueText, 40, -1, 15},                                // Phone - Spouse Ext.
    {kFieldChild1, kValueText, 80, kCmdColumnChild1, 0},                           // Child - Child 1 Name
    {kFieldChild2, kValueText, 80, kCmdColumnChild2, 11},                          // Child - Child 2 Name
    {kFieldChild3, kValueText, 80, kCmdColumnChild3, 11},                          // Child - Child 3 Name
    {kFieldChild4, kValueText, 80, kCmdColumnChild4, 11},                          // Child - Child 4 Name
    {kFieldChild5, kValueText, 80, kCmdColumnChild5, 11},                          // Child - Child 5 Name
    {kFieldChild6, kValueText, 80, kCmdColumnChild6, 11},                          // Child - Child 6 Name
    {kFieldBirthday, kValueDate, 40, kCmdColumnBirthday, 7},                       // Events - Birthday
    {kFieldSpouseBirthday, kValueDate, 40, kCmdColumnSpouseBirthday, 7},           // Events - Spouse Birthday
    {kFieldAnniversary, kValueDate, 40, kCmdColumnAnniversary, 7},                 // Events- Anniversary
    {kFieldCustomField3, kValueText, 40, kCmdColumnCustomField3, 6},               // Custom Fields - Field 3
    {kFieldCustomField3Label, kValueText, 20, -1, 19},                             // Custom Field title 3
    {kFieldHomeFax, kValuePhone, 40, kCmdColumnHomeFax, 16},                       // Phone - Home Fax
    {kFieldSpouseName, kValueText, -1, kCmdColumnSpouseName, 19},                  // Spouse - Last Name, First Name
    {kFieldSpousePhoneAndExt, kValueText, -1, kCmdColumnSpousePhoneAndExt, 19},    // Phone - Spouse Phone & Ext.
    {kFieldNameWithSpouse, kValueText, -1, -1, 19},                                // Name (with Spouse Name)
    {kFieldYearColumn, kValueText, -1, -1, 19},                                    // Year Col.
    {kFieldSentColumn, kValueText, -1, -1, 19},                                    // Sent Col.
    {kFieldReceivedColumn, kValueText, -1, -1, 19},                                // Received Col.
    {kFieldCallName, kValueText, -1, -1, 19},                                      // Name (Call Log)
    {kFieldCallPhone, kValueText, -1, -1, 19},                                     // Phone (Call Log)
    {kFieldCallTopic, kValueText, -1, -1, 19},                                     // Topic (Call Log)
    {kFieldCallNote, kValueText, -1, -1, 19},                                      // Note (Call Log)
    {kFieldCallDate, kValueText, -1, -1, 19},                                      // Date (Call Log)
    {kFieldCallTime, kValueText, -1, -1, 19},                                      // Time (Call Log)
    {kFieldCallDuration, kValueText, -1, -1, 19},                                  // Duration (Call Log)
    {kFieldColumn2, kValueText, -1, -1, 19},                                       // field of list column 2
    {kFieldColumn3, kValueText, -1, -1, 19},                                       // field of list column 3
    {kFieldEmail2, kValueText, 80, kCmdColumnEmail2, 8},                           // Computer - E-Mail 2
    {kFieldSpouseOrganization, kValueText, 80, kCmdColumnSpouseOrganization, 13},  // Spouse - Organization
    {kFieldSpouseJobTitle, kValueText, 40, kCmdColumnSpouseJobTitle, 9},           // Spouse - Job Title
    {kFieldSpouseFax, kValuePhone, 40, kCmdColumnSpouseFax, 16},                   // Spouse - Fax
    {kFieldChild1Birthday, kValueDate, 40, kCmdColumnChild1Birthday, 7},           // Events - Child 1 Birthday
    {kFieldChild2Birthday, kValueDate, 40, kCmdColumnChild2Birthday, 7},           // Events - Child 2 Birthday
    {kFieldChild3Birthday, kValueDate, 40, kCmdColumnChild3Birthday, 7},           // Events - Child 3 Birthday
    {kFieldChild4Birthday, kValueDate, 40, kCmdColumnChild4Birthday, 7},           // Events - Child 4 Birthday
    {kFieldChild5Birthday, kValueDate, 40, kCmdColumnChild5Birthday, 7},           // Events - Child 5 Birthday
    {kFieldChild6Birthday, kValueDate, 40, kCmdColumnChild6Birthday, 7},           // Events - Child 6 Birthday
    {kFieldFirstMiddleLast, kValueText, -1, -1, 19},       // Name - First Name, Middle, Last Name
    {kFieldLastFirstMiddle, kValueText, -1, -1, 19},       // Name - Last Name, First Name, Middle
    {kFieldCoupleWithTitles, kValueText, -1, -1, 19},      // Mr. and Mrs. - Name (with Spouse Name)
    {kFieldMrAndMrsFirstLast, kValueText, -1, -1, 19},     // Mr. and Mrs. - First Name, Last Name
    {kFieldMrAndMrsLast, kValueText, -1, -1, 19},          // Mr. and Mrs. - Last Name
    {kFieldSpouseFirstLast, kValueText, -1, -1, 19},       // Spouse - First Name, Last Name
    {kFieldSpouseTitleFirstLast, kValueText, -1, -1, 19},  // Spouse - Title, First Name, Last Name
    {kFieldSpouseTitleLast, kValueText, -1, -1, 19},       // Spouse - Title, Last Name
    {kFieldCityState, kValueText, -1, -1, 19},             // Primary Address - City, State
    {kFieldLastModified, kValueText, -1, -1, 19},          // Last Modified Date
};

namespace {

// ---- Where the stored fields live -------------------------------------------

struct StoredField {
  int id;
  FieldPlace place;
};

#define KV_MAIN(member) \
  FieldPlace { FieldStore::Main, offsetof(AddrRecImage, member), sizeof(AddrRecImage::member) }
#define KV_DATE(member) \
  FieldPlace { FieldStore::MainDate, offsetof(AddrRecImage, member), sizeof(AddrRecImage::member) }
#define KV_EXT(member) \
  FieldPlace { FieldStore::Ext, offsetof(AddrRecExt, member), sizeof(AddrRecExt::member) }
#define KV_EXT_ROW(member, i) \
  FieldPlace { FieldStore::Ext, offsetof(AddrRecExt, member[i]), sizeof(AddrRecExt::member[i]) }

constexpr StoredField kStoredFields[] = {
    {kFieldFirstName, KV_MAIN(firstName)},
    {kFieldLastName, KV_MAIN(lastName)},
    {kFieldTitle, KV_MAIN(title)},
    {kFieldJobTitle, KV_MAIN(jobTitle)},
    {kFieldOrganization, KV_MAIN(organization)},
    {kFieldAddressLine1, KV_MAIN(address1)},
    {kFieldAddressLine2, KV_MAIN(address2)},
    {kFieldCity, KV_MAIN(city)},
    {kFieldState, KV_MAIN(state)},
    {kFieldZip, KV_MAIN(zip)},
    {kFieldCountry, KV_MAIN(country)},
    {kFieldWorkPhone, KV_MAIN(workPhone)},
    {kFieldWorkPhoneExt, KV_MAIN(workExt)},
    {kFieldHomePhone, KV_MAIN(homePhone)},
    {kFieldHomePhoneExt, KV_MAIN(homeExt)},
    {kFieldWorkFax, KV_MAIN(workFax)},
    {kFieldCustomField1, KV_MAIN(custom1)},
    {kFieldCustomField2, KV_MAIN(custom2)},
    {kFieldNote, FieldPlace{FieldStore::Note, offsetof(AddrRecImage, note), sizeof(AddrRecImage::note)}},
    {kFieldSecondAddressLine1, KV_MAIN(secAddress1)},
    {kFieldSecondAddressLine2, KV_MAIN(secAddress2)},
    {kFieldSecondCity, KV_MAIN(secCity)},
    {kFieldSecondState, KV_MAIN(secState)},
    {kFieldSecondZip, KV_MAIN(secZip)},
    {kFieldSecondCountry, KV_MAIN(secCountry)},
    {kFieldSecondPhone, KV_MAIN(secPhone)},
    {kFieldSecondPhoneExt, KV_MAIN(secExt)},
    {kFieldCustomField1Label, KV_MAIN(custom1Label)},
    {kFieldCustomField2Label, KV_MAIN(custom2Label)},
    {kFieldCustomPhone1, KV_MAIN(customPhone1)},
    {kFieldCustomPhone1Ext, KV_MAIN(customPhone1Ext)},
    {kFieldCustomPhone2, KV_MAIN(customPhone2)},
    {kFieldCustomPhone2Ext, KV_MAIN(customPhone2Ext)},
    {kFieldEvent1Title, KV_MAIN(event1Title)},
    {kFieldEvent2Title, KV_MAIN(event2Title)},
    {kFieldEvent1Date, KV_DATE(event1Date)},
    {kFieldEvent2Date, KV_DATE(event2Date)},
    {kFieldEmail, KV_EXT(email)},
    {kFieldPager, KV_EXT(pager)},
    {kFieldCellularPhone, KV_EXT(cellular)},
    {kFieldMiddleInitial, KV_EXT(middleInitial)},
    {kFieldHomePage, KV_EXT(homePage)},
    {kFieldSpouseTitle, KV_EXT(spouseTitle)},
    {kFieldSpouseFirstName, KV_EXT(spouseFirstName)},
    {kFieldSpouseMiddleInitial, KV_EXT(spouseMiddleInitial)},
    {kFieldSpouseLastName, KV_EXT(spouseLastName)},
    {kFieldSpousePhone, KV_EXT(spousePhone)},
    {kFieldSpousePhoneExt, KV_EXT(spouseExt)},
    {kFieldChild1, KV_EXT_ROW(childName, 0)},
    {kFieldChild2, KV_EXT_ROW(childName, 1)},
    {kFieldChild3, KV_EXT_ROW(childName, 2)},
    {kFieldChild4, KV_EXT_ROW(childName, 3)},
    {kFieldChild5, KV_EXT_ROW(childName, 4)},
    {kFieldChild6, KV_EXT_ROW(childName, 5)},
    {kFieldBirthday, KV_EXT(birthday)},
    {kFieldSpouseBirthday, KV_EXT(spouseBirthday)},
    {kFieldAnniversary, KV_EXT(anniversary)},
    {kFieldCustomField3, KV_EXT(custom3)},
    {kFieldCustomField3Label, KV_EXT(custom3Label)},
    {kFieldHomeFax, KV_EXT(homeFax)},
    {kFieldEmail2, KV_EXT(email2)},
    {kFieldSpouseOrganization, KV_EXT(spouseOrganization)},
    {kFieldSpouseJobTitle, KV_EXT(spouseJobTitle)},
    {kFieldSpouseFax, KV_EXT(spouseFax)},
    {kFieldChild1Birthday, KV_EXT_ROW(childBirthday, 0)},
    {kFieldChild2Birthday, KV_EXT_ROW(childBirthday, 1)},
    {kFieldChild3Birthday, KV_EXT_ROW(childBirthday, 2)},
    {kFieldChild4Birthday, KV_EXT_ROW(childBirthday, 3)},
    {kFieldChild5Birthday, KV_EXT_ROW(childBirthday, 4)},
    {kFieldChild6Birthday, KV_EXT_ROW(childBirthday, 5)},
    {kFieldLastModified, KV_EXT(lastModified)},
};

#undef KV_MAIN
#undef KV_DATE
#undef KV_EXT
#undef KV_EXT_ROW

constexpr std::array<FieldPlace, kFieldCount> BuildFieldPlaces() {
  std::array<FieldPlace, kFieldCount> places{};  // store None everywhere else
  for (const StoredField& f : kStoredFields) places[f.id] = f.place;
  return places;
}

constexpr std::array<FieldPlace, kFieldCount> kFieldPlaces = BuildFieldPlaces();
constexpr FieldPlace kNowhere{FieldStore::None, 0, 0};

// ---- Captions -----------------------------------------------------------------

// Captions that are string-table texts sit at kStrFirstFieldCaption + 2 * id (long
// form) and one above it (short form).
// The long forms of fields 31 and 112 when the name order is first name first.

enum class Caption : uint8_t {
  Text,         // the field's own string
  ByNameOrder,  // the field's own string, or its first-name-first form
  Empty,
  None,
  CustomField1,  // the label options
  CustomField2,
  CustomField3,
  CustomPhone1,
  CustomPhone2,
};

// Fields whose captions are not both their own strings.
struct CaptionRange {
  int first;
  int last;
  Caption longForm;
  Caption shortForm;
};

constexpr CaptionRange kCaptionRanges[] = {
    {kFieldCustomField1, kFieldCustomField1, Caption::Text, Caption::CustomField1},
    {kFieldCustomField2, kFieldCustomField2, Caption::Text, Caption::CustomField2},
    {kFieldUnused27, kFieldUnused27, Caption::None, Caption::None},
    {kFieldName, kFieldName, Caption::ByNameOrder, Caption::Text},
    {kFieldColumn1, kFieldColumn1, Caption::None, Caption::None},
    {kFieldCustomPhone1AndExt, kFieldCustomPhone1AndExt, Caption::Text, Caption::CustomPhone1},
    {kFieldCustomPhone2AndExt, kFieldCustomPhone2AndExt, Caption::Text, Caption::CustomPhone2},
    {kFieldCardList0, kFieldCardList9, Caption::None, Caption::None},
    {kFieldBlank88, kFieldBlank88, Caption::Empty, Caption::Empty},
    {kFieldCustomField3, kFieldCustomField3, Caption::Text, Caption::CustomField3},
    {kFieldSpouseName, kFieldSpouseName, Caption::ByNameOrder, Caption::Text},
    {kFieldNameWithSpouse, kFieldCallDuration, Caption::Text, Caption::Empty},
    {kFieldColumn2, kFieldColumn3, Caption::None, Caption::None},
    {kFieldFirstMiddleLast, kFieldCityState, Caption::Text, Caption::Empty},
};

const char* LabelOptionOf(Caption c) {
  switch (c) {
    case Caption::CustomField1:
      return "Custom Field 1";
    case Caption::CustomField2:
      return "Custom Field 2";
    case Caption::CustomField3:
      return "Custom Field 3";
    case Caption::CustomPhone1:
      return "Custom Phone 1";
    case Caption::CustomPhone2:
      return "Custom Phone 2";
    default:
      return nullptr;
  }
}

int CaptionId(Caption c, int ownId, int fieldId, bool lastFirst) {
  switch (c) {
    case Caption::Text:
      return ownId;
    case Caption::ByNameOrder:
      if (lastFirst) return ownId;
      return fieldId == kFieldName ? kStrFirstLastNameCaption : kStrFirstLastSpouseCaption;
    case Caption::Empty:
      return kEmptyCaption;
    default:
      return kNoCaption;
  }
}

}  // namespace

const FieldPlace& GetFieldPlace(int fieldId) {
  if (fieldId < 0 || fieldId >= kFieldCount) return kNowhere;
  return kFieldPlaces[fieldId];
}

const FieldInfo* GetFieldInfo(int fieldId) {
  if (fieldId < 0 || fieldId >= kFieldCount) return nullptr;
  return &theFieldTable[fieldId];
}

FieldCaptionIds GetFieldCaptionIds(int fieldId, bool lastFirst) {
  if (fieldId < 0 || fieldId >= kFieldCount) return {kNoCaption, kNoCaption, nullptr};
  Caption longForm = Caption::Text;
  Caption shortForm = Caption::Text;
  for (const CaptionRange& r : kCaptionRanges) {
    if (fieldId >= r.first && fieldId <= r.last) {
      longForm = r.longForm;
      shortForm = r.shortForm;
      break;
    }
  }
  const int ownLong = kStrFirstFieldCaption + 2 * fieldId;
  return {CaptionId(longForm, ownLong, fieldId, lastFirst), CaptionId(shortForm, ownLong + 1, fieldId, lastFirst),
          LabelOptionOf(shortForm)};
}

const char* GetFieldBytes(const AddrRec* rec, int fieldId) {
  if (!rec) return nullptr;
  const FieldPlace& place = GetFieldPlace(fieldId);
  switch (place.store) {
    case FieldStore::Main:
    case FieldStore::MainDate:
    case FieldStore::Note:
      return reinterpret_cast<const char*>(static_cast<const AddrRecImage*>(rec)) + place.offset;
    case FieldStore::Ext:
      return rec->ext ? reinterpret_cast<const char*>(rec->ext) + place.offset : nullptr;
    case FieldStore::None:
      break;
  }
  return nullptr;
}

char* GetFieldBytes(AddrRec* rec, int fieldId) {
  return const_cast<char*>(GetFieldBytes(static_cast<const AddrRec*>(rec), fieldId));
}

std::string_view GetFieldText(const AddrRec* rec, int fieldId) {
  const char* bytes = GetFieldBytes(rec, fieldId);
  if (!bytes) return {};
  return {bytes, strnlen(bytes, GetFieldPlace(fieldId).width)};
}

void StoreFieldText(char* field, size_t width, const char* text) {
  if (!field || width == 0) return;
  const size_t length = text ? strnlen(text, width - 1) : 0;
  if (length) std::memcpy(field, text, length);
  std::memset(field + length, 0, width - length);
}
