#pragma once

#include "entry/controls/PersistComboBox.h"

// A combo box that remembers the last ten texts, newest first, under the
// keys "#0" to "#9" of its section.
class CHistoryComboBox : public CPersistComboBox {
 public:
  static constexpr int kMaxTexts = 10;

  ~CHistoryComboBox() override { SaveOnDestroy(); }

  // Texts blank after trimming are remembered only with the flag set.
  void SetKeepBlank(bool keep) { keepBlank_ = keep; }
  // Puts the box's text at the top (an item equal to it, letter case
  // ignored, goes), selects it and drops the oldest beyond ten.
  void RememberText();

  void LoadState() override;
  void SaveState() override;

  // The profile key of history item n.
  static std::string ItemKey(int n);

 private:
  bool keepBlank_ = false;
};
