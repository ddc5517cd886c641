#include "core/ui/help/HelpKeyFilter.h"

#include <wx/event.h>
#include <wx/window.h>

#include "core/ui/help/HtmlHelpLayer.h"

CHelpKeyFilter::CHelpKeyFilter(CHtmlHelpLayer& help) : help_(help) { wxEvtHandler::AddFilter(this); }

CHelpKeyFilter::~CHelpKeyFilter() { wxEvtHandler::RemoveFilter(this); }

// Every key first comes as a char hook for the window that has the focus;
// plain F1 there is help, with any modifier it is left to the windows.
int CHelpKeyFilter::FilterEvent(wxEvent& event) {
  if (event.GetEventType() != wxEVT_CHAR_HOOK) return Event_Skip;
  const auto& key = static_cast<const wxKeyEvent&>(event);
  if (key.GetKeyCode() != WXK_F1 || key.HasAnyModifiers()) return Event_Skip;
  const wxWindow* target = wxDynamicCast(event.GetEventObject(), wxWindow);
  if (!target) target = wxWindow::FindFocus();
  // In the help window itself F1 has nothing more to open.
  if (CHtmlHelpLayer::IsHelpWindow(target)) return Event_Skip;
  help_.ShowWindowHelp(target);
  return Event_Processed;
}
