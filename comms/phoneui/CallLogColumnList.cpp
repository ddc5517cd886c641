#include "comms/phoneui/CallLogColumnList.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include "comms/phone/PhoneCallList.h"
#include "core/services/WindowText.h"

namespace {

enum Column { kDate, kTime, kName, kNumber, kTopic, kDuration };

}  // namespace

std::string CCallLogColumnList::CellText(int row, int column) const {
  const CPhoneCall* call = calls_.GetAt(row);
  if (!call) return {};
  switch (column) {
    case kDate: return call->GetDate().substr(0, kLongestCellText);
    case kTime: return call->GetTime().substr(0, kLongestCellText);
    case kName: return call->GetName().substr(0, kLongestCellText);
    case kNumber: return call->GetNumber().substr(0, kLongestCellText);
    case kTopic: return call->GetTopic().substr(0, kLongestCellText);
    case kDuration: return call->GetDuration().substr(0, kLongestCellText);
    default: return {};
  }
}

bool CCallLogColumnList::IsRightAligned(int column) { return column != kName && column != kTopic; }

wxCoord CCallLogColumnList::OnMeasureItem(size_t n) const {
  if (rowHeight_ == 0) rowHeight_ = CListBxColumn::OnMeasureItem(n);
  return rowHeight_;
}

// Every row in the window's colours; the selected one as the base list
// draws it.
void CCallLogColumnList::EraseRow(wxDC& dc, const wxRect& rect, size_t row, const wxBrush& background,
                                  bool selected) const {
  drawnRow_ = static_cast<int>(row);
  const wxBrush plain(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  CListBxColumn::EraseRow(dc, rect, row, selected ? background : plain, selected);
}

void CCallLogColumnList::DrawCell(wxDC& dc, long, int column, const wxRect& cell, bool) const {
  const wxRect inner = cell.Deflate(kCellMargin, 0);
  const int align = (IsRightAligned(column) ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxALIGN_BOTTOM;
  wxDCClipper clip(dc, inner);
  dc.DrawLabel(WindowText(CellText(drawnRow_, column)), inner, align);
}
