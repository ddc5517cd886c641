/*
 * Works out a control's group afresh from its parent's child list on each call, so no group data
 * has to be kept up to date.
 */
#include "core/ui/draw/DialogGroup.h"

#include <wx/radiobut.h>
#include <wx/window.h>

#include <algorithm>

#include "core/ui/draw/OwnerDrawButton.h"

bool DialogGroup::StartsGroup(const wxWindow& window) {
  // The type is checked first because other window classes may use the same style bit for
  // something else.
  const bool groupable = dynamic_cast<const wxRadioButton*>(&window) || dynamic_cast<const COwnerDrawButton*>(&window);
  return groupable && window.HasFlag(wxRB_GROUP);
}

std::vector<wxWindow*> DialogGroup::Members(wxWindow& window) {
  if (!window.GetParent()) return {&window};
  const wxWindowList& siblings = window.GetParent()->GetChildren();
  auto it = siblings.Find(&window);
  // Back to the window that starts the group, or to the first sibling.
  while (!StartsGroup(*it->GetData()) && it->GetPrevious()) it = it->GetPrevious();
  std::vector<wxWindow*> members;
  for (; it; it = it->GetNext()) {
    // The empty check lets the window that starts this group in; the next starter ends it.
    if (!members.empty() && StartsGroup(*it->GetData())) break;
    members.push_back(it->GetData());
  }
  return members;
}

wxWindow* DialogGroup::Neighbour(wxWindow& window, bool forward) {
  const std::vector<wxWindow*> members = Members(window);
  const size_t count = members.size();
  const size_t here = static_cast<size_t>(std::find(members.begin(), members.end(), &window) - members.begin());
  for (size_t step = 1; step < count; ++step) {
    // Adding count keeps the unsigned index from going below zero: from 0 of 4 backward, (0 + 4 -
    // 1) % 4 = 3.
    wxWindow* next = members[(forward ? here + step : here + count - step) % count];
    if (next->IsShown() && next->CanAcceptFocusFromKeyboard()) return next;
  }
  return nullptr;
}
