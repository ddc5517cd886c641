/*
 * Passes pane texts and meter steps on to the installed StatusPanes and does nothing without one;
 * StepMeter limits dispatching before it moves the meter.
 */
#include "core/services/ABUtility.h"
#include "core/services/StatusPanes.h"

void CABUtility::SetStatusText(int pane, const std::string& text) {
  if (StatusPanes* panes = StatusPanes::Installed()) panes->SetPaneText(pane, text);
}

void CABUtility::SetStatusTextId(int pane, int stringId) {
  std::string text;
  LoadText(stringId, text);
  SetStatusText(pane, text);
}

void CABUtility::StepMeter(int percent) {
  StatusPanes* panes = StatusPanes::Installed();
  if (!panes) return;
  panes->SetDispatchAll(false);
  panes->SetMeter(percent == kMeterDone ? 100 : percent, true);
}
