#include "browser/lists/ABTrackerList.h"

#include <wx/dc.h>
#include <wx/renderer.h>

#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"

namespace {

// The check mark's top-left corner lies this far left of and above the
// centre of the cell.
constexpr int kCheckOffset = 6;
constexpr int kCheckSize = 13;

}  // namespace

int CABTrackerList::GetColumnCount() const { return Data() ? Data()->GetTrackerColumns().lastIndex : 0; }

bool CABTrackerList::LoadRowRecord(CABDatabase& db, int, int32_t id) {
  if (!db.LoadRecordInto(id, &RowRecord())) return false;
  db.LoadCardMarksInto(id, &RowMarks());  // left blank when the record has none
  return true;
}

void CABTrackerList::DrawCell(wxDC& dc, int column, const wxRect& cell, const std::string& text, bool selected) {
  if (column == 1) {
    DrawCellText(dc, cell, text);
    return;
  }
  if (text.empty()) return;
  const wxPoint centre(cell.x + cell.width / 2, cell.y + cell.height / 2);
  const wxRect box(centre.x - kCheckOffset, centre.y - kCheckOffset, kCheckSize, std::min(kCheckSize, cell.height));
  wxDCClipper clip(dc, cell);
  wxRendererNative::Get().DrawCheckMark(this, dc, box, selected ? int(wxCONTROL_SELECTED) : 0);
}

void CABTrackerList::AfterFirstRecord(CABDatabase& db, bool onFirst) {
  if (!onFirst || !db.LoadCardMarks(db.GetCurrent()->id)) db.BlankCardMarks();
}
