#pragma once

#include <wx/event.h>
#include <wx/filedlgcustomize.h>

#include "core/services/HelpIds.h"

// Gives a file dialog a "Help" button that opens the help topic of the
// program's file dialogs. Nothing is added while no help is installed.
class CBookBrowseHelp : public wxFileDialogCustomizeHook {
 public:
  static constexpr int kHelpTopic = kHelpFileDialogs;

  void AddCustomControls(wxFileDialogCustomize& customizer) override;

  // The button added to the dialog now showing; null before or without help.
  wxFileDialogButton* GetHelpButton() const { return help_; }

 private:
  wxFileDialogButton* help_ = nullptr;
};
