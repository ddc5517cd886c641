#pragma once

#include <gtest/gtest.h>
#include <wx/radiobut.h>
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

// The control with the id on a page; a failure when the page has none of
// the class.
template <class Control>
Control& Find(wxWindow& page, int id) {
  auto* control = dynamic_cast<Control*>(page.FindWindow(id));
  EXPECT_NE(control, nullptr) << id;
  return *control;
}

// Whether the page's radio button is chosen.
inline bool On(wxWindow& page, int id) { return Find<wxRadioButton>(page, id).GetValue(); }

inline void Choose(CPrWizSht& sheet, PrintWizardKind kind) { sheet.KindPage().Button(kind).CheckExclusive(); }

// Whether the sheet's button is shown and can be pressed.
inline bool Shown(CPrWizSht& sheet, int id) {
  return sheet.FindWindow(id)->IsShown() && sheet.FindWindow(id)->IsEnabled();
}
