#include "core/record/FieldTable.h"

#include <array>
#include <cstring>

#include "core/record/AddrRec.h"

// Every field in id order: id, value type, maximum length, column command,
// search kind.
const FieldInfo theFieldTable[kFieldCount] = {
    {0, kValueText, 40, -1, 11},        // Name - First
    {1, kValueText, 40, -1, 11},        // Name - Last
    {2, kValueText, 40, 32806, 11},     // Title - Ms., Mr., etc.
    {3, kValueText, 40, 32807, 9},      // Title - Job
    {4, kValueText, 80, 32824, 13},     // Name - Organization
    {5, kValueText, 40, 32808, 3},      // Primary Address - Line 1
    {6, kValueText, 40, 32809, 3},      // Primary Address - Line 2
    {7, kValueText, 40, 32810, 4},      // Primary Address - City
    {8, kValueState, 40, 32811, 17},    // Primary Address - State/Prov.
    {9, kValueZip, 20, 32812, 2},       // Primary Address - Zip
    {10, kValueText, 40, 32826, 5},     // Primary Address - Country
    {11, kValuePhone, 40, -1, 16},      // Phone - Work
    {12, kValueText, 10, -1, 15},       // Phone - Work Ext.
    {13, kValuePhone, 40, -1, 16},      // Phone - Home
    {14, kValueText, 10, -1, 15},       // Phone - Home Ext.
    {15, kValuePhone, 40, 32815, 16},   // Phone - Work Fax
    {16, kValueText, 40, 32848, 6},     // Custom Fields - Field 1
    {17, kValueText, 40, 32849, 6},     // Custom Fields - Field 2
    {18, kValueText, 24576, -1, 12},    // Notes
    {19, kValueText, 40, 32816, 3},     // Secondary Address - Line 1
    {20, kValueText, 40, 32817, 3},     // Secondary Address - Line 2
    {21, kValueText, 40, 32818, 4},     // Secondary Address - City
    {22, kValueState, 40, 32819, 17},   // Secondary Address - State/Prov.
    {23, kValueZip, 20, 32820, 2},      // Secondary Address - Zip
    {24, kValueText, 40, 32827, 5},     // Secondary Address - Country
    {25, kValuePhone, 40, -1, 16},      // Phone - Secondary
    {26, kValueText, 10, -1, 15},       // Phone - Secondary Ext.
    {27, kValueText, -1, -1, 19},       // no caption
    {28, kValueText, 20, -1, 19},       // Custom Field title 1
    {29, kValueText, 20, -1, 19},       // Custom Field title 2
    {30, kValueText, -1, 32802, 19},    // Name - Name or Organization
    {31, kValueText, -1, 32823, 19},    // Name - Last Name, First Name
    {32, kValueText, -1, 32813, 19},    // Phone - Work & Ext.
    {33, kValueText, -1, 32814, 19},    // Phone - Home & Ext.
    {34, kValueText, -1, 32822, 19},    // Events - Event 1 & Date
    {35, kValueText, -1, 32821, 19},    // Phone - Secondary & Ext.
    {36, kValueText, -1, -1, 19},       // field of list column 1
    {37, kValueText, -1, 32857, 19},    // Events - Event 2 & Date
    {38, kValueText, -1, 32855, 19},    // Phone - Custom 1 & Ext.
    {39, kValuePhone, 40, -1, 16},      // Phone - Custom 1
    {40, kValueText, 10, -1, 15},       // Phone - Custom 1 Ext.
    {41, kValueText, -1, 32856, 19},    // Phone - Custom 2 & Ext.
    {42, kValuePhone, 40, -1, 16},      // Phone - Custom 2
    {43, kValueText, 10, -1, 15},       // Phone - Custom 2 Ext.
    {44, kValueText, 36, -1, 18},       // Events - Event Title 1
    {45, kValueText, 36, -1, 18},       // Events - Event Title 2
    {46, kValueText, -1, -1, 19},       // Name - Title, First Name, Last Name
    {47, kValueText, -1, -1, 19},       // Name - Title, Last Name
    {48, kValueText, -1, -1, 19},       // Primary Address - City, State, Zip
    {49, kValueText, -1, -1, 19},       // Secondary Address - City, State, Zip
    {50, kValueText, -1, -1, 19},       // Primary Address - City, State, Zip, Country
    {51, kValueText, -1, -1, 19},       // Secondary Address - City, State, Zip, Country
    {52, kValueText, -1, -1, 19},       // Primary Address - City, State, Country
    {53, kValueText, -1, -1, 19},       // Secondary Address - City, State, Country
    {54, kValueText, -1, -1, 19},       // Name - First Name, Last Name
    {55, kValueText, -1, -1, 19},       // Name - Last Name, First Name
    {56, kValueDate, -1, -1, 7},        // Events - Event Date 1
    {57, kValueDate, -1, -1, 7},        // Events - Event Date 2
    {58, kValueText, -1, 32866, 19},    // 1994 Sent
    {59, kValueText, -1, 32867, 19},    // 1994 Received
    {60, kValueText, -1, 32868, 19},    // 1995 Sent
    {61, kValueText, -1, 32885, 19},    // 1995 Received
    {62, kValueText, -1, 32869, 19},    // 1996 Sent
    {63, kValueText, -1, 32870, 19},    // 1996 Received
    {64, kValueText, -1, 32871, 19},    // 1997 Sent
    {65, kValueText, -1, 32872, 19},    // 1997 Received
    {66, kValueText, -1, 32873, 19},    // 1998 Sent
    {67, kValueText, -1, 32874, 19},    // 1998 Received
    {68, kValueText, -1, 32875, 19},    // 1999 Sent
    {69, kValueText, -1, 32876, 19},    // 1999 Received
    {70, kValueText, -1, 32877, 19},    // 2000 Sent
    {71, kValueText, -1, 32884, 19},    // 2000 Received
    {72, kValueText, -1, 32878, 19},    // 2001 Sent
    {73, kValueText, -1, 32883, 19},    // 2001 Received
    {74, kValueText, -1, 32879, 19},    // 2002 Sent
    {75, kValueText, -1, 32882, 19},    // 2002 Received
    {76, kValueText, -1, 32881, 19},    // 2003 Sent
    {77, kValueText, -1, 32880, 19},    // 2003 Received
    {78, kValueText, 40, -1, 19},       // name of card list 0
    {79, kValueText, 40, -1, 19},       // name of card list 1
    {80, kValueText, 40, -1, 19},       // name of card list 2
    {81, kValueText, 40, -1, 19},       // name of card list 3
    {82, kValueText, 40, -1, 19},       // name of card list 4
    {83, kValueText, 40, -1, 19},       // name of card list 5
    {84, kValueText, 40, -1, 19},       // name of card list 6
    {85, kValueText, 40, -1, 19},       // name of card list 7
    {86, kValueText, 40, -1, 19},       // name of card list 8
    {87, kValueText, 40, -1, 19},       // name of card list 9
    {88, kValueText, -1, -1, 19},       // empty caption
    {89, kValueText, 80, 32905, 8},     // Computer - E-Mail
    {90, kValuePhone, 40, 32906, 16},   // Phone - Pager
    {91, kValuePhone, 40, 32907, 16},   // Phone - Cellular Phone
    {92, kValueText, 2, -1, 11},        // Name - Middle Initial
    {93, kValueText, 80, 32919, 10},    // Computer - Internet Home Page
    {94, kValueText, 40, 32912, 18},    // Spouse - Title
    {95, kValueText, 40, -1, 11},       // Spouse - First Name
    {96, kValueText, 2, -1, 11},        // Spouse - Middle Initial
    {97, kValueText, 40, -1, 11},       // Spouse - Last Name
    {98, kValuePhone, 40, -1, 16},      // Phone - Spouse Phone
    {99, kValueText, 40, -1, 15},       // Phone - Spouse Ext.
    {100, kValueText, 80, 32913, 0},    // Child - Child 1 Name
    {101, kValueText, 80, 32914, 11},   // Child - Child 2 Name
    {102, kValueText, 80, 32915, 11},   // Child - Child 3 Name
    {103, kValueText, 80, 32916, 11},   // Child - Child 4 Name
    {104, kValueText, 80, 32917, 11},   // Child - Child 5 Name
    {105, kValueText, 80, 32918, 11},   // Child - Child 6 Name
    {106, kValueDate, 40, 32923, 7},    // Events - Birthday
    {107, kValueDate, 40, 32924, 7},    // Events - Spouse Birthday
    {108, kValueDate, 40, 32925, 7},    // Events- Anniversary
    {109, kValueText, 40, 32922, 6},    // Custom Fields - Field 3
    {110, kValueText, 20, -1, 19},      // Custom Field title 3
    {111, kValuePhone, 40, 32920, 16},  // Phone - Home Fax
    {112, kValueText, -1, 32911, 19},   // Spouse - Last Name, First Name
    {113, kValueText, -1, 32921, 19},   // Phone - Spouse Phone & Ext.
    {114, kValueText, -1, -1, 19},      // Name (with Spouse Name)
    {115, kValueText, -1, -1, 19},      // Year Col.
    {116, kValueText, -1, -1, 19},      // Sent Col.
    {117, kValueText, -1, -1, 19},      // Received Col.
    {118, kValueText, -1, -1, 19},      // Name (Call Log)
    {119, kValueText, -1, -1, 19},      // Phone (Call Log)
    {120, kValueText, -1, -1, 19},      // Topic (Call Log)
    {121, kValueText, -1, -1, 19},      // Note (Call Log)
    {122, kValueText, -1, -1, 19},      // Date (Call Log)
    {123, kValueText, -1, -1, 19},      // Time (Call Log)
    {124, kValueText, -1, -1, 19},      // Duration (Call Log)
    {125, kValueText, -1, -1, 19},      // field of list column 2
    {126, kValueText, -1, -1, 19},      // field of list column 3
    {127, kValueText, 80, 32971, 8},    // Computer - E-Mail 2
    {128, kValueText, 80, 32968, 13},   // Spouse - Organization
    {129, kValueText, 40, 32969, 9},    // Spouse - Job Title
    {130, kValuePhone, 40, 32970, 16},  // Spouse - Fax
    {131, kValueDate, 40, 33064, 7},    // Events - Child 1 Birthday
    {132, kValueDate, 40, 33065, 7},    // Events - Child 2 Birthday
    {133, kValueDate, 40, 33066, 7},    // Events - Child 3 Birthday
    {134, kValueDate, 40, 33067, 7},    // Events - Child 4 Birthday
    {135, kValueDate, 40, 33068, 7},    // Events - Child 5 Birthday
    {136, kValueDate, 40, 33069, 7},    // Events - Child 6 Birthday
    {137, kValueText, -1, -1, 19},      // Name - First Name, Middle, Last Name
    {138, kValueText, -1, -1, 19},      // Name - Last Name, First Name, Middle
    {139, kValueText, -1, -1, 19},      // Mr. and Mrs. - Name (with Spouse Name)
    {140, kValueText, -1, -1, 19},      // Mr. and Mrs. - First Name, Last Name
    {141, kValueText, -1, -1, 19},      // Mr. and Mrs. - Last Name
    {142, kValueText, -1, -1, 19},      // Spouse - First Name, Last Name
    {143, kValueText, -1, -1, 19},      // Spouse - Title, First Name, Last Name
    {144, kValueText, -1, -1, 19},      // Spouse - Title, Last Name
    {145, kValueText, -1, -1, 19},      // Primary Address - City, State
    {146, kValueText, -1, -1, 19},      // Last Modified Date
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

// Captions that are string-table texts sit at kCaptionBase + 2 * id (long
// form) and one above it (short form).
constexpr int kCaptionBase = 20000;
// The long forms of fields 31 and 112 when the name order is first name first.
constexpr int kFirstLastNameCaption = 20294;
constexpr int kFirstLastSpouseCaption = 20295;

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
      return fieldId == 31 ? kFirstLastNameCaption : kFirstLastSpouseCaption;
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
  const int ownLong = kCaptionBase + 2 * fieldId;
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
