/*
 * Fills the list box from the name table and keeps slots_ parallel to its items, so that an item
 * index leads back to a group slot.
 */
#include "entry/groups/GroupTickList.h"

#include <algorithm>
#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/record/TextCompare.h"

CGroupTickList::CGroupTickList(wxWindow* parent, wxWindowID id) : CCheckMarkListBox(parent, id) {}

void CGroupTickList::Fill(const GroupNameTable& groups, const std::function<bool(int slot)>& ticked) {
  Clear();
  slots_.clear();
  for (int slot = 0; slot < kGroupCount; ++slot)
    if (groups.names[slot][0]) slots_.push_back(slot);
  // Names equal but for letter case keep their slot order. With "Work" in slot 0 and "club" in
  // slot 3, slots_ becomes 3, 0.
  std::stable_sort(slots_.begin(), slots_.end(), [&groups](int a, int b) {
    return CompareNoCase1252(groups.names[a], groups.names[b]) < 0;
  });
  for (int slot : slots_) {
    const std::string name(groups.names[slot], strnlen(groups.names[slot], sizeof groups.names[slot]));
    // Items are appended in slots_ order after both were cleared; any other order would make
    // SlotAt name the wrong group.
    const int item = Append(wxString::FromUTF8(Cp1252::ToUtf8(name)));
    if (ticked(slot)) Select(static_cast<size_t>(item));
  }
  if (Count() > 0) DoSetCurrent(0);
}

void CGroupTickList::TickAll(bool ticked) {
  if (ticked)
    SelectAll();
  else
    DeselectAll();
}
