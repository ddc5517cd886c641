/*
 * Edits the two texts around a field, each with a check box that enables its edit. SetTexts fills
 * the controls from Windows-1252 texts, and TransferDataFromWindow reads them back into the
 * members behind the getters when OK is pressed. After Cancel those members keep their earlier
 * values.
 */
#include "printdefs/ui/DlgAddText.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "core/record/Cp1252.h"
#include "printdefs/ui/DialogHelp.h"
#include "printdefs/ui/LayoutIds.h"

namespace {

wxString FromCp1252(const std::string& text) { return wxString::FromUTF8(Cp1252::ToUtf8(text)); }

std::string ToCp1252(const wxString& text) {
  // Cut while still Unicode, so that the limit counts characters and not UTF-8 bytes.
  return Cp1252::FromUtf8(text.Left(CDlgAddText::kTextMax).utf8_string());
}

}  // namespace

CDlgAddText::CDlgAddText(wxWindow* parent) : wxDialog(parent, kIdAddTextDialog, "Add Text") {
  showBeforeBox_ = new wxCheckBox(this, kIdShowBefore, "&Before Field:");
  beforeEdit_ = new wxTextCtrl(this, kIdBeforeText);
  showAfterBox_ = new wxCheckBox(this, kIdShowAfter, "&After Field:");
  afterEdit_ = new wxTextCtrl(this, kIdAfterText);
  beforeEdit_->SetMaxLength(kTextMax);
  afterEdit_->SetMaxLength(kTextMax);
  auto* grid = new wxFlexGridSizer(2, 6, 6);
  grid->AddGrowableCol(1);
  grid->Add(showBeforeBox_, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(beforeEdit_, 1, wxEXPAND);
  grid->Add(showAfterBox_, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(afterEdit_, 1, wxEXPAND);
  wxSizer* buttons = MakeDialogButtons(*this, kIdAddTextHelp, "Help", kDialogHelpBase + kIdLayoutPage);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(grid, 0, wxALL | wxEXPAND, 10);
  top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 10);
  SetSizerAndFit(top);
  SetSize(wxSize(std::max(GetSize().x, 360), -1));
  // One handler serves both boxes, since UpdateEdits sets both edits from their current state.
  Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateEdits(); });
  UpdateEdits();
  CentreOnParent();
}

void CDlgAddText::SetTexts(const std::string& before, bool showBefore, const std::string& after, bool showAfter) {
  // Cutting before the conversion is exact because Windows-1252 uses one byte for each character.
  beforeEdit_->ChangeValue(FromCp1252(before.substr(0, kTextMax)));
  afterEdit_->ChangeValue(FromCp1252(after.substr(0, kTextMax)));
  showBeforeBox_->SetValue(showBefore);
  showAfterBox_->SetValue(showAfter);
  // SetValue on a check box sends no event, so the edits have to be updated here.
  UpdateEdits();
}

void CDlgAddText::UpdateEdits() {
  beforeEdit_->Enable(showBeforeBox_->GetValue());
  afterEdit_->Enable(showAfterBox_->GetValue());
}

bool CDlgAddText::TransferDataFromWindow() {
  showBefore_ = showBeforeBox_->GetValue();
  showAfter_ = showAfterBox_->GetValue();
  // The text is taken even when its box is off and its edit disabled.
  before_ = ToCp1252(beforeEdit_->GetValue());
  after_ = ToCp1252(afterEdit_->GetValue());
  return true;
}
