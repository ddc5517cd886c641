/*
 * Reads one stored profile number when the dialog is built and shows it as a choice between two
 * radio buttons. Only the OK handler writes the number back, so Cancel leaves the stored choice as
 * it was.
 */
#include "comms/verify/DlgVerifyOptions.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/Profile.h"
#include "verify/engine/CassSettings.h"

CDlgVerifyOptions::CDlgVerifyOptions(wxWindow* parent) : wxDialog(parent, kId, "Morlux Options") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* format = new wxRadioButton(this, kFormatAddress, "Format address to US Postal Service standards and ",
                                   wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  top->Add(format, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  top->Add(new wxStaticText(this, wxID_ANY,
                            "modify zip codes. Note: Updated addresses are changed to upper case letters."),
           0, wxLEFT | wxRIGHT, 30);
  auto* zipOnly = new wxRadioButton(this, kZipOnly, "Modify Zip Code only");
  top->Add(zipOnly, 0, wxALL, 10);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  Centre();
  // With nothing stored the default 1 applies, so the ZIP-only button starts set.
  const int option = Profile::Get().GetInt(CassSettings::kSection, CassSettings::kOption, kDefaultOption);
  (option == 0 ? format : zipOnly)->SetValue(true);
  Bind(
      wxEVT_BUTTON,
      [this, format](wxCommandEvent& event) {
        Profile::Get().WriteInt(CassSettings::kSection, CassSettings::kOption, format->GetValue() ? 0 : 1);
        // Skip passes the click on to the dialog's own OK handling; without it the choice would be
        // stored but the dialog would stay open.
        event.Skip();
      },
      wxID_OK);
}
