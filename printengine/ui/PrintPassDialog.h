#pragma once

// The message dialogs that lead the user through a two-sided or booklet
// job: whether to print a test page first, how to put the printed test
// sheet back, whether it came out right, and turning the printed sheets
// over between the passes. One modal dialog, made from a table by its id;
// OK and Cancel close it with wxID_OK and wxID_CANCEL.

#include <wx/dialog.h>

#include <string>

class wxStaticBitmap;

// The points of a two-sided or booklet job at which the user is asked.
enum class PrintPassQuestion {
  PrintOrTest,     // print the job now, or a test page first
  TurnTestSheet,   // how to put the test sheet back after its first side
  ReprintSecond,   // how to put it back before printing its second side again
  SecondSideRight, // did the second side come out right (Yes / No)
  TestFinished,    // the test is done: print the job now
  BetweenPasses,   // turn the printed sheets over for the second pass
};

class CPrintPassDialog : public wxDialog {
 public:
  // The dialog with this id (one of PrintPassDialogIds.h), without a parent.
  explicit CPrintPassDialog(int dialogId);

  // The dialog to ask with: booklet or two-sided, and for two-sided jobs the
  // flow-of-text variants when the printer's page is wider than tall.
  static int Choose(PrintPassQuestion question, bool booklet, bool landscape);
  // TRUE when the id is one of the sixteen dialogs.
  static bool IsKnown(int dialogId);
  // The explanation the dialog shows.
  const std::string& GetMessageText() const { return message_; }
  // The picture beside it: how the test page should look, or how to put
  // the paper back.
  wxStaticBitmap* GetPicture() const { return picture_; }

 private:
  std::string message_;
  wxStaticBitmap* picture_ = nullptr;
};
