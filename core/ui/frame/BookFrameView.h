#pragma once

class wxView;

// What the main window and a book's window ask of the book's main view. A
// view that does not offer it counts as an Address Browser view with no open
// row editor.
class BookFrameView {
 public:
  virtual ~BookFrameView() = default;

  // True while the view shows the Card Tracker, false for the Address Browser.
  virtual bool IsCardTrackerMode() const = 0;

  // Repaints the caret row of the active list when its row editor is open
  // (before a menu or the tool bar takes the mouse).
  virtual void RepaintEditedRow() = 0;

  // The view's book-window side, or null when it has none.
  static BookFrameView* Of(wxView* view);

  // RepaintEditedRow of the active view of the document manager, if any.
  static void RepaintActiveEditedRow();
};
