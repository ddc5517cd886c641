#pragma once

#include <wx/window.h>

#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizSht.h"
#include "entry/controls/PictureToggleButton.h"

// Presses the button with the id inside window, as a click does.
inline void Click(wxWindow& window, int id) {
  wxCommandEvent click(wxEVT_BUTTON, id);
  click.SetEventObject(window.FindWindow(id));
  window.GetEventHandler()->ProcessEvent(click);
}

inline void Choose(CPrWizSht& sheet, PrintWizardKind kind) { sheet.KindPage().Button(kind).CheckExclusive(); }

// Whether the sheet's button is shown and can be pressed.
inline bool Shown(CPrWizSht& sheet, int id) {
  return sheet.FindWindow(id)->IsShown() && sheet.FindWindow(id)->IsEnabled();
}
