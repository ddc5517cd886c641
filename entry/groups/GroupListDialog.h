#pragma once

#include <vector>

class CGroupTickList;
class wxDialog;
class wxFont;

// The common face of Assign Groups and Show Groups: the labelled tick list of
// groups with OK, Cancel, Mark All, Clear All, any further buttons, and Help.
namespace GroupListDialog {

struct Ids {
  int list;
  const char* label;
  int markAll;
  int clearAll;
  int help;
  int helpContext;
};

struct Button {
  int id;
  const char* label;
};

// Builds the dialog's controls and binds Mark All, Clear All and Help;
// extra buttons come before Help. The list uses listFont when given. The
// dialog's sizer is vertical: callers may add rows below, and centre the
// dialog once it has its last size (a dialog centred and then grown stands
// below the middle of its window by half of what it grew).
CGroupTickList* Build(wxDialog& dialog, const Ids& ids, const std::vector<Button>& extra, const wxFont* listFont);

}  // namespace GroupListDialog
