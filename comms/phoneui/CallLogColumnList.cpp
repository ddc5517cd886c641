/*
 * Shows the call list as rows of text cells and sizes their columns. Both measuring and drawing
 * take their text from CellText, so a value column is measured by the text it will show.
 * SetColumnWidths looks at the rows the list holds at that moment, so the rows must go in first.
 * In painting, EraseRow notes the row and DrawCell fetches the text by it, so a row has to be
 * erased before its cells are drawn.
 */
#include "comms/phoneui/CallLogColumnList.h"

#include <wx/control.h>
#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <set>
#include <string>

#include "comms/phone/PhoneCallList.h"
#include "core/services/WindowText.h"

namespace {

enum Column { kDate, kTime, kName, kNumber, kTopic, kDuration };

// A text with each of its digits as 0: texts of one form take one width.
std::string FormOf(std::string text) {
  // "10:45" and "09:30" both become "00:00", while "9:30" stays apart as "0:00".
  for (char& c : text)
    if (c >= '0' && c <= '9') c = '0';
  return text;
}

}  // namespace

std::string CCallLogColumnList::CellText(int row, int column) const {
  const CPhoneCall* call = calls_.GetAt(row);
  // A row for which the call list gives null has empty cells, as has a column outside the six.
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

bool CCallLogColumnList::IsRightAligned(int column) { return !IsFreeText(column); }

bool CCallLogColumnList::IsFreeText(int column) { return column == kName || column == kTopic; }

void CCallLogColumnList::SetColumnWidths(const int (&widths)[kColumnCount]) {
  SetColumnCount(kColumnCount);
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  for (int column = 0; column < kColumnCount; ++column) {
    int width = widths[column];
    if (!IsFreeText(column)) {
      // A long log holds thousands of dates and numbers but few forms of
      // them: one text of each form is measured (digits are drawn alike).
      std::set<std::string> forms;
      for (int row = 0; row < GetCount(); ++row) {
        const std::string text = CellText(row, column);
        // The insert tells whether the form is new, so a repeated one is not measured. With a
        // margin of 6, a text 75 wide raises a column of 80 to 87.
        if (forms.insert(FormOf(text)).second)
          width = std::max(width, dc.GetTextExtent(WindowText(text)).x + 2 * kCellMargin);
      }
    }
    SetColumnWidth(column, width);
  }
}

wxString CCallLogColumnList::ShownText(wxDC& dc, int row, int column) const {
  const wxString text = WindowText(CellText(row, column));
  const int room = GetColumnWidth(column) - 2 * kCellMargin;
  return IsFreeText(column) ? wxControl::Ellipsize(text, dc, wxELLIPSIZE_END, room) : text;
}

wxCoord CCallLogColumnList::OnMeasureItem(size_t n) const {
  // Zero stands for not measured yet.
  if (rowHeight_ == 0) rowHeight_ = CListBxColumn::OnMeasureItem(n);
  return rowHeight_;
}

// Every row in the window's colours; the selected one as the base list
// draws it.
void CCallLogColumnList::EraseRow(wxDC& dc, const wxRect& rect, size_t row, const wxBrush& background,
                                  bool selected) const {
  // DrawCell is handed the item data and not the row, so the row is kept here for it.
  drawnRow_ = static_cast<int>(row);
  const wxBrush plain(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  CListBxColumn::EraseRow(dc, rect, row, selected ? background : plain, selected);
}

void CCallLogColumnList::DrawCell(wxDC& dc, long, int column, const wxRect& cell, bool) const {
  const wxRect inner = cell.Deflate(kCellMargin, 0);
  const int align = (IsRightAligned(column) ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxALIGN_BOTTOM;
  wxDCClipper clip(dc, inner);
  dc.DrawLabel(ShownText(dc, drawnRow_, column), inner, align);
}
