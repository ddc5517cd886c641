#pragma once

#include <wx/font.h>
#include <wx/scrolwin.h>
#include <wx/weakref.h>

#include <string>

#include "printdefs/ABGridUnits.h"

#include "printdefs/ui/GridHeader.h"
struct ProgramOptions;

// A grid of cells drawn row by row: each row one line of fixed height, the
// columns of pixel widths held by its header (CGridHeader), one current
// cell moved by the arrow keys and the mouse, horizontal scrolling that the
// header follows, and columns locked against selection. The grid holds no
// cell data: GetCellText gives each cell's text.
//
// Rows and columns are added and removed at the end only. After creation the
// grid has no rows and no columns; the owner adds them, and the remove
// operations keep at least one of each.
class CSimpleGrid : public wxScrolledCanvas {
 public:
  CSimpleGrid() = default;
  ~CSimpleGrid() override;

  // Makes the grid with that id and its header (above it) as children of
  // the page; the caller places GetHeader() and the grid in its sizer.
  bool CreateOnPage(int id, wxWindow* page);
  CGridHeader* GetHeader() const { return header_; }

  // The text of a cell; the grid on its own gives "Entry: <row>, <column>".
  // A subclass may select the cell's font into dc.
  virtual void GetCellText(std::string& text, int row, int column, wxDC& dc);
  // Appends a column of that width in pixels; with scrollToEnd the grid
  // scrolls fully right.
  virtual bool InsertColumn(int width, bool scrollToEnd, bool locked);
  bool AddColumnInches(float inches, bool locked);
  // Removes the last column; false at one column.
  bool RemoveColumn();
  bool AddRow(bool scrollToEnd);
  // Removes the last row; false at one row.
  bool RemoveRow();
  // The width in pixels the user typed for a column, 0 to leave it; the grid
  // on its own asks nothing.
  virtual int EditColumnWidth(int column);

  int GetColumnCount() const;
  int GetRowCount() const { return rows_; }
  int GetLastColumn() const { return GetColumnCount() - 1; }
  int GetLastRow() const { return rows_ - 1; }
  // Right edge - left edge, the width the header shows.
  int GetColumnWidthPixels(int column) const;
  float GetColumnWidthInches(int column) const;
  // Gives the column the width; the later columns move with their dividers.
  void SetColumnWidthInches(int column, float inches);
  bool IsColumnLocked(int column) const;

  // Current cell (0, 0), one row and one column left.
  void ResetGrid(bool redraw);
  int GetCurrentColumn() const { return currentColumn_; }
  int GetCurrentRow() const { return currentRow_; }
  void SetCurrentCell(int column, int row);

  void InvalidateCell(int row, int column);
  void InvalidateAll();
  // A cell's rectangle in the grid's window; (column, row) under a point of
  // the window, (-1, -1) when none.
  wxRect GetCellRect(int row, int column) const;
  wxPoint HitTest(const wxPoint& point) const;
  int GetScrollOffset() const;
  int GetRowHeight() const { return rowHeight_; }

  const CABGridUnits& Units() const { return units_; }
  // Whether widths show in millimetres ("Metric Display").
  bool IsMetric() const;
  // The program options whose "Metric Display" the widths follow; none:
  // inches.
  void SetOptions(const ProgramOptions* options) { options_ = options; }
  // The plain and bold fonts of the cells; none: the window's own.
  void SetFonts(const wxFont* plain, const wxFont* bold);
  const wxFont& PlainFont() const { return plain_; }
  const wxFont& BoldFont() const { return bold_; }

  // The header's columns changed: the scrolled width follows and both repaint.
  void ColumnsChanged();

  void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

 protected:
  void OnDraw(wxDC& dc) override;

 private:
  void OnKeyDown(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnFocus(wxFocusEvent& event);
  // Makes the target current unless its column is locked (then a beep).
  void MoveTo(int column, int row);
  void ScrollIntoView();
  void DrawCell(wxDC& dc, int row, int column);
  void UpdateVirtualSize();
  // The header's scroll offset follows the grid's.
  void SyncHeader();

  wxWeakRef<CGridHeader> header_;
  int rows_ = 0;
  int currentColumn_ = 0;
  int currentRow_ = 0;
  int rowHeight_ = 16;
  CABGridUnits units_{0};
  const ProgramOptions* options_ = nullptr;
  wxFont plain_;
  wxFont bold_;
};
