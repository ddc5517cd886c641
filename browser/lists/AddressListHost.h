#pragma once

#include "core/store/BookEdits.h"

struct AddrRec;
struct CardMarksRec;

// What an address list asks of the view that shows it. The view installs
// itself on its lists; a list without a view does none of these.
class AddressListHost {
 public:
  virtual ~AddressListHost() = default;

  // The caret moved to another record, which the database now remembers:
  // the preview and notes panes reload (changed is false from the list).
  virtual void RememberCurrentRecord(bool changed) = 0;
  // The selection or the caret changed (even on the same record): the
  // count of selected rows is shown again.
  virtual void SelectionChanged() {}
  // Insert, Delete and Enter (or a double-click) on the list.
  virtual void AddAddress() = 0;
  virtual void DeleteAddress() = 0;
  virtual void EditAddress() = 0;
  // The list takes the focus: the view brings the caret row up to date. The
  // result: 0 when nothing was re-placed, -1 or -2 when adding the row
  // failed, else the result of remembering the record.
  virtual int RefreshCurrentRow() = 0;
  // Tab on the list: the next pane takes the focus.
  virtual void FocusNextPane() = 0;
  virtual bool IsBrowserMode() const = 0;
  // A record edited in a list goes into the book (with its card marks, or
  // none), and the rows follow it; false when it could not be stored (a
  // list without a book stores nothing). A new record takes the id the book
  // gives it; the change of a stored one can be taken back with Undo. The
  // change is laid on the stored address by merge (CBookEdits::Change).
  virtual bool SaveNewRecord(AddrRec&, CardMarksRec*) { return false; }
  virtual bool SaveEditedRow(AddrRec&, CardMarksRec*, const CBookEdits::Merge&) { return false; }
  // Deletes the selected rows' records (asking first when confirm is set).
  virtual bool DeleteSelected(bool) { return false; }
  virtual bool IsReadOnly() const = 0;
};
