#pragma once

#include <wx/window.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizSht.h"
#include "entry/controls/PictureToggleButton.h"
#include "tests/support/TempHome.h"

// The program's own resource folders ("pictures", "metafiles") beside the
// test's empty print store in home.
inline void LinkProgramResources(const TempHome& home, std::initializer_list<const char*> folders) {
  for (const char* folder : folders)
    std::filesystem::create_directory_symlink(std::string(KV_SOURCE_RESOURCES) + "/" + folder, home.Path(folder));
}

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
