/*
 * Asks for one number to dial and hands it back as text. The constructor lays out the field and
 * the buttons, OnOk lets OK end the dialog only with a number in the field, and the caller then
 * reads it with GetNumber.
 */
#include "comms/phoneui/DlgDialNumber.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "browser/find/DialogEnd.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "resources/StringIds.h"

CDlgDialNumber::CDlgDialNumber(wxWindow* parent) : wxDialog(parent, kId, "Dial") {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, "&Dial:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  number_ = new wxTextCtrl(this, kIdNumber, wxEmptyString, wxDefaultPosition, wxSize(180, -1));
  number_->SetMaxLength(kLongestNumber);
  row->Add(number_, 1, wxEXPAND);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(row, 0, wxEXPAND | wxALL, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, "OK");
  ok->SetDefault();
  buttons->Add(ok, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  CentreOnParent();
  number_->SetFocus();
  // The handler does not skip the event, so wxDialog's own OK handling does not run and OnOk can
  // keep the dialog open.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

// Reads the control at each call, so the dialog object must still exist when the caller asks.
std::string CDlgDialNumber::GetNumber() const { return BookText(number_->GetValue()); }

void CDlgDialNumber::OnOk() {
  if (GetNumber().empty()) {
    theUtility.MessageBoxId(kMsgNothingToDial, wxOK | wxICON_EXCLAMATION, kMsgNothingToDial);
    return;
  }
  EndDialogWith(*this, wxID_OK);
}
