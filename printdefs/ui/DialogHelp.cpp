/*
 * Gives dialogs a Help button and F1 that open one help context. MakeDialogButtons creates the
 * buttons before it calls AttachDialogHelp, which looks the Help button up by its id.
 */
#include "printdefs/ui/DialogHelp.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/dialog.h>

#include "core/services/HelpLayer.h"

void AttachDialogHelp(wxDialog& dialog, int buttonId, int context) {
  if (wxWindow* button = dialog.FindWindow(buttonId)) button->Enable(HelpLayer::Installed() != nullptr);
  dialog.Bind(
      wxEVT_BUTTON,
      [context](wxCommandEvent&) {
        // Looked up again at each press, while the button's state was settled once, when help was
        // attached.
        if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(context);
      },
      buttonId);
  wxAcceleratorEntry f1(wxACCEL_NORMAL, WXK_F1, buttonId);
  // This replaces any accelerator table the dialog already had.
  dialog.SetAcceleratorTable(wxAcceleratorTable(1, &f1));
}

wxSizer* MakeDialogButtons(wxDialog& dialog, int helpId, const char* helpLabel, int context) {
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(&dialog, wxID_OK, "OK"));
  buttons->Add(new wxButton(&dialog, wxID_CANCEL, "Cancel"), 0, wxLEFT, 6);
  buttons->Add(new wxButton(&dialog, helpId, helpLabel), 0, wxLEFT, 6);
  AttachDialogHelp(dialog, helpId, context);
  return buttons;
}
