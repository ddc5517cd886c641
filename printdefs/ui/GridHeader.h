#pragma once

#include <wx/window.h>

#include "printdefs/ABGridColumns.h"

class CSimpleGrid;

// The strip above a template grid: each column's width as its label, the
// dividers between columns to drag, and a click on a label to type a width.
// It holds the grid's column table.
class CGridHeader : public wxWindow {
 public:
  static constexpr int kHeight = 18;

  CGridHeader(wxWindow* parent, wxWindowID id);

  void SetOwnerGrid(CSimpleGrid* grid) { owner_ = grid; }
  CABGridColumns& Columns() { return columns_; }
  const CABGridColumns& Columns() const { return columns_; }

  // Appends a column of that width in pixels and repaints from its left edge.
  bool AppendColumn(int width, bool locked);
  // False when fewer than two columns exist.
  bool RemoveLastColumn();
  // Scrolls the labels with the grid.
  void SetScrollOffset(int x);

  // The column whose divider is being dragged; -1 when none.
  int GetDragColumn() const { return dragColumn_; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnCaptureLost(wxMouseCaptureLostEvent& event);
  void DrawColumnLabel(wxDC& dc, const wxString& text, const wxRect& rect) const;
  wxString FormatWidthLabel(int column) const;
  // Asks the grid for a typed width and takes it when wider than the least.
  void TypeWidth(int column);
  void EndDrag();
  void ColumnsChanged();

  CABGridColumns columns_;
  CSimpleGrid* owner_ = nullptr;
  int dragColumn_ = -1;
  int dragX_ = -1;
};
