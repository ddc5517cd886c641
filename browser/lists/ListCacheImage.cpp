/*
 * Converts between the live list objects and the plain copy that a cache can keep. Make copies
 * rows, entry texts and pairs out; TakeRows and FillSmartLists bring them back, the first by
 * moving the row texts, the second by copying.
 */
#include "browser/lists/ListCacheImage.h"

#include <new>
#include <utility>

#include "entry/lists/SmartEntryLists.h"

namespace ListCacheImage {

CABOpenFileCache::BookLists Make(const CAddressRowModel& rows, const CSmartEntryLists& smartLists) {
  CABOpenFileCache::BookLists lists;
  lists.rows.reserve(static_cast<size_t>(rows.Count()));
  for (int row = 0; row < rows.Count(); ++row) lists.rows.push_back({rows.Row(row).text, rows.Row(row).id});
  for (int list = 0; list < CSmartEntryLists::kListCount; ++list) {
    const CSmartEntryList& entries = smartLists.GetList(static_cast<CSmartEntryLists::List>(list));
    for (int at = 0; at < entries.GetSize(); ++at)
      if (!entries.GetAt(at).empty()) lists.entryLists[static_cast<size_t>(list)].push_back(entries.GetAt(at));
  }
  const CSmartEntryPairList& pairs = smartLists.GetPairList();
  for (int at = 0; at < pairs.GetSize(); ++at) lists.pairs.emplace_back(pairs.GetAt(at).first, pairs.GetAt(at).second);
  return lists;
}

std::vector<AddressRow> TakeRows(CABOpenFileCache::BookLists& lists) {
  std::vector<AddressRow> rows;
  rows.reserve(lists.rows.size());
  // After the move the rows in lists are still there but their texts are no longer usable, so take
  // them once.
  for (CABOpenFileCache::Row& row : lists.rows) rows.push_back({std::move(row.text), row.itemData, false});
  return rows;
}

int FillSmartLists(const CABOpenFileCache::BookLists& lists, CSmartEntryLists& smartLists) {
  // The list number indexes both the stored array and the live lists, so the two counts must
  // agree.
  static_assert(CABOpenFileCache::kEntryListCount == CSmartEntryLists::kListCount);
  try {
    for (int list = 0; list < CSmartEntryLists::kListCount; ++list) {
      CSmartEntryList& entries = smartLists.GetList(static_cast<CSmartEntryLists::List>(list));
      for (const std::string& text : lists.entryLists[static_cast<size_t>(list)]) entries.InsertSorted(text);
    }
    for (const auto& [first, second] : lists.pairs) smartLists.GetPairList().InsertSorted(first, second);
  } catch (const std::bad_alloc&) {
    // Texts inserted before the failure stay in smartLists.
    return -1;
  }
  return 0;
}

}  // namespace ListCacheImage
