/*
 * Builds a modal form of one or two masked edits and hands out the typed text in Windows-1252.
 * Whether confirm_ is null tells the rest of the code which form it is. Text events from the edits
 * pass through OnText, which strips them as they change, and OnOK decides whether the dialog may
 * close. GetPassword reads the live edit, so it has to be called before the dialog is destroyed.
 */
#include "core/ui/ABPasswordDialog.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/services/ABUtility.h"
#include "core/record/Cp1252.h"
#include "core/ui/ModalPresenter.h"
#include "kordex/Kordex32.h"

namespace {

constexpr int kEditWidth = 200;
constexpr int kPromptWidth = 320;

// The new-password text ignores attempt. Otherwise attempt 1 gives the plain question, and 2 or
// more puts the line about the wrong password before it.
wxString PromptText(CABPasswordDialog::Kind kind, const wxString& path, int attempt) {
  if (kind == CABPasswordDialog::Kind::kNew)
    return wxString::Format("Enter the new password for %s.\nLeave it empty to remove the password.", path);
  if (attempt > 1) return wxString::Format("The password is not correct.\nEnter the password for %s:", path);
  return wxString::Format("Enter the password for %s:", path);
}

}  // namespace

CABPasswordDialog::CABPasswordDialog(wxWindow* parent, Kind kind, const std::string& path, int attempt)
    : wxDialog(parent, wxID_ANY, kind == Kind::kNew ? "New Password" : "Password") {
  auto* prompt = new wxStaticText(this, kIdPrompt, PromptText(kind, wxString::FromUTF8(path), attempt));
  prompt->Wrap(kPromptWidth);

  auto* edits = new wxFlexGridSizer(2, wxSize(8, 8));
  password_ = AddEdit(edits, kIdPassword, "&Password:");
  if (kind == Kind::kNew) confirm_ = AddEdit(edits, kIdConfirm, "&Confirm password:");

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(prompt, 0, wxALL, 12);
  top->Add(edits, 0, wxLEFT | wxRIGHT, 12);
  top->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(top);

  // Text events are command events and travel up from the edits to the dialog, so this one binding
  // serves both.
  Bind(wxEVT_TEXT, &CABPasswordDialog::OnText, this);
  Bind(wxEVT_BUTTON, &CABPasswordDialog::OnOK, this, wxID_OK);
  password_->SetFocus();
  ModalPresenter::PresentOnShow(*this, *password_);
  Centre();
}

// Empties the edits so that the typed password does not stay in the
// windows' buffers.
CABPasswordDialog::~CABPasswordDialog() {
  password_->ChangeValue(wxEmptyString);
  if (confirm_) confirm_->ChangeValue(wxEmptyString);
}

std::string CABPasswordDialog::GetPassword() const { return Cp1252::FromUtf8(password_->GetValue().utf8_string()); }

wxTextCtrl* CABPasswordDialog::AddEdit(wxSizer* sizer, int id, const wxString& label) {
  auto* edit = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(kEditWidth, -1), wxTE_PASSWORD);
  edit->SetMaxLength(kordex::kMaxPasswordLength);
  sizer->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  sizer->Add(edit, 1, wxEXPAND);
  return edit;
}

void CABPasswordDialog::OnOK(wxCommandEvent& event) {
  if (!confirm_ || confirm_->GetValue() == password_->GetValue()) {
    event.Skip();  // the dialog's own OK closes it
    return;
  }
  // Without Skip the dialog's own OK handling does not run, so the form stays open for another
  // try.
  theUtility.MessageBoxText("The two passwords are not the same. Please type the new password again.", wxOK, -1);
  password_->SetFocus();
  password_->SelectAll();
}

// Drops what Windows-1252 cannot hold, whether typed or pasted.
void CABPasswordDialog::OnText(wxCommandEvent& event) {
  auto* edit = dynamic_cast<wxTextCtrl*>(event.GetEventObject());
  if (!edit) return;
  const std::string typed = edit->GetValue().utf8_string();
  // The round trip through Windows-1252 shows what was lost: "a€Ж" comes back as "a€". With the
  // caret at 3 and only 2 characters left, it is set to 2.
  const wxString held = wxString::FromUTF8(Cp1252::ToUtf8(Cp1252::FromUtf8(typed)));
  if (held.utf8_string() == typed) return;
  const long caret = std::min<long>(edit->GetInsertionPoint(), held.length());
  // ChangeValue sends no text event, unlike SetValue, so this handler does not call itself.
  edit->ChangeValue(held);
  edit->SetInsertionPoint(caret);
}
