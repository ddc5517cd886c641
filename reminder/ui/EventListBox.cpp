/*
 * Draws the rows of the reminder list on demand. The list keeps only event keys; when a row is
 * drawn or its text is asked for, the key is looked up in the store, the column's value is
 * formatted and the result is shortened to the column. The store is borrowed, so it must outlive
 * its use here or be replaced by null first.
 */
#include "reminder/ui/EventListBox.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/strconv.h>

#include "reminder/ColumnText.h"
#include "reminder/EventStore.h"
#include "reminder/ui/EventColumns.h"

namespace {

constexpr int kTextInset = CEventColumns::kTextInset;

wxString FromWindowsText(const std::string& text) {
  static wxCSConv cp1252(wxFONTENCODING_CP1252);
  return wxString(text.c_str(), cp1252, text.size());
}

}  // namespace

CEventListBox::CEventListBox(wxWindow* parent, int id, const CEventColumns& columns, int height)
    : wxVListBox(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_SUNKEN | wxVSCROLL), columns_(columns) {
  // Taking the outer size after setting the client size keeps the border in the minimum, so a
  // sizer leaves the columns their full width.
  SetClientSize(columns_.Width(), height);
  SetMinSize(GetSize());
}

void CEventListBox::AddRow(std::int32_t key) {
  keys_.push_back(key);
  // The item count must follow keys_, since the base class asks for rows by index up to that
  // count.
  SetItemCount(keys_.size());
  SetSelection(static_cast<int>(keys_.size() - 1));
}

wxString CEventListBox::RawText(std::size_t row, int column) const {
  CKelvorEventReminder event;
  if (!store_ || !store_->FindEventByKey(event, keys_.at(row))) return {};
  switch (column) {
    case kColumnDays:
      return wxString::Format("%d", event.daysUntil);
    case kColumnDate:
      return wxString::Format("%d/%d/%d", event.month, event.day, event.year);
    case kColumnSendTo:
      return FromWindowsText(event.reminder);
    case kColumnOccasion:
      return FromWindowsText(event.occasion);
    default:
      return FromWindowsText(event.note);
  }
}

wxString CEventListBox::Fitted(wxDC& dc, const wxString& text, int column) const {
  // The inset comes off both sides: a column from 115 to 235 leaves 120 - 6 = 114 pixels for text.
  const int width = columns_[column].to - columns_[column].from - 2 * kTextInset;
  const std::string utf8 = text.utf8_string();
  const std::string fitted = FitColumnText(utf8, width, [&dc](const std::string& t) {
    return dc.GetTextExtent(wxString::FromUTF8(t)).GetWidth();
  });
  return wxString::FromUTF8(fitted);
}

wxString CEventListBox::ColumnText(std::size_t row, int column) const {
  wxClientDC dc(const_cast<CEventListBox*>(this));
  dc.SetFont(GetFont());
  return Fitted(dc, RawText(row, column), column);
}

void CEventListBox::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  dc.SetFont(GetFont());
  dc.SetTextForeground(wxSystemSettings::GetColour(IsSelected(n) ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  for (int column = 0; column < kColumns; ++column) {
    const CEventColumns::Span& c = columns_[column];
    dc.DrawText(Fitted(dc, RawText(n, column), column), rect.x + c.from + kTextInset, rect.y);
  }
  dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT)));
  // The last row carries the column lines on to the bottom of the list, so the space below it is
  // ruled too.
  const int bottom = n + 1 == keys_.size() ? GetClientSize().GetHeight() : rect.GetBottom() + 1;
  for (int column = 0; column + 1 < kColumns; ++column)
    dc.DrawLine(rect.x + columns_[column].to - 1, rect.y, rect.x + columns_[column].to - 1, bottom);
}

wxCoord CEventListBox::OnMeasureItem(size_t) const {
  wxClientDC dc(const_cast<CEventListBox*>(this));
  dc.SetFont(GetFont());
  wxCoord width = 0;
  wxCoord height = 0;
  wxCoord descent = 0;
  wxCoord leading = 0;
  dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
  return height + leading;
}
