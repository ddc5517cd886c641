#pragma once

#include <wx/window.h>

#include <cstdint>

// The picture of a partly used sheet of labels beside the Partial Page
// box's Row and Column, laid out as the chosen stock's sheet (its rows and
// columns of labels): the labels before the start are drawn used (dashed
// outlines), the one printing starts on is marked in green and the ones
// after it are drawn as labels still to print. A start beyond the sheet's
// rows or columns is marked in its last row or column.
class CPrWizSheetPicture : public wxWindow {
 public:
  static constexpr int kWidth = 110;
  static constexpr int kHeight = 128;
  // The sheet drawn while no stock gives one.
  static constexpr int kDefaultRows = 6;
  static constexpr int kDefaultColumns = 3;

  CPrWizSheetPicture(wxWindow* parent, int32_t row, int32_t column);

  // Lays the picture out as a sheet of rows by columns labels (each at
  // least 1) and keeps the mark on it; repaints.
  void SetSheet(int32_t rows, int32_t columns);
  int Rows() const { return rows_; }
  int Columns() const { return columns_; }

  // Marks the start (1-based); repaints when it moved.
  void SetStart(int32_t row, int32_t column);
  // The label of the picture that is marked (1-based).
  int MarkedRow() const { return row_; }
  int MarkedColumn() const { return column_; }
  // The rectangle of the picture's label (1-based row and column).
  wxRect LabelRect(int row, int column) const;

  // Draws the picture onto the context at (0, 0), as it is painted.
  void Render(wxDC& dc) const;

 private:
  int rows_ = kDefaultRows;
  int columns_ = kDefaultColumns;
  int row_ = 1;
  int column_ = 1;
  // The start as asked, kept when a smaller sheet marks it nearer.
  int32_t askedRow_ = 1;
  int32_t askedColumn_ = 1;
};
