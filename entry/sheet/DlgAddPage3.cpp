/*
 * Edits the secondary address and the choice of which address applies, with two dates that limit
 * the secondary one. The address fields go through the base page's table exchange; the radio
 * buttons and dates are handled in ExchangeMore, which runs after the name check. Choose keeps the
 * buttons and the enabled state of the dates in step, both on a click and on loading, and
 * GetChoice reads the choice back from the buttons.
 */
#include "entry/sheet/DlgAddPage3.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <iterator>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "entry/controls/CCEdit1.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DlgAddSheet.h"

namespace {

using F = AddressPageField;
using Fmt = CSmartFormatedEdit;

const AddressPageField kSecondaryFields[] = {
    {kIdP3Address1, "Address Line 1", kFieldSecondAddressLine1, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP3Address2, "Address Line 2", kFieldSecondAddressLine2, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP3City, "City", kFieldSecondCity, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP3State, "State/Prov", kFieldSecondState, 39, F::kFormatting, Fmt::kFormatCode},
    {kIdP3Zip, "Zip/Postal Code", kFieldSecondZip, 19, F::kFormatting, Fmt::kFormatZip},
    {kIdP3Country, "Country", kFieldSecondCountry, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP3Phone, "Secondary Phone", kFieldSecondPhone, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP3Ext, "2nd Ext.", kFieldSecondPhoneExt, 9, F::kPlain, Fmt::kFormatNone},
};

struct Choice {
  int id;
  const char* label;
};
// The position is the AddressChoice value, so the order must match the enum: entry 2 is
// kUseBetween.
constexpr Choice kChoices[] = {
    {kIdP3UsePrimary, "Pri&mary"}, {kIdP3UseSecondary, "Seconda&ry"}, {kIdP3UseBetween, "Secon&dary from:"}};

}  // namespace

CDlgAddPage3::CDlgAddPage3(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddHeader(column, kIdP3Header);
  AddFieldGrid(column, kSecondaryFields, std::size(kSecondaryFields), 2, 0);
  auto* use = new wxBoxSizer(wxHORIZONTAL);
  for (const Choice& choice : kChoices) {
    // wxRB_GROUP on the first button starts the group, so the three exclude one another.
    auto* button = new wxRadioButton(this, choice.id, choice.label, wxDefaultPosition, wxDefaultSize,
                                     choice.id == kIdP3UsePrimary ? wxRB_GROUP : 0);
    // The captured reference points into the static kChoices and outlives the loop; its offset
    // gives the choice, 2 for the third button. Skip lets the event travel on to the page's
    // OnChange, which marks the sheet modified.
    button->Bind(wxEVT_RADIOBUTTON, [this, &choice](wxCommandEvent& event) {
      Choose(static_cast<int>(&choice - kChoices));
      event.Skip();
    });
    use->Add(button, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  }
  startDate_ = AddDateEdit(this, kIdP3StartDate);
  endDate_ = AddDateEdit(this, kIdP3EndDate);
  use->Add(startDate_, 1);
  use->Add(new wxStaticText(this, wxID_ANY, "to"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
  use->Add(endDate_, 1);
  column->Add(use, 0, wxEXPAND | wxALL, 6);
  AddMoreInfo(column, true, true);
  SetSizer(column);
  BindCompanion(kIdP3City, kIdP3State);
  // Needs the buttons and both date edits, since it enables or disables the dates without testing
  // them for null.
  Choose(kUsePrimary);
}

int CDlgAddPage3::FirstFieldId() const { return kIdP3Address1; }

// The dates are open only for the secondary address between them.
void CDlgAddPage3::Choose(int choice) {
  auto* button = dynamic_cast<wxRadioButton*>(FindWindow(kChoices[choice].id));
  if (button && !button->GetValue()) button->SetValue(true);
  startDate_->Enable(choice == kUseBetween);
  endDate_->Enable(choice == kUseBetween);
}

int CDlgAddPage3::GetChoice() const {
  for (int choice = kUsePrimary; choice <= kUseBetween; ++choice)
    if (auto* button = dynamic_cast<wxRadioButton*>(FindWindow(kChoices[choice].id)); button && button->GetValue())
      return choice;
  return kUsePrimary;
}

// After the table's fields: the end date, the start date, then the choice.
bool CDlgAddPage3::ExchangeMore(bool save) {
  AddrRec& rec = *Sheet().GetRecord();
  if (!save) {
    LoadDate(*endDate_, rec.secEnd);
    LoadDate(*startDate_, rec.secStart);
    const int stored = rec.addressToUse;
    // A stored value outside the enum, such as 5, falls back to the primary address.
    Choose(stored == kUseSecondary || stored == kUseBetween ? stored : static_cast<int>(kUsePrimary));
    return true;
  }
  const int choice = GetChoice();
  // Only the between choice parses and stores dates; under the others the record keeps its dates,
  // whatever the disabled edits show.
  if (choice == kUseBetween && (!SaveDate(*startDate_, rec.secStart) || !SaveDate(*endDate_, rec.secEnd)))
    return false;
  rec.addressToUse = static_cast<int16_t>(choice);
  return true;
}
