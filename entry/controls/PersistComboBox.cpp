/*
 * Create loads only when a section was set beforehand, and loaded_ then permits the save.
 */
#include "entry/controls/PersistComboBox.h"

bool CPersistComboBox::Create(wxWindow* parent, wxWindowID id, const wxArrayString& items, long style,
                              const wxPoint& pos, const wxSize& size) {
  if (!wxComboBox::Create(parent, id, wxEmptyString, pos, size, items, style)) return false;
  if (!section_.empty() && !loaded_) {
    LoadState();
    loaded_ = true;
  }
  return true;
}

// Derived destructors call this while their SaveState override still exists.
void CPersistComboBox::SaveOnDestroy() {
  if (loaded_) SaveState();
}
