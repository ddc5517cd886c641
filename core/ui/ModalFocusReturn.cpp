/*
 * Hooks into wx's modal dialogs: as one closes, BackTo picks the window to return to and
 * ModalPresenter::Return activates it.
 */
#include "core/ui/ModalFocusReturn.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "core/ui/DialogPlacement.h"
#include "core/ui/ModalPresenter.h"

ModalFocusReturn::ModalFocusReturn() { Register(); }

ModalFocusReturn::~ModalFocusReturn() { Unregister(); }

wxTopLevelWindow* ModalFocusReturn::BackTo(const wxDialog& dialog) {
  wxWindow* back = nullptr;
  // A later match replaces an earlier one, so the last modal dialog in the list that can own wins.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* modal = dynamic_cast<wxDialog*>(window);
        modal && modal != &dialog && modal->IsModal() && DialogPlacement::CanOwn(modal))
      back = modal;
  if (!back) back = DialogPlacement::Owner(dialog.GetParent(), &dialog);
  return dynamic_cast<wxTopLevelWindow*>(back);
}

// wxID_NONE lets the dialog open as usual.
int ModalFocusReturn::Enter(wxDialog*) { return wxID_NONE; }

void ModalFocusReturn::Exit(wxDialog* dialog) {
  if (!dialog) return;
  // The window keeps the control that had its focus; it takes the focus
  // again as it is activated.
  if (wxTopLevelWindow* back = BackTo(*dialog)) ModalPresenter::Return(*back, nullptr);
}
