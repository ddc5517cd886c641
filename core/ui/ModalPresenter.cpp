#include "core/ui/ModalPresenter.h"

#include <wx/dialog.h>

namespace ModalPresenter {

namespace {

void Present(wxDialog& dialog, wxWindow& defaultButton) {
  if (!dialog.IsShown()) return;
  dialog.Raise();
  defaultButton.SetFocus();
}

}  // namespace

void PresentOnShow(wxDialog& dialog, wxWindow& defaultButton) {
  dialog.Bind(wxEVT_SHOW, [&dialog, &defaultButton](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    Present(dialog, defaultButton);
    // The window manager may still be placing the main window; present once
    // more when the events of this show have been handled.
    dialog.CallAfter([&dialog, &defaultButton] { Present(dialog, defaultButton); });
  });
}

}  // namespace ModalPresenter
