/*
 * Asks for the format of an import file and keeps the chosen row's number and text. The list is
 * sorted, so the row number depends on the texts shown, while the text itself identifies the
 * format. The OK button and a double click on a row both end in OnOK, which closes the dialog only
 * when a row is selected.
 */
#include "exchange/ui/DlgImport.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/services/ABUtility.h"
#include "core/services/HelpLayer.h"
#include "exchange/ui/ExchangeDialogLayout.h"
#include "exchange/ui/ExchangeDialogText.h"
#include "resources/StringIds.h"

namespace {

constexpr int kFormatListWidth = 220;
constexpr int kFormatListHeight = 120;
// The longest text of a row that the dialog keeps.
constexpr size_t kRowTextMax = 256;

}  // namespace

CDlgImport::CDlgImport(wxWindow* parent) : wxDialog(parent, kIdDialog, "Import") {
  CreateControls();
  FillFormats();
  Bind(wxEVT_BUTTON, &CDlgImport::OnOK, this, wxID_OK);
  Bind(wxEVT_LISTBOX_DCLICK, &CDlgImport::OnOK, this, kIdFormats);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpContext);
  }, kIdHelp);
  Centre();
  // The list is empty when the first format text could not be loaded; selecting row 0 is then left
  // out, since there is no such row.
  if (!formats_->IsEmpty()) formats_->SetSelection(0);
  formats_->SetFocus();
}

void CDlgImport::CreateControls() {
  auto* left = new wxBoxSizer(wxVERTICAL);
  formats_ = new wxListBox(this, kIdFormats, wxDefaultPosition, wxSize(kFormatListWidth, kFormatListHeight), 0,
                           nullptr, wxLB_SINGLE | wxLB_SORT);
  left->Add(new wxStaticText(this, wxID_ANY, "&Select Import Format:"), 0, wxBOTTOM, 4);
  left->Add(formats_, 1, wxEXPAND);
  auto* ok = new wxButton(this, wxID_OK);
  ok->SetDefault();
  auto* help = new wxButton(this, kIdHelp, "&Help");
  help->Enable(HelpLayer::Installed() != nullptr);
  CExchangeDialogLayout::Arrange(this, left, {ok, new wxButton(this, wxID_CANCEL), help});
}

// Filling stops at the first format the string table cannot give.
void CDlgImport::FillFormats() {
  for (const int id : {kStrFormatComma, kStrFormatMailMerge, kStrFormatTab, kStrFormatDbase}) {
    std::string name;
    if (!theUtility.LoadText(id, name) || name.empty()) return;
    formats_->Append(CExchangeDialogText::ToWx(name));
  }
}

void CDlgImport::OnOK(wxCommandEvent&) {
  selected_ = formats_->GetSelection();
  // wxNOT_FOUND is -1, the same value selected_ starts with. The dialog stays open, and Cancel
  // still closes it.
  if (selected_ == wxNOT_FOUND) return;
  // The cut comes after the conversion to Windows-1252, where a character takes one byte, so it
  // cannot split a character.
  text_ = CExchangeDialogText::From(formats_->GetString(static_cast<unsigned>(selected_))).substr(0, kRowTextMax);
  EndDialog(wxID_OK);
}
