/*
 * Lets the user pick a name for each card list and saves the picks as one step. The constructor
 * fills ten choice controls and SelectStoredNames sets them from the book's table. On OK the names
 * go from TakeNames through RefusalOf to StoreNames, and a refusal or a failed write ends OnOK
 * early with a message, leaving the dialog open. Callers learn from changed_, through
 * IsListChanged, which lists got a new name.
 */
#include "entry/cardlists/DlgChangeCardLists.h"

#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstring>

#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "entry/cardlists/CardListName.h"
#include "resources/StringIds.h"

// DlgShowCardList.cpp holds the same occasions in its kKnownNames. An occasion added only here
// could be chosen for lists 1 to 3, but Show Card List would then refuse it.
const std::array<const char*, 30> CDlgChangeCardLists::kOccasions = {
    "Anniversary",  "Birthday",     "Boss's Day",      "Christmas",         "Columbus Day",  "Easter",
    "Father's Day", "Grandparent's Day", "Halloween",  "Hanukkah",          "July 4th",      "Kwanzaa",
    "Labor Day",    "Martin L. King Jr. Day", "Memorial Day", "Mother's Day", "New Years",   "Other",
    "Party",        "Passover",     "President's Day", "Rosh Hashanah",     "Secretaries Day", "St. Patrick's Day",
    "Sweetest Day", "Thanksgiving", "Valentine's Day", "Veteran's Day",     "Wedding",       "Yom Kippur",
};

CDlgChangeCardLists::CDlgChangeCardLists(wxWindow* parent, CKelvorDocData& data)
    : wxDialog(parent, kId, "Change Card Lists"), data_(data) {
  CardListTable defaults{};
  theUtility.DefaultCardListNames(&defaults);
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  for (int list = 0; list < kCardListCount; ++list) {
    // "Card List #&1:" to "Card List #1&0:".
    const int number = list + 1;
    // The ampersand makes the digit the access key. List 10 uses its 0, since list 1 already has
    // the 1.
    grid->Add(new wxStaticText(this, wxID_ANY, number < 10 ? wxString::Format("Card List #&%d:", number)
                                                           : wxString("Card List #1&0:")),
              0, wxALIGN_CENTER_VERTICAL);
    auto* choice = new wxChoice(this, kFirstList + list);
    choice->Append(WindowText(defaults.lists[list].name));
    for (const char* occasion : kOccasions) choice->Append(occasion);
    grid->Add(choice, 0, wxEXPAND);
  }
  CardListDialog::Finish(*this, grid, {}, kIdHelp, kHelpChangeCardLists);
  SelectStoredNames();
  Bind(wxEVT_BUTTON, &CDlgChangeCardLists::OnOK, this, wxID_OK);
}

// Each list shows the first item that begins with its stored name (letter
// case ignored); a name no item begins with leaves the list unselected.
void CDlgChangeCardLists::SelectStoredNames() {
  const CardListDialog::Names names = CardListDialog::ReadNames(data_);
  for (int list = 0; list < kCardListCount; ++list) {
    auto* choice = static_cast<wxChoice*>(FindWindow(kFirstList + list));
    const std::string& name = names[static_cast<size_t>(list)];
    choice->SetSelection(wxNOT_FOUND);
    for (unsigned item = 0; item < choice->GetCount(); ++item) {
      // The item is turned into Windows-1252 because the stored names are kept that way. Matching
      // by beginning lets a shortened name find its item: "Thanks" selects "Thanksgiving".
      if (CardListName::BeginsNoCase(Cp1252::FromUtf8(choice->GetString(item).utf8_string()), name)) {
        choice->SetSelection(static_cast<int>(item));
        break;
      }
    }
  }
}

CardListDialog::Names CDlgChangeCardLists::TakeNames() const {
  CardListDialog::Names names;
  for (int list = 0; list < kCardListCount; ++list) {
    const auto* choice = static_cast<const wxChoice*>(FindWindow(kFirstList + list));
    // A list without a selection gives an empty string, which RefusalOf then catches. The cut
    // comes after the conversion, so it counts Windows-1252 bytes and cannot split a character.
    std::string name = Cp1252::FromUtf8(choice->GetStringSelection().utf8_string()).substr(0, CardListDialog::kNameMax);
    CABUtility::TrimString(name);
    names[static_cast<size_t>(list)] = name;
  }
  return names;
}

// Two equal names (two empty ones too) come before an empty one.
int CDlgChangeCardLists::RefusalOf(const CardListDialog::Names& names) {
  // Starting b after a compares each pair once and no name with itself: ten names make 45 pairs.
  for (size_t a = 0; a < names.size(); ++a)
    for (size_t b = a + 1; b < names.size(); ++b)
      if (CardListName::SameNoCase(names[a], names[b])) return kMsgDuplicateCardList;
  for (const std::string& name : names)
    if (name.empty()) return kMsgEmptyCardListName;
  return 0;
}

// The table is written even when no name changed; when it cannot be, the
// old names come back into it.
bool CDlgChangeCardLists::StoreNames(const CardListDialog::Names& names) {
  CABDatabase* db = data_.GetDatabase();
  CardListTable* table = db ? db->GetCardListTable() : nullptr;
  if (!table) return false;
  const CardListTable before = *table;
  std::array<bool, kCardListCount> changed{};
  for (size_t list = 0; list < names.size(); ++list) {
    char* stored = table->lists[list].name;
    // A difference in apostrophe alone leaves the stored bytes and the changed flag untouched. A
    // difference in letter case counts: a stored "birthday" is overwritten by "Birthday".
    if (CardListName::Same(names[list], std::string(stored, strnlen(stored, sizeof table->lists[list].name)))) continue;
    changed[list] = true;
    StoreFieldText(stored, sizeof table->lists[list].name, names[list].c_str());
  }
  if (!db->WriteCardLists()) {
    *table = before;
    return false;
  }
  // Set only after the write has succeeded, so a failed attempt reports no list as changed.
  changed_ = changed;
  return true;
}

void CDlgChangeCardLists::OnOK(wxCommandEvent& event) {
  const CardListDialog::Names names = TakeNames();
  if (const int refusal = RefusalOf(names)) {
    theUtility.MessageBoxId(refusal, wxOK | wxICON_EXCLAMATION, kHelpChangeCardLists);
    return;
  }
  if (!StoreNames(names)) {
    theUtility.MessageBoxFailed();
    return;
  }
  // Skipping passes the click on to wxDialog's own handling of OK, which closes the dialog; the
  // returns above hold it open.
  event.Skip();
}
