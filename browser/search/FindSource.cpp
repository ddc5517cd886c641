/*
 * Walks a list's rows from a start row in either direction and asks the document whether each
 * row's record matches, under one read scope held for the whole walk.
 */
#include "browser/search/FindSource.h"

#include "core/store/ABReadScope.h"
#include "core/store/KelvorDocData.h"

int FindSource::FindMatch(CKelvorDocData& document, const std::string& text, int start, bool forward) const {
  if (start < 0 || start >= GetCount()) return -1;
  const int step = forward ? 1 : -1;
  const CABReadScope reads(document.GetDatabase());
  for (int row = start; row >= 0 && row < GetCount(); row += step) {
    const int32_t id = GetItemData(row);
    if (id == kNoRecord) return -1;
    if (document.SearchRecord(text, id, false, false)) return row;
  }
  return -1;
}
