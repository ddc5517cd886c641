/*
 * Offers two exclusive choices for how far an address is changed, with the first preselected each
 * time the dialog is built.
 */
#include "verify/ui/DlgUpdateOptions.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "verify/ui/LibraryWindows.h"

CDlgUpdateOptions::CDlgUpdateOptions(wxWindow* parent) : wxDialog(parent, kId, "Address Verification Options") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // wxRB_GROUP starts the group, which the second button joins by being created next without that
  // style.
  auto* format = new wxRadioButton(this, kFormatAddress, "Format address to US Postal Service standards and ",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  format->SetValue(true);
  top->Add(format, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  // Continues the first button's sentence on a second line, indented to sit under its label.
  top->Add(new wxStaticText(this, wxID_ANY, "modify zip codes."), 0, wxLEFT, 30);
  top->Add(new wxRadioButton(this, kZipOnly, "Modify Zip Code only"), 0, wxALL, 10);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  LibraryWindows::Decorate(*this, "Address Verification Options");
}
