#pragma once

#include <functional>
#include <vector>

#include "entry/controls/CheckMarkListBox.h"

struct GroupNameTable;

// The named groups of a book as a tick list, sorted by name (letter case
// aside); each item knows its group's slot in the name table.
class CGroupTickList : public CCheckMarkListBox {
 public:
  CGroupTickList(wxWindow* parent, wxWindowID id);

  // Lists every named group, ticked where ticked(slot) says so; the caret on
  // the first item.
  void Fill(const GroupNameTable& groups, const std::function<bool(int slot)>& ticked);
  // The group slot of an item.
  int SlotAt(int item) const { return slots_[static_cast<size_t>(item)]; }
  int Count() const { return static_cast<int>(slots_.size()); }
  // Ticks or clears every item.
  void TickAll(bool ticked);

 private:
  std::vector<int> slots_;
};
