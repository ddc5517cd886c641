/*
 * Asks for a column width in inches or millimetres, as metric_ says. OK passes the typed text to
 * Accept, which stores a value in range or reports the range and keeps the dialog open.
 */
#include "printdefs/ui/DlgColumnWidth.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/services/ABUtility.h"
#include "printdefs/ABGridUnits.h"
#include "printdefs/ui/DialogHelp.h"
#include "printdefs/ui/LayoutIds.h"
#include "resources/StringIds.h"

namespace {

// The most characters of a typed width that are read.
constexpr size_t kTypedMax = 80;

}  // namespace

CDlgColumnWidth::CDlgColumnWidth(wxWindow* parent, bool metric)
    : wxDialog(parent, kIdColumnWidthDialog, "Column Width"), metric_(metric) {
  edit_ = new wxTextCtrl(this, kIdColumnWidthEdit);
  edit_->SetMaxLength(kTypedMax);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, "Column &width:"), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  row->Add(edit_, 1);
  wxSizer* buttons = MakeDialogButtons(*this, kIdColumnWidthHelp, "&Help", kDialogHelpBase + kIdColumnWidthDialog);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(row, 0, wxALL | wxEXPAND, 10);
  top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 10);
  SetSizerAndFit(top);
  SetWidth(width_);
  // This handler does not skip the event, so the default closing on OK does not run and Accept
  // decides.
  Bind(wxEVT_BUTTON, &CDlgColumnWidth::OnOK, this, wxID_OK);
}

void CDlgColumnWidth::SetWidth(double width) {
  width_ = width;
  // Shows at most six significant digits, so 1.50 appears as 1.5; width_ keeps the full value.
  edit_->ChangeValue(wxString::Format("%g", width));
}

bool CDlgColumnWidth::Accept(const wxString& text) {
  double value = 0;
  // The C notation is tried first, then the user's locale: "1.5" is read everywhere, "1,5" where
  // the comma is the decimal sign.
  const wxString typed = text.Left(kTypedMax).Strip(wxString::both);
  // Not a number reads as 0, which is out of range.
  if (!typed.ToCDouble(&value) && !typed.ToDouble(&value)) value = 0;
  if (!CABGridUnits::InRange(value, metric_)) {
    const int message = metric_ ? kMsgMillimetreRange : kMsgInchRange;
    theUtility.MessageBoxId(message, wxOK, kPromptHelpBase + message);
    edit_->SetFocus();
    edit_->SelectAll();
    return false;
  }
  // Reached only for a value in range, so a refused entry leaves the earlier width.
  width_ = value;
  return true;
}

void CDlgColumnWidth::OnOK(wxCommandEvent&) {
  if (Accept(edit_->GetValue())) EndModal(wxID_OK);
}
