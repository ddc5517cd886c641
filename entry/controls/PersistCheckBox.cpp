/*
 * Restores a check box from the profile when its window is created and writes it back on
 * destruction, with loaded_ guarding both steps.
 */
#include "entry/controls/PersistCheckBox.h"

#include <string>

#include "platform/Profile.h"

// A virtual call in a destructor runs this class's SaveState, not a derived override.
CPersistCheckBox::~CPersistCheckBox() { SaveState(); }

bool CPersistCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                              const wxSize& size, long style) {
  if (!wxCheckBox::Create(parent, id, label, pos, size, style)) return false;
  if (!loaded_) LoadState();
  return true;
}

void CPersistCheckBox::LoadState() {
  loaded_ = true;
  if (section_.empty()) return;
  const std::string value = Profile::Get().GetString(section_, kStateKey, std::string());
  if (value.empty()) return;
  try {
    // Any non-zero number ticks the box.
    SetValue(std::stoi(value) != 0);
  } catch (const std::exception&) {
    // Not a number: the box keeps its state.
  }
}

void CPersistCheckBox::SaveState() {
  // A box whose window was never made must not overwrite the stored state.
  if (section_.empty() || !loaded_) return;
  Profile::Get().WriteString(section_, kStateKey, std::to_string(GetValue() ? 1 : 0));
}
