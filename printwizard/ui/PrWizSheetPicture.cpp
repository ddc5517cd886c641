#include "printwizard/ui/PrWizSheetPicture.h"

#include <wx/dcbuffer.h>
#include <wx/pen.h>

#include <algorithm>

namespace {

const wxColour kSheetEdge(0x6d, 0x6d, 0x75);
const wxColour kUsedEdge(0xc9, 0xce, 0xd6);
const wxColour kStartEdge(0x1f, 0x9d, 0x45);
// The sheet's edge and the labels' room on it.
constexpr int kSheetInset = 3;
constexpr int kLabelsLeft = 9, kLabelsTop = 9;
constexpr int kLabelWidth = 27, kLabelHeight = 14;
constexpr int kPitchX = 33;
constexpr double kPitchY = 19.5;
// The two text lines drawn on a label still to print.
constexpr int kLineInset = 4, kLongLine = 19, kShortLine = 13, kLineHeight = 2, kLineGap = 4;

int Clamped(int32_t value, int last) { return std::clamp(static_cast<int>(value), 1, last); }

}  // namespace

CPrWizSheetPicture::CPrWizSheetPicture(wxWindow* parent, int32_t row, int32_t column)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight)),
      row_(Clamped(row, kRows)),
      column_(Clamped(column, kColumns)) {
  SetMinSize(wxSize(kWidth, kHeight));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    Render(dc);
  });
}

void CPrWizSheetPicture::SetStart(int32_t row, int32_t column) {
  const int newRow = Clamped(row, kRows), newColumn = Clamped(column, kColumns);
  if (newRow == row_ && newColumn == column_) return;
  row_ = newRow;
  column_ = newColumn;
  Refresh();
}

wxRect CPrWizSheetPicture::LabelRect(int row, int column) {
  const int top = kLabelsTop + static_cast<int>((row - 1) * kPitchY);
  return {kLabelsLeft + (column - 1) * kPitchX, top, kLabelWidth, kLabelHeight};
}

void CPrWizSheetPicture::Render(wxDC& dc) const {
  dc.SetPen(wxPen(kSheetEdge, 2));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(kSheetInset, kSheetInset, kWidth - 2 * kSheetInset, kHeight - 2 * kSheetInset);
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const wxRect label = LabelRect(row, column);
      const bool used = row < row_ || (row == row_ && column < column_);
      const bool start = row == row_ && column == column_;
      if (used) {
        dc.SetPen(wxPen(kUsedEdge, 1, wxPENSTYLE_SHORT_DASH));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRoundedRectangle(label, 2);
        continue;
      }
      dc.SetPen(start ? wxPen(kStartEdge, 2) : wxPen(kSheetEdge, 1));
      dc.SetBrush(*wxWHITE_BRUSH);
      dc.DrawRoundedRectangle(label, 2);
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(kSheetEdge));
      dc.DrawRectangle(label.x + kLineInset, label.y + kLineInset, kLongLine, kLineHeight);
      dc.DrawRectangle(label.x + kLineInset, label.y + kLineInset + kLineGap, kShortLine, kLineHeight);
    }
  }
}
