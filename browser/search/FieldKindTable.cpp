/*
 * Holds the fixed list of field kinds and the rules that decide which dictionary fields a kind's
 * code reaches. ReachesField looks up a field's search kind and hands it to Reaches, where a few
 * codes have rules of their own and the rest match by equality.
 */
#include "browser/search/FieldKindTable.h"

#include <iterator>

#include "core/record/FieldTable.h"

namespace {

// Search kinds of the field dictionary that a code names specially.
constexpr int32_t kNameKind = 11;
constexpr int32_t kOrganizationKind = 13;
// The note's kind, which no code but "All" reaches.
constexpr int32_t kNoteKind = 12;
// The codes that reach exactly the fields of their own search kind.
constexpr int32_t kFirstPlainCode = 2;
// The range also spans 12, 14, 15 and 16; Reaches excludes the first by name and handles the
// others in cases before the range is tested.
constexpr int32_t kLastPlainCode = 17;

// The order is part of the interface: kZipEntry, kAreaCodeEntry and kDateEntry are positions 0, 1
// and 8 here, so moving a row means changing them too.
constexpr FieldKind kKinds[] = {
    {"Zip/Postal Code", 2, "Zip/Postal Code"},
    {"Area Code--Phone", FieldKindTable::kAreaCode, "Area Code"},
    {"Prefix--Phone", FieldKindTable::kPhonePrefix, "Phone Prefix"},
    {"All", FieldKindTable::kAll, "All"},
    {"Address", 3, "Address"},
    {"City", 4, "City"},
    {"Country", 5, "Country"},
    {"Custom Field ", 6, "Custom Field"},
    {"Date", 7, "Date"},
    {"E-Mail Address", 8, "E_Mail Address"},
    {"Job Title", 9, "Job Title"},
    {"Internet Home Page", 10, "Internet Home Page"},
    {"Name", kNameKind, "Name"},
    {"Name and Organization", FieldKindTable::kNameAndOrganization, "Name and Organization"},
    {"Organization", kOrganizationKind, "Organization"},
    {"Phone Extensions", FieldKindTable::kPhoneExtensions, "Phone Extensions"},
    {"Phone Numbers", FieldKindTable::kPhoneNumbers, "Phone Numbers"},
    {"State", 17, "State"},
};
static_assert(std::size(kKinds) == 18);

bool IsPhoneKind(int32_t searchKind) {
  return searchKind == FieldKindTable::kPhoneExtensions || searchKind == FieldKindTable::kPhoneNumbers;
}

}  // namespace

size_t FieldKindTable::Count() { return std::size(kKinds); }

const FieldKind& FieldKindTable::At(int index) {
  return index >= 0 && static_cast<size_t>(index) < std::size(kKinds) ? kKinds[index] : kKinds[0];
}

bool FieldKindTable::Reaches(int32_t code, int32_t searchKind) {
  switch (code) {
    case kAreaCode:
    // Both parts are looked for in phone numbers only, not in extensions.
    case kPhonePrefix: return searchKind == kPhoneNumbers;
    case kNameAndOrganization: return searchKind == kNameKind || searchKind == kOrganizationKind;
    case kPhoneExtensions:
    // Either phone code reaches both phone kinds, so 15 and 16 select the same fields.
    case kPhoneNumbers: return IsPhoneKind(searchKind);
    case kAll: return searchKind != kSearchKindNone;
    // Code 7 reaches search kind 7 alone, while code 12 reaches nothing.
    default: return code >= kFirstPlainCode && code <= kLastPlainCode && code != kNoteKind && searchKind == code;
  }
}

bool FieldKindTable::ReachesField(int32_t code, int fieldId) {
  const FieldInfo* info = GetFieldInfo(fieldId);
  return info && Reaches(code, info->searchKind);
}
