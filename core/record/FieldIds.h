#pragma once

// The ids of the address fields: every field of the dictionary, stored or
// composed, numbered 0 to 146. The number is what books, column sets and
// print settings keep on disk, so a field never changes its number.

#include <cstdint>

enum FieldId : int32_t {
  kFieldFirstName = 0,                   // Name - First
  kFieldLastName = 1,                    // Name - Last
  kFieldTitle = 2,                       // Title - Ms., Mr., etc.
  kFieldJobTitle = 3,                    // Title - Job
  kFieldOrganization = 4,                // Name - Organization
  kFieldAddressLine1 = 5,                // Primary Address - Line 1
  kFieldAddressLine2 = 6,                // Primary Address - Line 2
  kFieldCity = 7,                        // Primary Address - City
  kFieldState = 8,                       // Primary Address - State/Prov.
  kFieldZip = 9,                         // Primary Address - Zip
  kFieldCountry = 10,                    // Primary Address - Country
  kFieldWorkPhone = 11,                  // Phone - Work
  kFieldWorkPhoneExt = 12,               // Phone - Work Ext.
  kFieldHomePhone = 13,                  // Phone - Home
  kFieldHomePhoneExt = 14,               // Phone - Home Ext.
  kFieldWorkFax = 15,                    // Phone - Work Fax
  kFieldCustomField1 = 16,               // Custom Fields - Field 1
  kFieldCustomField2 = 17,               // Custom Fields - Field 2
  kFieldNote = 18,                       // Notes
  kFieldSecondAddressLine1 = 19,         // Secondary Address - Line 1
  kFieldSecondAddressLine2 = 20,         // Secondary Address - Line 2
  kFieldSecondCity = 21,                 // Secondary Address - City
  kFieldSecondState = 22,                // Secondary Address - State/Prov.
  kFieldSecondZip = 23,                  // Secondary Address - Zip
  kFieldSecondCountry = 24,              // Secondary Address - Country
  kFieldSecondPhone = 25,                // Phone - Secondary
  kFieldSecondPhoneExt = 26,             // Phone - Secondary Ext.
  kFieldUnused27 = 27,                   // no caption
  kFieldCustomField1Label = 28,          // Custom Field title 1
  kFieldCustomField2Label = 29,          // Custom Field title 2
  kFieldNameOrOrganization = 30,         // Name - Name or Organization
  kFieldName = 31,                       // Name - Last Name, First Name
  kFieldWorkPhoneAndExt = 32,            // Phone - Work & Ext.
  kFieldHomePhoneAndExt = 33,            // Phone - Home & Ext.
  kFieldEvent1AndDate = 34,              // Events - Event 1 & Date
  kFieldSecondPhoneAndExt = 35,          // Phone - Secondary & Ext.
  kFieldColumn1 = 36,                    // field of list column 1
  kFieldEvent2AndDate = 37,              // Events - Event 2 & Date
  kFieldCustomPhone1AndExt = 38,         // Phone - Custom 1 & Ext.
  kFieldCustomPhone1 = 39,               // Phone - Custom 1
  kFieldCustomPhone1Ext = 40,            // Phone - Custom 1 Ext.
  kFieldCustomPhone2AndExt = 41,         // Phone - Custom 2 & Ext.
  kFieldCustomPhone2 = 42,               // Phone - Custom 2
  kFieldCustomPhone2Ext = 43,            // Phone - Custom 2 Ext.
  kFieldEvent1Title = 44,                // Events - Event Title 1
  kFieldEvent2Title = 45,                // Events - Event Title 2
  kFieldTitleFirstLast = 46,             // Name - Title, First Name, Last Name
  kFieldTitleLast = 47,                  // Name - Title, Last Name
  kFieldCityStateZip = 48,               // Primary Address - City, State, Zip
  kFieldSecondCityStateZip = 49,         // Secondary Address - City, State, Zip
  kFieldCityStateZipCountry = 50,        // Primary Address - City, State, Zip, Country
  kFieldSecondCityStateZipCountry = 51,  // Secondary Address - City, State, Zip, Country
  kFieldCityStateCountry = 52,           // Primary Address - City, State, Country
  kFieldSecondCityStateCountry = 53,     // Secondary Address - City, State, Country
  kFieldFirstLast = 54,                  // Name - First Name, Last Name
  kFieldLastFirst = 55,                  // Name - Last Name, First Name
  kFieldEvent1Date = 56,                 // Events - Event Date 1
  kFieldEvent2Date = 57,                 // Events - Event Date 2
  kFieldSent1994 = 58,                   // 1994 Sent
  kFieldReceived1994 = 59,               // 1994 Received
  kFieldSent1995 = 60,                   // 1995 Sent
  kFieldReceived1995 = 61,               // 1995 Received
  kFieldSent1996 = 62,                   // 1996 Sent
  kFieldReceived1996 = 63,               // 1996 Received
  kFieldSent1997 = 64,                   // 1997 Sent
  kFieldReceived1997 = 65,               // 1997 Received
  kFieldSent1998 = 66,                   // 1998 Sent
  kFieldReceived1998 = 67,               // 1998 Received
  kFieldSent1999 = 68,                   // 1999 Sent
  kFieldReceived1999 = 69,               // 1999 Received
  kFieldSent2000 = 70,                   // 2000 Sent
  kFieldReceived2000 = 71,               // 2000 Received
  kFieldSent2001 = 72,                   // 2001 Sent
  kFieldReceived2001 = 73,               // 2001 Received
  kFieldSent2002 = 74,                   // 2002 Sent
  kFieldReceived2002 = 75,               // 2002 Received
  kFieldSent2003 = 76,                   // 2003 Sent
  kFieldReceived2003 = 77,               // 2003 Received
  kFieldCardList0 = 78,                  // name of card list 0
  kFieldCardList1 = 79,                  // name of card list 1
  kFieldCardList2 = 80,                  // name of card list 2
  kFieldCardList3 = 81,                  // name of card list 3
  kFieldCardList4 = 82,                  // name of card list 4
  kFieldCardList5 = 83,                  // name of card list 5
  kFieldCardList6 = 84,                  // name of card list 6
  kFieldCardList7 = 85,                  // name of card list 7
  kFieldCardList8 = 86,                  // name of card list 8
  kFieldCardList9 = 87,                  // name of card list 9
  kFieldBlank88 = 88,                    // empty caption
  kFieldEmail = 89,                      // Computer - E-Mail
  kFieldPager = 90,                      // Phone - Pager
  kFieldCellularPhone = 91,              // Phone - Cellular Phone
  kFieldMiddleInitial = 92,              // Name - Middle Initial
  kFieldHomePage = 93,                   // Computer - Internet Home Page
  kFieldSpouseTitle = 94,                // Spouse - Title
  kFieldSpouseFirstName = 95,            // Spouse - First Name
  kFieldSpouseMiddleInitial = 96,        // Spouse - Middle Initial
  kFieldSpouseLastName = 97,             // Spouse - Last Name
  kFieldSpousePhone = 98,                // Phone - Spouse Phone
  kFieldSpousePhoneExt = 99,             // Phone - Spouse Ext.
  kFieldChild1 = 100,                    // Child - Child 1 Name
  kFieldChild2 = 101,                    // Child - Child 2 Name
  kFieldChild3 = 102,                    // Child - Child 3 Name
  kFieldChild4 = 103,                    // Child - Child 4 Name
  kFieldChild5 = 104,                    // Child - Child 5 Name
  kFieldChild6 = 105,                    // Child - Child 6 Name
  kFieldBirthday = 106,                  // Events - Birthday
  kFieldSpouseBirthday = 107,            // Events - Spouse Birthday
  kFieldAnniversary = 108,               // Events- Anniversary
  kFieldCustomField3 = 109,              // Custom Fields - Field 3
  kFieldCustomField3Label = 110,         // Custom Field title 3
  kFieldHomeFax = 111,                   // Phone - Home Fax
  kFieldSpouseName = 112,                // Spouse - Last Name, First Name
  kFieldSpousePhoneAndExt = 113,         // Phone - Spouse Phone & Ext.
  kFieldNameWithSpouse = 114,            // Name (with Spouse Name)
  kFieldYearColumn = 115,                // Year Col.
  kFieldSentColumn = 116,                // Sent Col.
  kFieldReceivedColumn = 117,            // Received Col.
  kFieldCallName = 118,                  // Name (Call Log)
  kFieldCallPhone = 119,                 // Phone (Call Log)
  kFieldCallTopic = 120,                 // Topic (Call Log)
  kFieldCallNote = 121,                  // Note (Call Log)
  kFieldCallDate = 122,                  // Date (Call Log)
  kFieldCallTime = 123,                  // Time (Call Log)
  kFieldCallDuration = 124,              // Duration (Call Log)
  kFieldColumn2 = 125,                   // field of list column 2
  kFieldColumn3 = 126,                   // field of list column 3
  kFieldEmail2 = 127,                    // Computer - E-Mail 2
  kFieldSpouseOrganization = 128,        // Spouse - Organization
  kFieldSpouseJobTitle = 129,            // Spouse - Job Title
  kFieldSpouseFax = 130,                 // Spouse - Fax
  kFieldChild1Birthday = 131,            // Events - Child 1 Birthday
  kFieldChild2Birthday = 132,            // Events - Child 2 Birthday
  kFieldChild3Birthday = 133,            // Events - Child 3 Birthday
  kFieldChild4Birthday = 134,            // Events - Child 4 Birthday
  kFieldChild5Birthday = 135,            // Events - Child 5 Birthday
  kFieldChild6Birthday = 136,            // Events - Child 6 Birthday
  kFieldFirstMiddleLast = 137,           // Name - First Name, Middle, Last Name
  kFieldLastFirstMiddle = 138,           // Name - Last Name, First Name, Middle
  kFieldCoupleWithTitles = 139,          // Mr. and Mrs. - Name (with Spouse Name)
  kFieldMrAndMrsFirstLast = 140,         // Mr. and Mrs. - First Name, Last Name
  kFieldMrAndMrsLast = 141,              // Mr. and Mrs. - Last Name
  kFieldSpouseFirstLast = 142,           // Spouse - First Name, Last Name
  kFieldSpouseTitleFirstLast = 143,      // Spouse - Title, First Name, Last Name
  kFieldSpouseTitleLast = 144,           // Spouse - Title, Last Name
  kFieldCityState = 145,                 // Primary Address - City, State
  kFieldLastModified = 146,              // Last Modified Date
};

constexpr int kFieldCount = kFieldLastModified + 1;

// Runs of fields the card tracker composes: a sent and a received mark per
// card year (1994 first), then the names of the ten card lists.
constexpr int kFirstCardMarkField = kFieldSent1994;
constexpr int kLastCardMarkField = kFieldReceived2003;
constexpr int kFirstCardListField = kFieldCardList0;
constexpr int kLastCardListField = kFieldCardList9;

static_assert(kFieldCount == 147);
static_assert(kLastCardMarkField - kFirstCardMarkField + 1 == 20);
static_assert(kLastCardListField - kFirstCardListField + 1 == 10);
