#pragma once

// An address list: a sorted, owner-drawn, multi-select list of record ids.
// The rows live in a CAddressRowModel; the window draws only the rows in
// view, fetching each row's record from the book while it paints it, and
// scrolls horizontally over the width of the list's columns.

#include <wx/brush.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/AddressRowModel.h"
#include "browser/lists/AddressRowSource.h"
#include "browser/lists/TypeAhead.h"
#include "core/record/AddrRec.h"

class AddressListHost;
class CABColumnHeader;
class CABListEditor;
class CABDatabase;
class CABDisplayFonts;
class CKelvorDocData;
class CSmartEntryLists;
struct ProgramOptions;

// What a list shows and reads: the book's data services (with its
// database), its Smart Data Entry lists, the program options, the display
// fonts and the view. None is owned; all may be null until attached.
struct AddressListSources {
  CKelvorDocData* data = nullptr;
  CSmartEntryLists* smartLists = nullptr;
  const ProgramOptions* options = nullptr;
  CABDisplayFonts* fonts = nullptr;
  AddressListHost* host = nullptr;
};

class CABAddressList : public wxScrolledCanvas {
 public:
  // Sort keys 36, 125 and 126 stand for the fields of columns 1-3; -2 given
  // to Reload leaves a key as it is.
  static constexpr int32_t kKeepKey = -2;
  // Card marks need a load per record (the Card Tracker list).
  CABAddressList(wxWindow* parent, wxWindowID id, bool withMarks);
  ~CABAddressList() override;

  void Attach(const AddressListSources& sources);
  // The horizontal scroll offset goes to the hook whenever it changes (the
  // column header follows it).
  void SetScrollOffsetHook(std::function<void(int)> hook) { offsetHook_ = std::move(hook); }
  // Called once, after the first paint of any list that shows rows (the
  // program's benchmark timing waits for it).
  static void SetFirstPaintHook(std::function<void()> hook);

  // ---- Filling ------------------------------------------------------------------
  // Rebuilds the rows under the keys, then selects row 0 and makes its
  // record the remembered one; false when the rows could not all be made.
  bool Reload(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force);
  // The rebuilding part of Reload: nothing happens when no key changes, force
  // is false and the list was filled and has rows.
  bool RefillRows(int32_t key1, int32_t key2, int32_t key3, bool fillSmartLists, bool force);
  // Adds the record's row at its sorted place; the row, or -1 when the book
  // is over its limit or the text cannot be made, -2 when out of memory.
  int AddRecordRow(const AddrRec& rec, const CardMarksRec* marks);
  // From HoldRows to ReleaseRows, AddRecordRow keeps the rows aside (giving
  // 0 for each) and ReleaseRows puts them all at their places in one step,
  // with one resize and one repaint: a long run of adds (an import) costs
  // one sort, not one insertion and resize per row.
  void HoldRows() { holding_ = true; }
  void ReleaseRows();
  void DeleteRow(int row);
  // Deletes the row of that record; the row it had, or -1.
  int DeleteRecordRow(int32_t id);
  // The row of a changed record made again from it (added when it had
  // none): it moves to the place its new text gives it, selected and with
  // the caret as before; only repainted when its text is the same. The
  // row, or what AddRecordRow gives.
  int ReplaceRecordRow(const AddrRec& rec, const CardMarksRec* marks);
  // Whether the record has a row, placed or held.
  bool IsListed(int32_t id) const;
  void RemovePlaceholderRows();
  void ResetContent();
  // The rows in list order.
  const CAddressRowModel& GetRows() const { return rows_; }
  // Takes rows made earlier under keys (a stored copy of the list) as the
  // filled list, without reading the book.
  void AssignRows(std::vector<AddressRow> rows, const SortKeys& keys);
  const SortKeys& GetSortKeys() const { return keys_; }
  // True when the field id is a sort key, a key of 36, 125 or 126 counting as
  // the field shown in column 1, 2 or 3.
  bool IsSortField(int32_t fieldId) const;

  // ---- Rows and selection ---------------------------------------------------------
  int GetCount() const { return rows_.Count(); }
  int32_t GetItemData(int row) const { return rows_.IdAt(row); }
  int GetCaretIndex() const { return rows_.Caret(); }
  void SetCaretIndex(int row);
  // Selects or clears one row, or every row with -1.
  void SetSel(int row, bool on);
  int GetSelCount() const { return rows_.SelectedCount(); }

  // The cell text (Windows-1252) as drawn within width pixels in the dc's
  // font: whole when it fits, else cut and ended with an ellipsis.
  static wxString FitCellText(const wxDC& dc, const std::string& text, int width);
  std::vector<int> GetSelItems() const { return rows_.SelectedRows(); }
  // The first selected row; -1 with none.
  int GetCurSel() const;
  // The only selected row, at the caret, scrolled into view.
  void SelectRow(int row);
  int GetTopIndex() const;
  void SetTopIndex(int row);
  // A row's rectangle in client coordinates.
  wxRect GetItemRect(int row) const;
  bool GetCaretRect(wxRect& rect) const;
  // The row under a client y; -1 below the rows.
  int RowAtY(int y) const;
  int GetRowHeight() const { return rowHeight_; }

  // ---- Columns and scrolling ------------------------------------------------------
  virtual int GetColumnCount() const = 0;
  // The horizontal scroll offset in pixels.
  int GetScrollOffset() const;
  // The list scrolls over the total column width + 2.
  void UpdateHorizontalExtent();
  int GetHorizontalExtent() const { return extent_; }
  // The column under a client x.
  int ColumnAtPoint(int x, int y) const;
  void InvalidateColumn(int column);
  // Scrolls the least that brings the column into view.
  void MakeColumnVisible(int column);
  // Hint 2 (name order) concerns only a row being edited; any other takes
  // the list font and its row height again and repaints. A font measured
  // on the screen before is not measured again: most hints (a record
  // chosen) keep it.
  void RefreshMetrics(int hint);

