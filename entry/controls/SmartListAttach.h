#pragma once

class CArrayMatch;
class CSmartEntryLists;

// Binds the matcher of a completing edit to the list among a book's Smart
// Data Entry lists that serves the field: the list of its values, or, for the
// two city fields, the city/state pairs. The in-place row editor binds its
// edits this way; a field without a list (or one that only the address pages
// bind) leaves the matcher unbound.
void AttachSmartList(CArrayMatch& matcher, const CSmartEntryLists& lists, int fieldId);
