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
constexpr int kLabelsInset = 9;
// The share of a label's cell left free between labels, across and down.
constexpr double kGapAcross = 0.18, kGapDown = 0.28;
// The two text lines drawn on a label still to print, where the label has
// room for them.
constexpr int kLineInset = 4, kLineHeight = 2, kLineGap = 4;
constexpr double kLongLine = 0.7, kShortLine = 0.48;
// The most labels a sheet of the picture shows across or down.
constexpr int kMostLabels = 100;

int Clamped(int32_t value, int last) { return std::clamp(static_cast<int>(value), 1, last); }

}  // namespace

CPrWizSheetPicture::CPrWizSheetPicture(wxWindow* parent, int32_t row, int32_t column)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(kWidth, kHeight)) {
  SetMinSize(wxSize(kWidth, kHeight));
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  SetStart(row, column);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(GetParent()->GetBackgroundColour());
    dc.Clear();
    Render(dc);
  });
}

void CPrWizSheetPicture::SetSheet(int32_t rows, int32_t columns) {
  rows_ = Clamped(rows, kMostLabels);
  columns_ = Clamped(columns, kMostLabels);
  row_ = Clamped(askedRow_, rows_);
  column_ = Clamped(askedColumn_, columns_);
  Refresh();
}

void CPrWizSheetPicture::SetStart(int32_t row, int32_t column) {
  askedRow_ = row;
  askedColumn_ = column;
  const int newRow = Clamped(row, rows_), newColumn = Clamped(column, columns_);
  if (newRow == row_ && newColumn == column_) return;
  row_ = newRow;
  column_ = newColumn;
  Refresh();
}

wxRect CPrWizSheetPicture::LabelRect(int row, int column) const {
  // The labels share the sheet's inner room evenly, a gap between each two.
  const double cellWidth = (kWidth - 2.0 * kLabelsInset) / columns_;
  const double cellHeight = (kHeight - 2.0 * kLabelsInset) / rows_;
  const int left = kLabelsInset + static_cast<int>((column - 1) * cellWidth);
  const int top = kLabelsInset + static_cast<int>((row - 1) * cellHeight);
  return {left, top, std::max(1, static_cast<int>(cellWidth * (1 - kGapAcross))),
          std::max(1, static_cast<int>(cellHeight * (1 - kGapDown)))};
}

void CPrWizSheetPicture::Render(wxDC& dc) const {
  dc.SetPen(wxPen(kSheetEdge, 2));
  dc.SetBrush(*wxWHITE_BRUSH);
  dc.DrawRectangle(kSheetInset, kSheetInset, kWidth - 2 * kSheetInset, kHeight - 2 * kSheetInset);
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) {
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
      if (label.height < 2 * kLineInset + kLineGap + kLineHeight) continue;
      dc.SetPen(*wxTRANSPARENT_PEN);
      dc.SetBrush(wxBrush(kSheetEdge));
      const int x = label.x + kLineInset, y = label.y + kLineInset;
      dc.DrawRectangle(x, y, static_cast<int>(label.width * kLongLine), kLineHeight);
      dc.DrawRectangle(x, y + kLineGap, static_cast<int>(label.width * kShortLine), kLineHeight);
    }
  }
}
