/*
 * Builds the address rows by walking the database through the listed ids, then translates
 * selections between row numbers and record ids. The rows are a snapshot taken in the constructor,
 * so the later lookups need neither the book nor its current record.
 */
#include "printwizard/WizardAddressList.h"

#include <algorithm>

#include "core/record/FieldIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"

namespace {

// The first of the record's name, organisation and job title that is not
// empty.
std::string RowText(CKelvorDocData& book) {
  std::string text;
  for (int field : {kFieldLastFirst, kFieldOrganization, kFieldJobTitle})
    if (book.GetFieldText(field, text, false, false, false) && !text.empty()) return text;
  return std::string();
}

}  // namespace

WizardAddressList::WizardAddressList(CKelvorDocData& book, const std::vector<int32_t>& listed, bool addressesOnly) {
  CABDatabase* db = book.GetDatabase();
  if (!db) return;
  // GotoRecord has to come first, because the kind test, the group filter and RowText work on the
  // current record. The book is left on the last record reached, not on the one it started with.
  for (int32_t id : listed) {
    // A record gone from the book since it was listed has no row.
    if (!db->GotoRecord(id) || !db->GetCurrent()) continue;
    if (addressesOnly && db->GetCurrent()->kind != kAddressRecordKind) continue;
    if (!book.PassesGroupFilter()) continue;
    rows_.push_back({RowText(book), id});
  }
}

std::vector<int> WizardAddressList::RowsOf(const std::vector<int32_t>& ids) const {
  std::vector<int> rows;
  for (size_t row = 0; row < rows_.size(); ++row)
    if (std::find(ids.begin(), ids.end(), rows_[row].id) != ids.end()) rows.push_back(static_cast<int>(row));
  return rows;
}

std::vector<int32_t> WizardAddressList::IdsOf(const std::vector<int>& rows) const {
  std::vector<int32_t> ids;
  // The sign is tested before the cast, which would turn -1 into a huge index.
  for (int row : rows)
    if (row >= 0 && static_cast<size_t>(row) < rows_.size()) ids.push_back(rows_[static_cast<size_t>(row)].id);
  return ids;
}
