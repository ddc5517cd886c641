#pragma once

class wxListCtrl;

// Sizes the columns of a report list to what they hold: each column as wide
// as its heading or its widest text, whichever is wider, with a margin on
// either side, and the last column also takes the room the list has left,
// so that no text is cut while part of the list stays empty. The list asks
// for the width of all its columns beside a scroll bar, within the screen.
class ReportColumnFit {
 public:
  static void Fit(wxListCtrl& list);
  // Lets the last column take the list's spare room again, as after Fit;
  // for a list whose window has been resized.
  static void StretchLast(wxListCtrl& list);
};
