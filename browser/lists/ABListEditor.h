#pragma once

// The in-place row editor of an address list. A slow second click on the
// selected row, F2 or Add Into List opens one column of one row: the cell is
// covered by a text box per sub-field of the column's field (or a check box
// for a card-tracker year), with a caption strip when there are several.
// The editor works on its own copy of the row's record; moving to another
// cell of the row commits the boxes into that copy, and leaving the row
// stores it in the book.
//
// States (one per list):
//
//   closed --BeginEdit / AddIntoList / slow click / F2--> open
//   open --BeginEdit (same row)--> open          (boxes committed, no store)
//   open --EndEdit(true)--> open                 (the record is stored)
//   open --CloseEdit / MoveEdit past the row's ends / DropEdit--> closed
//
// Every commit checks every changed box first: when one holds a value the
// record cannot take (a date that does not parse), nothing is stored and
// the row stays open where it was.

#include <wx/timer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "browser/lists/AddressList.h"
#include "core/record/AddrRec.h"

class AddressListHost;
class CABColumnHeader;
class CABListButton;
class CABListEditPanel;
class CABListSmartEdit;
class wxKeyEvent;
class wxTextEntry;
class wxWindow;

class CABListEditor {
 public:
  // The start delay of a slow second click.
  static constexpr int kStartTimerId = 5252;

  enum Direction {
    kPreviousColumn = 0,
    kNextColumn = 1,
    kRowAbove = 2,
    kRowBelow = 3,
    kFirstColumn = 4,
    kLastColumn = 5,
  };

  CABListEditor(CABAddressList& list, bool cardTracker);
  ~CABListEditor();

  void Init(CABColumnHeader* header, const AddressListSources& sources);

  // The number of boxes (non-zero while a row is open).
  int IsEditing() const { return static_cast<int>(controls_.size()); }
  int GetEditRow() const { return editRow_; }
  int GetEditColumn() const { return editColumn_; }
  bool IsNewRecord() const { return newRecord_; }
  const AddrRec& GetWorkingRecord() const { return *working_; }
  const CardMarksRec& GetWorkingMarks() const { return *workingMarks_; }
  // The boxes in sub-field order (the caption strip not included).
  const std::vector<wxWindow*>& GetControls() const { return controls_; }
  CABListEditPanel* GetPanel() const { return panel_; }

  // ---- Opening, committing, closing ---------------------------------------------
  bool BeginEdit(int row, int column);
  // Commits every box into the working record; with save, stores the record
  // when anything changed. False when a value is refused or the record has
  // no name (the row stays open).
  bool EndEdit(bool save);
  bool CloseEdit(bool save);
  // Drops the boxes without committing (the row is gone or refilled).
  void DropEdit();
  bool AddIntoList();
  bool MoveEdit(int direction);
  bool MoveFocus(int direction);

  // ---- The list's mouse and timer -------------------------------------------------
  // Whether the list's own handling of the click may run.
  bool OnLButtonDown(const wxPoint& point, bool control);
  bool OnLButtonDblClk();
  void OnTimer();
  bool IsClickPending() const { return clickTimer_.IsRunning(); }

  // ---- Layout ------------------------------------------------------------------------
  void OnColumnResized(int column);
  // Re-opens a name cell in the name order now set.
  void RefreshNameColumn();
  void Relayout();
  void ApplyFont();
  bool FocusFirstControl();
  void ShowEditedColumn();
  bool IsControl(const wxWindow* window) const;

  // ---- Keys in the boxes ----------------------------------------------------------------
  // True when the editor used the key up.
  bool OnControlKey(wxKeyEvent& event, wxWindow* control);

  // ---- The Edit menu on the focused box ---------------------------------------------
  // When a box of the open row has the focus: cut, copy, paste (text only)
  // or select all of its text, and true; else false.
  bool CutFocused();
  bool CopyFocused();
  bool PasteFocused();
  bool SelectAllFocused();

 private:
  struct SubFieldPlace {
    int field;
    wxRect rect;
    const char* caption;
  };

  CKelvorDocData* Data() const { return sources_.data; }
  CABDatabase* Db() const;
  // The row's record (and marks) into the working copy; false, after
  // saying why, when it cannot be read.
  bool LoadRow(int row);
  std::vector<SubFieldPlace> PlaceSubFields(int row, int column) const;
  // A year's check box centred on the middle of the rectangle.
  wxRect YearBoxIn(const wxRect& cell) const;
  bool CreateControls(int row, int column, std::vector<wxWindow*>& made, CABListEditPanel*& panel);
  wxWindow* MakeControl(const SubFieldPlace& place);
  void DestroyControls();
  void PlacePanel();
  // Checks every changed box; false (with the date's message shown) at the
  // first value the record cannot take.
  bool ValidateControls();
  void StoreControls();
  void StoreYearMark(int field, bool checked);
  bool AnyChanged() const;
  // Stores the working record (a new one is added) and follows its row;
  // false, with the row open as it was, when the book refused it.
  bool SaveRow();
  // Makes rec (the working record) the record as the book holds it (stored)
  // with the row's own changes on it: another pane may have stored the
  // record since the row was opened (the notes store their text into it).
  void TakeStoredRecord(const AddrRec& stored, AddrRec& rec) const;
  bool SaveNewRow(AddressListHost& host, CardMarksRec* marks);
  // Refused for want of a name: true when the user chose to correct it.
  bool RefuseNameless();
  bool KeyDown(wxKeyEvent& event, wxWindow* control);
  void EscapeRow();
  int ControlIndex(const wxWindow* window) const;
  // Runs a text action on the focused box; false when no box has the focus.
  bool OnFocusedText(void (*action)(wxTextEntry&));
  int ColumnCount() const { return list_.GetColumnCount(); }
  // The list's character handling, after the row was left.
  void PassToList(int key, bool shift);

  CABAddressList& list_;
  CABColumnHeader* header_ = nullptr;
  AddressListSources sources_;
  int editRow_ = -1;
  int editColumn_ = -1;
  bool newRecord_ = false;
  std::vector<wxWindow*> controls_;
  CABListEditPanel* panel_ = nullptr;
  // The size of a year's check box: the toolkit's own once one was made.
  wxSize yearBox_;
  wxPoint clickPoint_;
  wxTimer clickTimer_;
  std::unique_ptr<AddrRec> working_;
  std::unique_ptr<AddrRecExt> workingExt_;
  std::unique_ptr<CardMarksRec> workingMarks_;
  bool cardTracker_;
  // Dirty: a change was committed and not yet stored (Add Into List sets it
  // for the new row). Committed: a change was committed since the row was
  // loaded or stored, which Esc asks about.
  bool dirty_ = false;
  bool committed_ = false;
  // The fields the row's boxes changed since it was loaded or stored.
  std::vector<int> changedFields_;
};
