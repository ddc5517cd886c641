/*
 * Fits the address list to the browser column set: lastIndex serves as the column count, which is
 * 0 without a document.
 */
#include "browser/lists/ABBrowserList.h"

#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"

int CABBrowserList::GetColumnCount() const { return Data() ? Data()->GetBrowserColumns().lastIndex : 0; }

bool CABBrowserList::LoadRowRecord(CABDatabase& db, int, int32_t id) { return db.LoadRecordInto(id, &RowRecord()); }

void CABBrowserList::DrawCell(wxDC& dc, int, const wxRect& cell, const std::string& text, bool) {
  DrawCellText(dc, cell, text);
}
