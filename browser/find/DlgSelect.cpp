/*
 * Edits a SelectSettings handed in by pointer. SetSettings and SetDocument have to come before
 * ShowModal, which fills the controls from both; OnOK then writes the controls back into the same
 * object, while cancelling leaves it unchanged. Text is Windows-1252 in the settings and Unicode
 * in the controls, so it is converted on the way in and on the way out.
 */
#include "browser/find/DlgSelect.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "browser/search/SelectFieldTable.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

CDlgSelect::CDlgSelect(wxWindow* parent) : wxDialog(parent, kId, "Select") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(new wxStaticText(this, wxID_ANY, "&Select addresses containing:"), 0, wxLEFT | wxRIGHT | wxTOP, 12);
  text_ = new wxTextCtrl(this, kIdText, wxEmptyString, wxDefaultPosition, wxSize(280, -1));
  text_->SetMaxLength(SelectSettings::kLongestText);
  column->Add(text_, 0, wxEXPAND | wxALL, 12);
  column->Add(new wxStaticText(this, wxID_ANY, "&In field:"), 0, wxLEFT | wxRIGHT, 12);
  field_ = new wxChoice(this, kIdField);
  column->Add(field_, 0, wxEXPAND | wxALL, 12);
  onlyShown_ = new wxRadioButton(this, kIdOnlyShown, "&Only addresses currently shown", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  all_ = new wxRadioButton(this, kIdAll, "&All addresses");
  column->Add(onlyShown_, 0, wxLEFT | wxRIGHT, 12);
  column->Add(all_, 0, wxALL, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  buttons->Add(ok, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpSelect));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, &CDlgSelect::OnOK, this, wxID_OK);
}

int CDlgSelect::ShowModal() {
  // Fill and OnOK dereference both pointers without a test of their own, so this check must stay
  // ahead of them.
  if (!settings_ || !document_) return wxID_CANCEL;
  Fill();
  Centre();
  return wxDialog::ShowModal();
}

void CDlgSelect::Fill() {
  field_->Clear();
  for (size_t index = 0; index < SelectFieldTable::Count(); ++index)
    field_->Append(wxString::FromUTF8(Cp1252::ToUtf8(SelectFieldTable::Caption(*document_, index))));
  field_->SetSelection(static_cast<int>(SelectFieldTable::IndexOf(settings_->fieldId)));
  // ChangeValue sets the text without sending a text event, which SetValue would do.
  text_->ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(settings_->text.substr(0, SelectSettings::kLongestText))));
  (settings_->scope == SelectSettings::kAllAddresses ? all_ : onlyShown_)->SetValue(true);
}

void CDlgSelect::OnOK(wxCommandEvent&) {
  const std::string text = Cp1252::FromUtf8(text_->GetValue().utf8_string());
  // An empty text keeps the dialog open: the return comes before any setting is written.
  if (text.empty()) {
    theUtility.MessageBoxId(kMsgSelectFieldEmpty, wxOK | wxICON_EXCLAMATION, kHelpSelect);
    text_->SetFocus();
    text_->SelectAll();
    return;
  }
  settings_->text = text.substr(0, SelectSettings::kLongestText);
  // Fill appended the rows in table order, so the row number is the table index. With no row
  // selected GetSelection gives -1, which the cast would turn into a huge index; max makes it row
  // 0.
  settings_->fieldId = SelectFieldTable::FieldAt(static_cast<size_t>(std::max(field_->GetSelection(), 0)));
  settings_->scope = all_->GetValue() ? SelectSettings::kAllAddresses : SelectSettings::kOnlyShown;
  EndDialogWith(*this, wxID_OK);
}
