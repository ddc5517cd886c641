/*
 * Builds the list of column choices for a book and translates between an entry's index, its field
 * and its text. The constructor asks the book for a caption for each id from OfferedFields, sorts
 * what it gets and puts it behind the two special entries. IndexOf and FieldOf then search that
 * list from the top, so the first match wins.
 */
#include "printcustom/ColumnOrderChoices.h"

#include <algorithm>

#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/store/KelvorDocData.h"
#include "printdefs/ABBaseReportDef.h"

namespace {

// Both ends are included; a first above last adds nothing.
void AddRange(std::vector<int>& ids, int first, int last) {
  for (int id = first; id <= last; ++id) ids.push_back(id);
}

bool SameText(const std::string& a, const std::string& b) { return CompareNoCase1252(a.c_str(), b.c_str()) == 0; }

}  // namespace

std::vector<int> ColumnOrderChoices::OfferedFields() {
  std::vector<int> ids;
  for (int id = kFieldFirstName; id <= kFieldEvent2Date; ++id)
    if (id != kFieldUnused27 && id != kFieldName && id != kFieldColumn1) ids.push_back(id);
  AddRange(ids, kFieldEmail, kFieldSpousePhoneAndExt);
  AddRange(ids, kFieldEmail2, kFieldChild6Birthday);
  return ids;
}

ColumnOrderChoices::ColumnOrderChoices(const CKelvorDocData* book) {
  std::vector<ColumnChoice> captions;
  for (int field : book ? OfferedFields() : std::vector<int>()) {
    std::string caption;
    if (book->GetFieldCaption(field, caption, true) && !caption.empty()) captions.push_back({caption, field});
  }
  // A stable sort leaves captions that differ just in letter case in the order of OfferedFields,
  // which settles the one FieldOf finds.
  std::stable_sort(captions.begin(), captions.end(), [](const ColumnChoice& a, const ColumnChoice& b) {
    return CompareNoCase1252(a.text.c_str(), b.text.c_str()) < 0;
  });
  // The special entries go in after sorting, so "<NONE>" stays at index 0 and "<CURRENT>" at 1
  // whatever the captions are.
  entries_ = {{kNoneText, kColumnNone}, {kCurrentText, kColumnCurrent}};
  entries_.insert(entries_.end(), captions.begin(), captions.end());
}

int ColumnOrderChoices::IndexOf(int32_t field) const {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [field](const ColumnChoice& e) { return e.field == field; });
  return entry == entries_.end() ? -1 : static_cast<int>(entry - entries_.begin());
}

int32_t ColumnOrderChoices::FieldOf(const std::string& text) const {
  const auto entry =
      std::find_if(entries_.begin(), entries_.end(), [&text](const ColumnChoice& e) { return SameText(e.text, text); });
  return entry == entries_.end() ? kColumnCurrent : entry->field;
}
