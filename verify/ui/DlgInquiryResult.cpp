/*
 * Shows a finished inquiry as rows of label and text, built once in the constructor from the
 * fields it is given. It keeps no reference to them, and the caller learns only which button ended
 * the dialog.
 */
#include "verify/ui/DlgInquiryResult.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "verify/engine/AddressFields.h"
#include "verify/ui/LibraryWindows.h"

namespace {

constexpr const char* kNotFound = "Not Found";

}  // namespace

CDlgInquiryResult::CDlgInquiryResult(wxWindow* parent, const CAddressFields& fields)
    : wxDialog(parent, kId, "Address Verification Results") {
  // The ZIP decides for the last three rows together: without one they all read "Not Found", even
  // if a delivery point or route is present. The combined city row still shows what there is, such
  // as "Denver, CO " with an empty ZIP.
  const bool found = !fields.zip.empty();
  const struct {
    const char* label;
    int id;
    std::string text;
  } rows[] = {
      {"Name:", kName, fields.name},
      {"Organization:", kOrganization, fields.organisation},
      {"Address Line 1:", kAddressLine1, fields.addressLine1},
      {"Address Line 2:", kAddressLine2, fields.addressLine2},
      {"City, St Zip:", kCityStateZip, fields.city + ", " + fields.state + " " + fields.zip},
      {"Message:", kMessage, fields.message},
      {"Zip Code:", kZip, found ? fields.zip : kNotFound},
      {"Delivery Point:", kDeliveryPoint, found ? fields.deliveryPoint : kNotFound},
      {"Carrier Route:", kCarrierRoute, found ? fields.carrierRoute : kNotFound},
  };
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  for (const auto& row : rows) {
    grid->Add(new wxStaticText(this, wxID_ANY, row.label));
    // FromUTF8 gives an empty string for bytes that are not valid UTF-8, so such a text would show
    // as a blank row.
    grid->Add(new wxStaticText(this, row.id, wxString::FromUTF8(row.text)));
  }
  top->Add(grid, 0, wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kPrintForm, "&Print Form 3553"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  // This id is the dialog's own, so it needs a handler; wxDialog closes on OK and Cancel by
  // itself.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kPrintForm);
  SetSizerAndFit(top);
  LibraryWindows::Decorate(*this, "Address Verification Results");
}
