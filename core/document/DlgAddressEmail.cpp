/*
 * Asks which of two addresses to write to. The constructor lists both with the first one selected;
 * on OK, wxDialog calls TransferDataFromWindow, which keeps the answer as an index.
 */
#include "core/document/DlgAddressEmail.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CDlgAddressEmail::CDlgAddressEmail(wxWindow* parent, const wxString& email1, const wxString& email2)
    : wxDialog(parent, kId, "Address E-Mail") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "This person has two e-mail addresses. Send the message to:"), 0,
           wxALL, 10);
  auto* grid = new wxFlexGridSizer(2, wxSize(10, 8));
  // wxRB_GROUP starts a new group; the second button, made without it, joins that group, so
  // choosing one clears the other.
  grid->Add(new wxRadioButton(this, kEmail1Radio, "E-Mail 1", wxDefaultPosition, wxDefaultSize, wxRB_GROUP), 0,
            wxALIGN_CENTER_VERTICAL);
  grid->Add(new wxStaticText(this, kEmail1Text, email1), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(new wxRadioButton(this, kEmail2Radio, "E-Mail 2"), 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(new wxStaticText(this, kEmail2Text, email2), 0, wxALIGN_CENTER_VERTICAL);
  top->Add(grid, 0, wxLEFT | wxRIGHT, 20);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  static_cast<wxRadioButton*>(FindWindow(kEmail1Radio))->SetValue(true);
  SetSizerAndFit(top);
  CentreOnParent();
}

bool CDlgAddressEmail::TransferDataFromWindow() {
  // 0 stands for the first address and 1 for the second; returning true lets the dialog close.
  choice_ = static_cast<wxRadioButton*>(FindWindow(kEmail2Radio))->GetValue() ? 1 : 0;
  return true;
}
