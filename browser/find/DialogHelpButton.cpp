/*
 * Builds a Help button bound to one context; the help layer is looked up again at each click, not
 * kept.
 */
#include "browser/find/DialogHelpButton.h"

#include <wx/button.h>

#include "core/services/HelpLayer.h"

wxButton* DialogHelpButton::Make(wxWindow* parent, int id, int context) {
  auto* button = new wxButton(parent, id, "&Help");
  button->Enable(HelpLayer::Installed() != nullptr);
  button->Bind(wxEVT_BUTTON, [context](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(context);
  });
  return button;
}
