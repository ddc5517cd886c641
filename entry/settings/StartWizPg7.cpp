/*
 * Offers ten drop-down lists, each with its default name first and then the occasions, and keeps
 * the chosen names in names_ as trimmed Windows-1252 text. SetNames selects the names stored in
 * the book and then reads the selections back, so names_ agrees with the lists. OnWizardNext reads
 * them again before it looks for duplicates.
 */
#include "entry/settings/StartWizPg7.h"

#include <wx/choice.h>
#include <wx/stattext.h>

#include <cstring>

#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "entry/cardlists/CardListName.h"
#include "resources/StringIds.h"

namespace {

// The occasions every list offers, in Windows-1252 (0x92 is the right single
// quotation mark); a trailing blank is part of an item.
constexpr const char* kOccasions[] = {
    "Anniversary ", "Birthday", "Boss\x92s Day ", "Christmas ", "Columbus Day", "Easter ", "Father\x92s Day ",
    "Grandparent\x92s Day ", "Halloween ", "Hanukkah ", "July 4th ", "Kwanzaa ", "Labor Day ",
    "Martin L. King Jr. Day", "Memorial Day ", "Mother\x92s Day ", "New Years ", "Other", "Party", "Passover",
    "President\x92s Day", "Rosh Hashanah ", "Secretaries Day ", "St. Patrick\x92s Day ", "Sweetest Day ",
    "Thanksgiving ", "Valentine\x92s Day ", "Veteran\x92s Day", "Wedding ", "Yom Kippur ",
};

// The constructor indexes this by list, so it needs kLists entries in list order.
constexpr int kDefaultNames[] = {kStrCardList1, kStrCardList2, kStrCardList3, kStrCardList4, kStrCardList5,
                                 kStrCardList6, kStrCardList7, kStrCardList8, kStrCardList9, kStrCardList10};

std::string Trimmed(std::string text) {
  CABUtility::TrimString(text);
  return text;
}

}  // namespace

CStartWizPg7::CStartWizPg7(wxWizard* parent)
    : CStartWizPage(parent, kId, 7, "What type of cards do you wish to track?", kHelpWizardCards) {
  auto* grid = new wxFlexGridSizer(4, 4, 8);
  for (size_t i = 0; i < kLists; ++i) {
    const int number = static_cast<int>(i) + 1;
    // "Card List #&1:" to "Card List #1&0:".
    const wxString caption = number < 10 ? wxString::Format("Card List #&%d:", number) : wxString("Card List #1&0:");
    grid->Add(new wxStaticText(this, wxID_ANY, caption), 0, wxALIGN_CENTER_VERTICAL);
    auto* list = new wxChoice(this, kFirstList + static_cast<int>(i));
    std::string defaultName;
    theUtility.LoadText(kDefaultNames[i], defaultName);
    // The default must be item 0: SetNames falls back to that item and inserts a user's own name
    // at 1.
    list->Append(WindowText(defaultName));
    for (const char* occasion : kOccasions) list->Append(WindowText(occasion));
    list->SetSelection(0);
    grid->Add(list);
  }
  Body()->Add(grid);
}

void CStartWizPg7::SetNames(const CardListTable& table) {
  for (size_t i = 0; i < kLists; ++i) {
    const char* stored = table.lists[i].name;
    // The length is bounded by the field, so a name that fills it needs no terminator.
    const std::string name(stored, strnlen(stored, sizeof table.lists[i].name));
    auto* list = static_cast<wxChoice*>(FindWindow(kFirstList + static_cast<int>(i)));
    int chosen = wxNOT_FOUND;
    // Items are trimmed before the comparison since some end in a blank: a stored "Christmas"
    // matches "Christmas ". The first match ends the loop.
    for (unsigned item = 0; item < list->GetCount() && chosen == wxNOT_FOUND; ++item)
      if (CardListName::SameNoCase(Trimmed(Cp1252::FromUtf8(list->GetString(item).utf8_string())), name))
        chosen = static_cast<int>(item);
    // A name of the user's own stays, offered just after the default.
    if (chosen == wxNOT_FOUND && !Trimmed(name).empty()) chosen = list->Insert(WindowText(Trimmed(name)), 1);
    // An empty stored name that matches no item selects the default. A name such as "Clients" was
    // just inserted at 1, and that index is selected.
    list->SetSelection(chosen == wxNOT_FOUND ? 0 : chosen);
  }
  TransferDataFromWindow();
}

bool CStartWizPg7::TransferDataFromWindow() {
  for (size_t i = 0; i < kLists; ++i)
    names_[i] = Trimmed(
        Cp1252::FromUtf8(static_cast<wxChoice*>(FindWindow(kFirstList + static_cast<int>(i)))->GetStringSelection().utf8_string()));
  return true;
}

int CStartWizPg7::OnWizardNext() {
  TransferDataFromWindow();
  // Compares each pair once, b starting after a: 45 pairs for ten lists. The first match shows the
  // message, and -1 keeps the wizard on this page.
  for (size_t a = 0; a < kLists; ++a)
    for (size_t b = a + 1; b < kLists; ++b)
      if (CardListName::SameNoCase(names_[a], names_[b])) {
        theUtility.MessageBoxId(kMsgDuplicateCardList, wxOK | wxICON_EXCLAMATION, kMsgDuplicateCardList);
        return -1;
      }
  return 0;
}
