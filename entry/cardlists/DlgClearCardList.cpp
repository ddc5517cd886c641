/*
 * Captions the ten radio buttons before Finish fits the dialog around them; OnOK records the
 * checked position and then skips the event so that wxDialog closes.
 */
#include "entry/cardlists/DlgClearCardList.h"

#include "core/services/HelpIds.h"
#include "entry/cardlists/CardListDialog.h"

CDlgClearCardList::CDlgClearCardList(wxWindow* parent, const CKelvorDocData& data)
    : wxDialog(parent, kId, "Clear Card List") {
  // The lists carry their names before the dialog takes its size and place.
  wxSizer* lists = CardListDialog::MakeListRadios(*this);
  // With keepEmpty false, a list of no name gets an empty caption.
  CardListDialog::CaptionListRadios(*this, CardListDialog::ReadNames(data), false);
  CardListDialog::Finish(*this, lists, {}, kIdHelp, kHelpClearCardList);
  CardListDialog::CheckList(*this, choice_);
  Bind(wxEVT_BUTTON, &CDlgClearCardList::OnOK, this, wxID_OK);
}

void CDlgClearCardList::OnOK(wxCommandEvent& event) {
  choice_ = CardListDialog::CheckedList(*this);
  event.Skip();
}
