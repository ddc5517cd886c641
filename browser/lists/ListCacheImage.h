#pragma once

// The copy of a book's Address Browser list and Smart Data Entry lists that
// the list cache keeps, made from and given back to the live objects.

#include <vector>

#include "browser/lists/AddressRowModel.h"
#include "core/store/ABOpenFileCache.h"

class CSmartEntryLists;

namespace ListCacheImage {

// The rows (in list order) and the Smart Data Entry texts, empty ones left
// out.
CABOpenFileCache::BookLists Make(const CAddressRowModel& rows, const CSmartEntryLists& smartLists);
// The stored rows as list rows, in their stored order; their texts are
// moved out of lists.
std::vector<AddressRow> TakeRows(CABOpenFileCache::BookLists& lists);
// Inserts the stored texts into the Smart Data Entry lists; 0, or -1 when
// one could not be stored for want of memory.
int FillSmartLists(const CABOpenFileCache::BookLists& lists, CSmartEntryLists& smartLists);

}  // namespace ListCacheImage
