/*
 * Lets the user choose the card list to show, once the first three lists have acceptable names.
 * The radio buttons are captioned from the book, and Define Lists opens Change Card Lists on top
 * and captions them anew after its OK. OnOK reads the names from the book again, so it judges what
 * Define Lists stored, and sets choice_ only when all three pass.
 */
#include "entry/cardlists/DlgShowCardList.h"

#include <wx/sizer.h>

#include <cstring>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/KelvorDocData.h"
#include "entry/cardlists/CardListDialog.h"
#include "entry/cardlists/CardListName.h"
#include "entry/cardlists/DlgChangeCardLists.h"

namespace {

// The names the first three lists may carry over from an older book.
constexpr const char* kKnownNames =
    "Card List #1 Card List #2 Card List #3 Anniversary Birthday Boss's Day Christmas Columbus Day Easter Father's "
    "Day Grandparent's Day Halloween Hanukkah July 4th Kwanzaa Labor Day Martin L. King Jr. Day Memorial Day "
    "Mother's Day New Years Other Party Passover President's Day Rosh Hashanah Secretaries Day St. Patrick's Day "
    "Sweetest Day Thanksgiving Valentine's Day Veteran's Day Wedding Yom Kippur ";
// Lists 1 to 3 are checked; the later lists came after the older version.
constexpr int kCheckedLists = 3;

}  // namespace

CDlgShowCardList::CDlgShowCardList(wxWindow* parent, CKelvorDocData& data)
    : wxDialog(parent, kId, "Show Card List"), data_(data) {
  // The lists carry their names before the dialog takes its size and place.
  wxSizer* lists = CardListDialog::MakeListRadios(*this);
  CardListDialog::CaptionListRadios(*this, CardListDialog::ReadNames(data_), true);
  CardListDialog::Finish(*this, lists, {{kIdDefineLists, "&Define Lists"}}, kIdHelp, kHelpShowCardList);
  // A negative card list from the document becomes list 0, so one button is checked from the
  // start.
  choice_ = std::max(data_.GetCardList(), 0);
  CardListDialog::CheckList(*this, choice_);
  Bind(wxEVT_BUTTON, &CDlgShowCardList::OnDefineLists, this, kIdDefineLists);
  Bind(wxEVT_BUTTON, &CDlgShowCardList::OnOK, this, wxID_OK);
}

bool CDlgShowCardList::IsKnownName(const std::string& name) {
  // This is a search within one long text, not a match of whole names: "Easter" passes, and so
  // does a mere part such as "Day". An empty name passes too, since strstr finds it at the start.
  return std::strstr(kKnownNames, CardListName::Plain(name).c_str()) != nullptr;
}

void CDlgShowCardList::OnDefineLists(wxCommandEvent&) {
  CDlgChangeCardLists lists(this, data_);
  if (lists.ShowModal() != wxID_OK) return;
  CardListDialog::CaptionListRadios(*this, CardListDialog::ReadNames(data_), true);
  // The new names may be wider than the old captions, so the dialog is sized again.
  Fit();
}

void CDlgShowCardList::OnOK(wxCommandEvent& event) {
  const CardListDialog::Names names = CardListDialog::ReadNames(data_);
  for (int list = 0; list < kCheckedLists; ++list) {
    if (IsKnownName(names[static_cast<size_t>(list)])) continue;
    // The message speaks of "the checked item", so the offending list must be checked before it
    // appears. Returning without Skip keeps the dialog open.
    CardListDialog::CheckList(*this, list);
    theUtility.MessageBoxText(kInvalidNameMessage, wxOK | wxICON_EXCLAMATION, kHelpShowCardList);
    return;
  }
  choice_ = CardListDialog::CheckedList(*this);
  event.Skip();
}
