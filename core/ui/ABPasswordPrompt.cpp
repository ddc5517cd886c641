/*
 * Connects the engine's password questions to the modal dialog. Both overrides go through Ask,
 * differing only in the kind of form and the attempt number.
 */
#include "core/ui/ABPasswordPrompt.h"

#include <wx/app.h>
#include <wx/utils.h>

#include "core/ui/ABPasswordDialog.h"

namespace {

// Shows the dialog without the busy cursor of the operation that asks;
// false when the user cancels.
bool Ask(CABPasswordDialog::Kind kind, const char* path, int attempt, std::string& password) {
  wxBusyCursorSuspender notBusy;
  CABPasswordDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, kind, path, attempt);
  // On cancel the caller's password is left as it was.
  if (dialog.ShowModal() != wxID_OK) return false;
  password = dialog.GetPassword();
  return true;
}

}  // namespace

CABPasswordPrompt::CABPasswordPrompt() { kordex::SetPasswordPrompt(this); }

// Clears the engine's pointer, which would otherwise outlive this object.
CABPasswordPrompt::~CABPasswordPrompt() { kordex::SetPasswordPrompt(nullptr); }

bool CABPasswordPrompt::AskPassword(const char* path, int attempt, std::string& password) {
  return Ask(CABPasswordDialog::Kind::kAsk, path, attempt, password);
}

bool CABPasswordPrompt::AskNewPassword(const char* path, std::string& password) {
  return Ask(CABPasswordDialog::Kind::kNew, path, 1, password);
}
