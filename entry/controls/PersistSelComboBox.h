#pragma once

#include "entry/controls/PersistComboBox.h"

// A drop-down list that keeps its selected item's index under "Default
// Item#" of its section (0 when nothing is selected).
class CPersistSelComboBox : public CPersistComboBox {
 public:
  static constexpr const char* kItemKey = "Default Item#";

  ~CPersistSelComboBox() override { SaveOnDestroy(); }

  // Selects the stored item; with no number stored the selection stays.
  void LoadState() override;
  void SaveState() override;
};
