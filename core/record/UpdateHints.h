#pragma once

// The update hints a book sends to its views (wxDocument::UpdateAllViews with
// a CKelvorHint): what changed, so that each pane redoes only what it must.
// A number the views do not know is taken as kHintLayout.
enum UpdateHint : int {
  kHintLayout = 0,            // lay the view out again
  kHintBookLoaded = 1,        // the book was created or opened: every pane reloads
  kHintNameOrder = 2,         // the name order or the row shading changed
  kHintSelectAddress = 3,     // select a named address (CSelectAddressHint)
  kHintRepaint = 7,           // repaint the list (labels changed)
  kHintListFont = 9,          // the list font changed
  kHintRecordChanged = 11,    // the current record changed: the preview and notes follow
  kHintStoreNote = 12,        // the notes pane stores its text into the current record
  kHintPreviewFont = 13,      // the preview font changed
  kHintNotesFocus = 14,       // the notes pane takes the focus
  kHintViewFocus = 15,        // the view takes the focus back
  kHintAddIntoList = 16,      // add a row into the list (from the notes pane)
};
