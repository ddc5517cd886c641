/*
 * Answers the request for a new book's path with a modal dialog; on Cancel the caller's path stays
 * untouched.
 */
#include "exchange/NewBookDialogPrompt.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <optional>

#include "exchange/DlgNewBookFile.h"

CNewBookDialogPrompt::CNewBookDialogPrompt() : previous_(Install(this)) {}

// Nested prompts must go in reverse order, or one already destroyed is installed again.
CNewBookDialogPrompt::~CNewBookDialogPrompt() { Install(previous_); }

bool CNewBookDialogPrompt::AskNewBookPath(std::string& path) {
  // The busy cursor stays while the dialog is made.
  std::optional<wxBusyCursor> wait(std::in_place);
  CDlgNewBookFile dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
  wait.reset();
  if (dialog.ShowModal() != wxID_OK) return false;
  path = dialog.GetPath();
  return true;
}
