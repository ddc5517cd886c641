/*
 * Puts a help button into a file dialog and looks the help layer up afresh at each click.
 */
#include "exchange/BookBrowseHelp.h"

#include "core/services/HelpLayer.h"

void CBookBrowseHelp::AddCustomControls(wxFileDialogCustomize& customizer) {
  if (!HelpLayer::Installed()) return;
  help_ = customizer.AddButton("&Help");
  help_->Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpTopic);
  });
}
