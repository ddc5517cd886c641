#pragma once

// What the import loop needs of the book's view: its lists, held while the
// records are added and put back in order at the end, and its status panes.
// The lists take the added rows from the book's announcement of the
// committed batch, as they take every other edit. The view's layer
// implements it; the loop works without windows.

#include <cstdint>
#include <vector>

#include "core/record/AddrRec.h"

class ImportView {
 public:
  virtual ~ImportView() = default;

  // Commits an open in-place edit of the lists; false when the edit must
  // stay open (the import then does not start).
  virtual bool EndInPlaceEdit() = 0;
  // Redrawing of the lists stops, and the rows the book announces are held,
  // until EndRows.
  virtual void BeginRows() = 0;
  // Redraws the lists with row 0 alone selected, the caret row and the
  // remembered record, and reloads the preview and notes.
  virtual void EndRows() = 0;
  // Whether the active list shows a row of each of these records.
  virtual bool ShowsAll(const std::vector<int32_t>& ids) = 0;
  // The record count and group texts of the status panes.
  virtual void UpdateStatus() = 0;
};
