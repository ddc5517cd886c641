/*
 * Keeps the matches in two parallel vectors that grow and clear together, so one index serves
 * both; Set and Get check it against ids_ alone, and past the end they change nothing.
 */
#include "browser/search/ReplaceMatchList.h"

void CReplaceMatchList::Clear() {
  ids_.clear();
  fields_.clear();
}

size_t CReplaceMatchList::Add(int32_t recordId, uint16_t fieldId) {
  ids_.push_back(recordId);
  fields_.push_back(fieldId);
  return ids_.size() - 1;
}

void CReplaceMatchList::Set(size_t index, int32_t recordId, uint16_t fieldId) {
  if (index >= ids_.size()) return;
  ids_[index] = recordId;
  fields_[index] = fieldId;
}

bool CReplaceMatchList::Get(size_t index, int32_t& recordId, uint16_t& fieldId) const {
  if (index >= ids_.size()) return false;
  recordId = ids_[index];
  fieldId = fields_[index];
  return true;
}
