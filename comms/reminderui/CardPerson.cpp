/*
 * Decides which records count as people and which of three fields names them.
 */
#include "comms/reminderui/CardPerson.h"

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"

namespace {
// The order is the order of preference.
constexpr int kNameFields[] = {kFieldFirstLast, kFieldOrganization, kFieldJobTitle};
}  // namespace

bool CCardPerson::IsListed(CKelvorDocData& data, const AddrRec& record) {
  return record.kind == kAddressRecordKind && data.PassesGroupFilter(&record);
}

std::string CCardPerson::NameOf(CKelvorDocData& data, const AddrRec& record, int* nameField) {
  std::string name;
  for (int field : kNameFields) {
    // Set before the field is tried, so it ends as the field that broke the loop, or as the last
    // one tried.
    if (nameField) *nameField = field;
    if (data.GetFieldTextFor(&record, nullptr, field, name, false, false, false) && !name.empty()) break;
  }
  return name;
}
