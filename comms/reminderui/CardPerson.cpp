#include "comms/reminderui/CardPerson.h"

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"

namespace {
// The header word of an address record.
constexpr std::uint16_t kAddressKind = 1;
constexpr int kNameFields[] = {kFieldFirstLast, kFieldOrganization, kFieldJobTitle};
}  // namespace

bool CCardPerson::IsListed(CKelvorDocData& data, const AddrRec& record) {
  return record.kind == kAddressKind && data.PassesGroupFilter(&record);
}

std::string CCardPerson::NameOf(CKelvorDocData& data, const AddrRec& record, int* nameField) {
  std::string name;
  for (int field : kNameFields) {
    if (nameField) *nameField = field;
    if (data.GetFieldTextFor(&record, nullptr, field, name, false, false, false) && !name.empty()) break;
  }
  return name;
}
