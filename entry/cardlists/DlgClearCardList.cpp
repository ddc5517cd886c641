#include "entry/cardlists/DlgClearCardList.h"

#include "core/services/HelpIds.h"
#include "entry/cardlists/CardListDialog.h"

CDlgClearCardList::CDlgClearCardList(wxWindow* parent, const CKelvorDocData& data)
    : wxDialog(parent, kId, "Clear Card List") {
  CardListDialog::Finish(*this, CardListDialog::MakeListRadios(*this), {}, kIdHelp, kHelpClearCardList);
  CardListDialog::CaptionListRadios(*this, CardListDialog::ReadNames(data), false);
  CardListDialog::CheckList(*this, choice_);
  Fit();
  Bind(wxEVT_BUTTON, &CDlgClearCardList::OnOK, this, wxID_OK);
}

void CDlgClearCardList::OnOK(wxCommandEvent& event) {
  choice_ = CardListDialog::CheckedList(*this);
  event.Skip();
}
