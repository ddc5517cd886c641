#pragma once

#include <string>

#include "core/services/ABUtility.h"

// The main window's status bar as an import, export or merge run uses it:
// the message pane tells the run's step, the meter its progress.
namespace RunStatusBar {

constexpr int kMessagePane = 0;
// The meter step that ends the meter.
constexpr int kMeterDone = -1;

inline void ClearMessagePane() { theUtility.SetStatusText(kMessagePane, std::string()); }

}  // namespace RunStatusBar
