/*
 * Lets the user retype five labels and choose whether they apply to one address or to all listed
 * ones. One table ties each edit's control id to its caption and label slot, and building, filling
 * and checking the dialog all walk it. SetLabels fills the edits, and Accept reads them back into
 * the same member that GetLabels returns. The caller should read the labels and scope only after
 * OK, since a refused Accept has already replaced the labels.
 */
#include "entry/sheet/DlgRenameFields.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "entry/sheet/AddressPageIds.h"
#include "resources/StringIds.h"

namespace {

// The dialog stands this far right of and below the centre of its parent.
const wxPoint kOffset(90, 52);
constexpr int kDialogGap = 6;

struct LabelEdit {
  int control;
  const char* caption;
  CustomLabels::Slot slot;
};

// In the order they are shown and checked.
constexpr LabelEdit kEdits[] = {
    {kIdRenamePhone1, "Custom Phone 1", CustomLabels::kPhone1},
    {kIdRenamePhone2, "Custom Phone 2", CustomLabels::kPhone2},
    {kIdRenameField1, "Custom Field 1", CustomLabels::kField1},
    {kIdRenameField2, "Custom Field 2", CustomLabels::kField2},
    {kIdRenameField3, "Custom Field 3", CustomLabels::kField3},
};

}  // namespace

CDlgRenameFields::CDlgRenameFields(wxWindow* parent) : wxDialog(parent, wxID_ANY, "Rename Field Names") {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, wxSize(kDialogGap, kDialogGap));
  grid->AddGrowableCol(1);
  for (const LabelEdit& entry : kEdits) {
    grid->Add(new wxStaticText(this, wxID_ANY, entry.caption), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new wxTextCtrl(this, entry.control);
    // The limit counts typed characters, before Accept trims the blanks.
    edit->SetMaxLength(kLabelLimit);
    grid->Add(edit, 1, wxEXPAND);
  }
  column->Add(grid, 0, wxEXPAND | wxALL, kDialogGap);
  // The group style starts a new radio group, which the next button joins, so choosing one clears
  // the other.
  column->Add(new wxRadioButton(this, kIdRenameThisAddress, "&This Address Only", wxDefaultPosition, wxDefaultSize,
                                wxRB_GROUP),
              0, wxLEFT | wxRIGHT, kDialogGap);
  column->Add(new wxRadioButton(this, kIdRenameAllAddresses, "&All Addresses"), 0, wxALL, kDialogGap);
  column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, kDialogGap);
  SetSizerAndFit(column);
  dynamic_cast<wxRadioButton*>(FindWindow(kIdRenameThisAddress))->SetValue(true);
  CentreOnParent();
  Move(GetPosition() + kOffset);
  // The event isn't skipped, so the toolkit's own OK handling can't close the dialog when Accept
  // refuses.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (Accept()) EndModal(wxID_OK);
  }, wxID_OK);
}

void CDlgRenameFields::SetLabels(const CustomLabels& labels) {
  labels_ = labels;
  // Texts are found by slot, not by row, so rows can be reordered in the table alone. ChangeValue
  // sets them without raising a text event.
  for (const LabelEdit& entry : kEdits)
    if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(entry.control)))
      edit->ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(labels.texts[entry.slot])));
}

// All edits are read before the first check, so a refusal still leaves every typed text in the
// labels. For example, " Fax " is kept as "Fax", while three blanks become empty and are refused.
bool CDlgRenameFields::Accept() {
  for (const LabelEdit& entry : kEdits) {
    auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(entry.control));
    std::string text = Cp1252::FromUtf8(edit->GetValue().utf8_string());
    CABUtility::TrimString(text);
    labels_.texts[entry.slot] = text;
  }
  for (const LabelEdit& entry : kEdits) {
    if (!labels_.texts[entry.slot].empty()) continue;
    theUtility.MessageBoxId(kMsgEmptyCustomLabel, wxOK | wxICON_EXCLAMATION, kMsgEmptyCustomLabel);
    auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(entry.control));
    edit->SetFocus();
    edit->SelectAll();
    return false;
  }
  const auto* all = dynamic_cast<wxRadioButton*>(FindWindow(kIdRenameAllAddresses));
  // The scope is set only once every label has passed; until then it stays unset.
  scope_ = all->GetValue() ? kAllAddresses : kThisAddress;
  return true;
}
