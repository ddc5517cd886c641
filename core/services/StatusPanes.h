#pragma once

#include <string>

#include "core/services/ServiceSlot.h"

// What the shared utilities need of the main window's status bar: its text
// panes and its progress meter. The main frame installs its status bar at
// creation (Install(bar)) and removes it when it goes (Install(nullptr));
// while none is installed, status texts and meter steps go nowhere.
class StatusPanes : public ServiceSlot<StatusPanes> {
 public:
  virtual ~StatusPanes() = default;

  // Sets the pane's text (Windows-1252) and repaints the pane at once.
  virtual void SetPaneText(int pane, const std::string& text) = 0;

  // Whether a meter step hands every waiting event to its window (true), or
  // only the painting (false).
  virtual void SetDispatchAll(bool dispatchAll) = 0;

  // Sets the meter to percent (0 to 100; 100 ends it), with or without the
  // percentage shown.
  virtual void SetMeter(int percent, bool showPercent) = 0;
};
