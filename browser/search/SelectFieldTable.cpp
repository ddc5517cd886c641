/*
 * Maps between positions in a fixed list of fields and field ids, and fetches the caption for a
 * position. The constant array is the single source: its order is the list order, and the lookups
 * take their bounds from its size. Caption goes through FieldAt and then CaptionField, so a
 * caption can come from another field than the one the entry stands for.
 */
#include "browser/search/SelectFieldTable.h"

#include <iterator>

#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"

namespace {

// An index is a position in this array, so inserting or moving an id shifts the indexes after it.
constexpr int32_t kSelectFields[] = {
    kFieldTitle,          kFieldFirstMiddleLast,   kFieldSpouseTitle,        kFieldSpouseFirstLast,
    kFieldChild1,         kFieldChild2,            kFieldChild3,             kFieldChild4,
    kFieldChild5,         kFieldChild6,            kFieldNameOrOrganization, kFieldOrganization,
    kFieldJobTitle,       kFieldEmail,             kFieldHomePage,           kFieldAddressLine1,
    kFieldAddressLine2,   kFieldCity,              kFieldState,              kFieldZip,
    kFieldCountry,        kFieldSecondAddressLine1, kFieldSecondAddressLine2, kFieldSecondCity,
    kFieldSecondState,    kFieldSecondZip,         kFieldSecondCountry,      kFieldHomePhoneAndExt,
    kFieldSecondPhoneAndExt, kFieldHomeFax,        kFieldCellularPhone,      kFieldPager,
    kFieldWorkPhoneAndExt, kFieldWorkFax,          kFieldSpousePhoneAndExt,  kFieldCustomPhone1AndExt,
    kFieldCustomPhone2AndExt, kFieldCustomField1,  kFieldCustomField2,       kFieldCustomField3,
    kFieldBirthday,       kFieldAnniversary,       kFieldSpouseBirthday,     kFieldEvent1AndDate,
    kFieldEvent2AndDate,  kFieldEmail2,            kFieldSpouseOrganization, kFieldSpouseJobTitle,
    kFieldSpouseFax,      kFieldChild1Birthday,    kFieldChild2Birthday,     kFieldChild3Birthday,
    kFieldChild4Birthday, kFieldChild5Birthday,    kFieldChild6Birthday};
static_assert(std::size(kSelectFields) == 55);

// The field whose caption an entry's field is listed under.
int32_t CaptionField(int32_t fieldId) {
  // Only the caption is borrowed; FieldAt still gives the full-name id.
  if (fieldId == kFieldFirstMiddleLast) return kFieldName;
  if (fieldId == kFieldSpouseFirstLast) return kFieldSpouseName;
  return fieldId;
}

}  // namespace

size_t SelectFieldTable::Count() { return std::size(kSelectFields); }

// A negative int passed as index turns into a huge size_t and so gives -1 as well.
int32_t SelectFieldTable::FieldAt(size_t index) { return index < Count() ? kSelectFields[index] : -1; }

size_t SelectFieldTable::IndexOf(int32_t fieldId) {
  for (size_t index = 0; index < Count(); ++index)
    if (kSelectFields[index] == fieldId) return index;
  // The first entry is also a real match for its own id, so a caller cannot tell 0 for "not found"
  // from 0 for kFieldTitle.
  return 0;
}

std::string SelectFieldTable::Caption(const CKelvorDocData& document, size_t index) {
  std::string caption;
  document.GetFieldCaption(CaptionField(FieldAt(index)), caption, false);
  return caption;
}
