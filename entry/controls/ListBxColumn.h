#pragma once

#include <wx/vlbox.h>

#include <cstdint>
#include <vector>

// An owner-drawn list of rows split into columns, with every odd row shaded
// and a per-cell drawing hook for derived lists. Each row carries one value
// of item data, which the hook receives. Made at once, or in two steps
// (construct, then Create) so that the column widths can be set before the
// list has a window.
class CListBxColumn : public wxVListBox {
 public:
  CListBxColumn() = default;
  CListBxColumn(wxWindow* parent, wxWindowID id, long style = 0);
  bool Create(wxWindow* parent, wxWindowID id, long style = 0);

  // n columns; with a window, each as wide as the client width / n.
  void SetColumnCount(int n);
  void SetColumnWidth(int column, int width);
  int GetColumnCount() const { return static_cast<int>(widths_.size()); }
  int GetColumnWidth(int column) const;
  int GetTotalColumnWidth() const;

  // The index of the new row.
  int AddRow(long itemData);
  // Puts a row before the row at index (at the end when index is past it);
  // the index of the new row.
  int InsertRow(int index, long itemData);
  void DeleteRow(int row);
  void ClearRows();
  // Replaces every row with these item data at once: the scroll bar is set
  // once, not once per row.
  void SetRows(std::vector<long> itemData);
  long GetRowData(int row) const;

  // The background of a row: the window colour for even rows (row 0
  // included), the scroll-bar colour for odd ones, or the halftone pattern
  // when that colour is the button face.
  wxBrush RowBrush(size_t row) const;

 protected:
  // Paints a row's background in the colour and draws all its cells.
  virtual void EraseRow(wxDC& dc, const wxRect& rect, size_t row, const wxBrush& background, bool selected) const;
  // Draws one cell; nothing in the base list.
  virtual void DrawCell(wxDC& dc, long itemData, int column, const wxRect& cell, bool selected) const;
  // Whether the row's item shows the mark icon; never in the base list.
  virtual bool IsRowMarked(long itemData) const;

  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC& dc, const wxRect& rect, size_t n) const override;
  wxCoord OnMeasureItem(size_t n) const override;

 private:
  void DrawMark(wxDC& dc, const wxRect& rect, size_t row) const;

  std::vector<int16_t> widths_;
  std::vector<long> rows_;
};