  // ---- In-place editing ----------------------------------------------------------
  CABListEditor& GetEditor() const { return *editor_; }
  // Binds the editor to the list's header and sources.
  void InitEditor(CABColumnHeader* header);
  // The header was pressed: the row open for editing is repainted.
  void RepaintEditedRow();
  // A column's width changed: an open cell in it or right of it is re-laid.
  void OnColumnResized(int column);
  // Puts a placeholder row (no record) at the row, selected; its index.
  int InsertPlaceholderAt(int row);
  // The row of a record (kPlaceholderRowId: the first placeholder row); -1.
  int FindRowOfId(int32_t id) const;

  // ---- Painting -------------------------------------------------------------------
  // Paints the rows that meet area (in list coordinates, unscrolled) and the
  // empty space below them.
  void PaintRows(wxDC& dc, const wxRect& area);
  // Rows painted since the count was last reset (checks that only the rows
  // in view are drawn).
  int GetRowsPainted() const { return rowsPainted_; }
  void ResetRowsPainted() { rowsPainted_ = 0; }

 protected:
  // Loads the row's record (and marks) for painting; false when it is not
  // there, and the row then shows blank.
  virtual bool LoadRowRecord(CABDatabase& db, int row, int32_t id) = 0;
  // Draws one cell; column 1 to the column count.
  virtual void DrawCell(wxDC& dc, int column, const wxRect& cell, const std::string& text, bool selected) = 0;
  // After a reload, with the book on its first record (onFirst false: the
  // book has none).
  virtual void AfterFirstRecord(CABDatabase& db, bool onFirst);
  // Draws text on one line in the list font, bottom-aligned, from 4 pixels
  // into the cell to 8 before its end; a text too long for that ends in an
  // ellipsis.
  void DrawCellText(wxDC& dc, const wxRect& cell, const std::string& text) const;

  CKelvorDocData* Data() const { return sources_.data; }
  AddrRec& RowRecord() { return *rowRecord_; }
  CardMarksRec& RowMarks() { return *rowMarks_; }

 private:
  // Puts the held rows at their places (out of memory: says so, drops them).
  void PlaceHeldRows();
  static std::function<void()>& FirstPaintHook();
  void OnPaint(wxPaintEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftDoubleClick(wxMouseEvent& event);
  void OnMouseMove(wxMouseEvent& event);
  void OnSetFocus(wxFocusEvent& event);
  void OnKillFocus(wxFocusEvent& event);
  void OnSize(wxSizeEvent& event);
  // F2: opens the chosen row in the column under the list's left edge.
  void StartEditing();
  void BindEditing();
  // The row open for editing is drawn from the editor's working record:
  // true when the row is that row and the record (and marks) were taken.
  bool LoadEditedRow(int row);

  // Moves the caret for a navigation key; false for other keys.
  bool Navigate(const wxKeyEvent& event);
  // Mouse or key selection at a row with the modifier keys held.
  void SelectWith(int row, bool shift, bool control);
  void TypeAhead(unsigned char c);
  // The database remembers the caret's record, and the view hears of it
  // when that is another record than before.
  void FollowCaret();
  void ShowMessage(int stringId) const;
  void SyncVirtualSize();
  void ReportScrollOffset();
  void RefreshRow(int row);
  void EnsureVisible(int row);
  // After a change of selection or caret: repaint and follow the caret.
  void SelectionChanged();
  int RowsPerPage() const;
  bool RegisterEffect() const;
  wxFont ListFont() const;
  // The row and text heights of the list font.
  void MeasureFont(const wxFont& font);

  // The system colours of one paint, looked up once for all its rows.
  struct RowColours {
    wxColour window, windowText, highlight, highlightText;
    wxBrush shade;  // the register effect's odd rows
    wxPen grid;
  };
  RowColours CurrentColours() const;
  // Paints one row; a book that another program holds locked (busy) is not
  // read again in the same paint: its rows show blank.
  void PaintRow(wxDC& dc, int row, const wxRect& rect, const RowColours& colours, bool& busy);
  // The message pane says why the rows show blank.
  static void ShowBookBusy(CABDatabase& db);
  void FillRowBackground(wxDC& dc, int row, const wxRect& rect, bool highlighted, const RowColours& colours);
  void DrawRowCells(wxDC& dc, int row, const wxRect& rect, bool highlighted, const RowColours& colours);
  // The column lines and the focus frame over the painted rows.
  void FinishRows(wxDC& dc, const wxRect& rows, const RowColours& colours);

  AddressListSources sources_;
  CAddressRowModel rows_;
  // Rows added while held, not yet placed.
  std::vector<AddressRow> held_;
  bool holding_ = false;
  std::unique_ptr<CAddressRowSource> source_;  // made on Attach
  bool withMarks_;
  SortKeys keys_{-1, -1, -1};
  bool filled_ = false;
  CTypeAhead typeAhead_;
  int32_t followedId_ = kPlaceholderRowId;
  std::unique_ptr<AddrRec> rowRecord_;
  std::unique_ptr<AddrRecExt> rowExt_;
  std::unique_ptr<CardMarksRec> rowMarks_;
  int rowHeight_ = 16;
  int textHeight_ = 16;  // of one line in the list font
  wxFont measuredFont_;  // the list font the two heights are of, once shown
  int extent_ = 0;
  int reportedOffset_ = 0;
  int rowsPainted_ = 0;
  std::function<void(int)> offsetHook_;
  std::unique_ptr<CABListEditor> editor_;
};
