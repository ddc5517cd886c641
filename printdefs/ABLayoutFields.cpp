/*
 * Answers each question by comparing numeric ids with inclusive ranges whose ends come from
 * FieldIds.h, so renumbering or inserting a field there can change what is offered, captioned or
 * locked without an edit here.
 */
#include "printdefs/ABLayoutFields.h"

#include "core/record/FieldIds.h"

namespace {

void AddRange(std::vector<int>& ids, int first, int last) {
  // Both ends are included; a first above last adds nothing.
  for (int id = first; id <= last; ++id) ids.push_back(id);
}

bool Within(int id, int first, int last) { return id >= first && id <= last; }

}  // namespace

std::vector<int> CABLayoutFields::Offered(bool callLogOnly) {
  std::vector<int> ids;
  if (callLogOnly) {
    AddRange(ids, kFieldCallName, kFieldCallDuration);
    return ids;
  }
  // The exclusions apply to this run only; the ranges below are added whole.
  for (int id = kFieldFirstName; id <= kFieldEvent2Date; ++id)
    if (id != kFieldUnused27 && id != kFieldName && id != kFieldColumn1) ids.push_back(id);
  AddRange(ids, kFieldEmail, kFieldCellularPhone);
  AddRange(ids, kFieldEmail2, kFieldChild6Birthday);
  AddRange(ids, kFieldFirstMiddleLast, kFieldCityState);
  AddRange(ids, kFieldMiddleInitial, kFieldNameWithSpouse);
  return ids;
}

bool CABLayoutFields::ShowsCaption(int fieldId) {
  return Within(fieldId, kFieldFirstName, kFieldEvent2Date) || Within(fieldId, kFieldEmail, kFieldCallDuration) ||
         Within(fieldId, kFieldEmail2, kFieldCityState);
}

bool CABLayoutFields::LocksColumn(int fieldId) { return Within(fieldId, kFieldYearColumn, kFieldReceivedColumn); }
