#pragma once

#include <vector>

class wxWindow;

// The groups of a dialog's controls, as the arrow keys and radio-style
// buttons know them. A group runs from a window that starts one up to the
// next such window, over every window in between (a label between two
// buttons does not split their group). A radio button, or an owner-drawn
// button, of style wxRB_GROUP starts a group; the parent's first child starts
// the first one.
class DialogGroup {
 public:
  static bool StartsGroup(const wxWindow& window);

  // The windows of the window's group, in their parent's order.
  static std::vector<wxWindow*> Members(wxWindow& window);

  // The next window of the group after this one (or the one before it) that
  // takes the focus from the keyboard, going round the group; null when
  // there is none.
  static wxWindow* Neighbour(wxWindow& window, bool forward);
};
