#pragma once

// The open-file dialog of the import and merge commands: the installed
// import windows show it, with its help id current while it is up.

#include <string>

#include "core/services/HelpIds.h"

class CImportFileChooser {
 public:
  // Help id while the open-file dialog is up.
  static constexpr int kHelpFileDialog = kHelpExchangeFileDialog;

  // path holds a pattern ("*.txt"), after the folder to open in when it has
  // one, on entry and the chosen path on OK; filter is a string-table filter
  // text. False on Cancel, and when no import windows are installed.
  static bool Choose(std::string& path, const std::string& filter);
};
