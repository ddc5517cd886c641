#include "core/ui/ModalPresenter.h"

#include <wx/dialog.h>

namespace ModalPresenter {

namespace {

void Present(wxDialog& dialog, wxWindow& focus) {
  if (!dialog.IsShown()) return;
  dialog.Raise();
  focus.SetFocus();
}

}  // namespace

void PresentOnShow(wxDialog& dialog, wxWindow& focus) {
  dialog.Bind(wxEVT_SHOW, [&dialog, &focus](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    Present(dialog, focus);
    // The window manager may still be placing the main window; present once
    // more when the events of this show have been handled.
    dialog.CallAfter([&dialog, &focus] { Present(dialog, focus); });
  });
}

wxDialog* InnermostModal() {
  wxDialog* modal = nullptr;
  // dynamic_cast, as wxDynamicCast first casts statically down to wxDialog,
  // which is undefined for a window of another class.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) modal = dialog;
  return modal;
}

}  // namespace ModalPresenter
