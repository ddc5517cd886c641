/*
 * Measures headings and cell texts to set column widths, then derives the list's minimum width
 * from them. Fit ends in StretchLast, which can also run alone after a resize. Both do nothing for
 * a list without columns.
 */
#include "entry/controls/ReportColumnFit.h"

#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// Room on either side of a column's text.
constexpr int kTextMargin = 8;
// The list asks for at most this share of the screen's width.
constexpr double kScreenShare = 0.9;

int TextWidth(const wxListCtrl& list, const wxString& text) {
  return list.GetTextExtent(text).x + 2 * list.FromDIP(kTextMargin);
}

int HeadingWidth(const wxListCtrl& list, int column) {
  wxListItem heading;
  heading.SetMask(wxLIST_MASK_TEXT);
  list.GetColumn(column, heading);
  return TextWidth(list, heading.GetText());
}

// Starting from the heading gives an empty list usable widths. Each call reads every row, so the
// cost grows with the list.
int WidestText(const wxListCtrl& list, int column) {
  int widest = HeadingWidth(list, column);
  for (long row = 0; row < list.GetItemCount(); ++row)
    widest = std::max(widest, TextWidth(list, list.GetItemText(row, column)));
  return widest;
}

// Sums the columns before upTo, so passing the last index leaves the last column out.
int ColumnsWidth(const wxListCtrl& list, int upTo) {
  int width = 0;
  for (int column = 0; column < upTo; ++column) width += list.GetColumnWidth(column);
  return width;
}

}  // namespace

void ReportColumnFit::Fit(wxListCtrl& list) {
  const int columns = list.GetColumnCount();
  if (columns == 0) return;
  // The widths must be set first, because ColumnsWidth reads them back from the list.
  for (int column = 0; column < columns; ++column) list.SetColumnWidth(column, WidestText(list, column));
  const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, &list);
  const int frame = list.GetSize().x - list.GetClientSize().x;
  const int wanted = ColumnsWidth(list, columns) + scrollBar + frame;
  const int most = static_cast<int>(wxDisplay(&list).GetClientArea().width * kScreenShare);
  // An earlier, larger minimum is kept, but the screen share caps both: on a 1920-pixel client
  // area at most 1728 are asked for.
  list.SetMinSize(wxSize(std::min(std::max(wanted, list.GetMinSize().x), most), list.GetMinSize().y));
  StretchLast(list);
}

void ReportColumnFit::StretchLast(wxListCtrl& list) {
  const int columns = list.GetColumnCount();
  if (columns == 0) return;
  const int last = columns - 1;
  const int room = list.GetClientSize().x - ColumnsWidth(list, last);
  // With a client width of 500 and 380 taken by the others, room is 120; a widest text of 150
  // still gets 150.
  list.SetColumnWidth(last, std::max(WidestText(list, last), room));
}
