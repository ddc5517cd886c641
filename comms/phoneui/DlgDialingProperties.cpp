/*
 * Edits the stored dialing location in five text fields. The constructor loads the location and
 * fills the fields; from then on the controls alone hold the values. OK reads them back by id into
 * a new DialLocation, cleans it and saves it, and the dialog ends with OK only when the save
 * succeeds.
 */
#include "comms/phoneui/DlgDialingProperties.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "comms/phone/DialLocation.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"

namespace {

constexpr size_t kLongestTollList = 400;

// The cast is unchecked: id must belong to a text control already made in this dialog.
std::string FieldValue(wxWindow& dialog, int id) {
  return BookText(static_cast<wxTextCtrl*>(dialog.FindWindow(id))->GetValue());
}

}  // namespace

CDlgDialingProperties::CDlgDialingProperties(wxWindow* parent) : wxDialog(parent, kId, "Dialing Properties") {
  const DialLocation location = DialLocation::Load();
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  AddField(grid, kIdCountry, "&Country code:", DialLocation::kLongestCode)->ChangeValue(location.countryCode);
  AddField(grid, kIdArea, "&Area code:", DialLocation::kLongestCode)->ChangeValue(location.areaCode);
  AddField(grid, kIdOutsideLine, "To get an &outside line, dial:", DialLocation::kLongestPrefix)
      ->ChangeValue(location.outsideLine);
  AddField(grid, kIdLongDistance, "For &long distance, dial:", DialLocation::kLongestPrefix)
      ->ChangeValue(location.longDistance);
  AddField(grid, kIdTollList, "&Toll list (local prefixes dialed as long distance):", kLongestTollList)
      ->ChangeValue(location.TollListText());
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 1, wxEXPAND | wxALL, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpDialSetup));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);
  CentreOnParent();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

// Label and field go in as a pair, label first, because the grid fills its two columns in the
// order of adding. The field is returned empty for the caller to fill.
wxTextCtrl* CDlgDialingProperties::AddField(wxSizer* grid, int id, const char* label, size_t longest) {
  grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  auto* field = new wxTextCtrl(this, id, wxEmptyString, wxDefaultPosition, wxSize(160, -1));
  field->SetMaxLength(static_cast<unsigned long>(longest));
  grid->Add(field, 1, wxEXPAND);
  return field;
}

void CDlgDialingProperties::OnOk() {
  // Starts from a new object, not the loaded location, so anything the five fields do not set is
  // not carried over from the store.
  DialLocation location;
  location.countryCode = FieldValue(*this, kIdCountry);
  location.areaCode = FieldValue(*this, kIdArea);
  location.outsideLine = FieldValue(*this, kIdOutsideLine);
  location.longDistance = FieldValue(*this, kIdLongDistance);
  location.SetTollListText(FieldValue(*this, kIdTollList));
  location.Clean();
  // On failure the dialog stays open with the typed texts untouched, so OK can be tried again.
  if (!location.Save()) {
    theUtility.MessageBoxFailed();
    return;
  }
  EndDialogWith(*this, wxID_OK);
}
