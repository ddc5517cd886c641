#pragma once

#include <wx/window.h>

#include <cstdint>

// The picture of a partly used sheet of labels beside the Partial Page
// box's Row and Column: the labels before the start are drawn used (dashed
// outlines), the one printing starts on is marked in green and the ones
// after it are drawn as labels still to print. A start beyond the picture's
// rows or columns is marked in its last row or column.
class CPrWizSheetPicture : public wxWindow {
 public:
  static constexpr int kRows = 6;
  static constexpr int kColumns = 3;
  static constexpr int kWidth = 110;
  static constexpr int kHeight = 128;

  CPrWizSheetPicture(wxWindow* parent, int32_t row, int32_t column);

  // Marks the start (1-based); repaints when it moved.
  void SetStart(int32_t row, int32_t column);
  // The label of the picture that is marked (1-based).
  int MarkedRow() const { return row_; }
  int MarkedColumn() const { return column_; }
  // The rectangle of the picture's label (1-based row and column).
  static wxRect LabelRect(int row, int column);

  // Draws the picture onto the context at (0, 0), as it is painted.
  void Render(wxDC& dc) const;

 private:
  int row_ = 1;
  int column_ = 1;
};
