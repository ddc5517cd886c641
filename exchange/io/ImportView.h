#pragma once

// What the import loop needs of the book's view: its lists, filled as the
// records are added and put back in order at the end, and its status panes.
// The view's layer implements it; the loop works without windows.

#include <cstdint>
#include <vector>

#include "core/record/AddrRec.h"

class ImportView {
 public:
  virtual ~ImportView() = default;

  // Commits an open in-place edit of the lists; false when the edit must
  // stay open (the import then does not start).
  virtual bool EndInPlaceEdit() = 0;
  // Redrawing of the lists stops until EndRows.
  virtual void BeginRows() = 0;
  // Adds the rows of an added record; false when the active list shows no
  // row of it.
  virtual bool AddRows(const AddrRec& rec, const CardMarksRec* marks) = 0;
  // Takes the rows of these records out again (their adds were undone).
  virtual void DropRows(const std::vector<int32_t>& ids) = 0;
  // Redraws the lists with row 0 alone selected, the caret row and the
  // remembered record, and reloads the preview and notes.
  virtual void EndRows() = 0;
  // The record count and group texts of the status panes.
  virtual void UpdateStatus() = 0;
};
