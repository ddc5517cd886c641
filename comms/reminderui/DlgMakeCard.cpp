/*
 * Lists the members of one card-list group and passes a card request on to the card maker. The
 * constructor builds the controls and fills the list if a book is open; ShowModal makes the same
 * test, so without a book nothing is filled or shown. The list box sorts its items, so each one
 * carries the index of its person in entries_, and EntryAt leads back from item to person. The
 * selection is never read: printing takes every item, and OK passes on the card as it was given.
 */
#include "comms/reminderui/DlgMakeCard.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <memory>

#include "comms/reminderui/CardMaker.h"
#include "comms/reminderui/CardPerson.h"
#include "comms/reminderui/DlgEventReminder.h"
#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/store/ABDatabase.h"

CDlgMakeCard::CDlgMakeCard(CDlgEventReminder& reminder, CardRequest card, std::string groupName, bool markSent)
    : wxDialog(&reminder, wxID_ANY, "Make a Card"),
      reminder_(reminder),
      card_(std::move(card)),
      groupName_(std::move(groupName)),
      markSent_(markSent) {
  CreateControls();
  if (reminder_.Book().db && reminder_.Book().data) Fill();
}

void CDlgMakeCard::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "Highlight the persons you will make a card for."), 0, wxALL, 8);
  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  list_ = new wxListBox(this, kPeople, wxDefaultPosition, wxSize(280, 220), 0, nullptr, wxLB_EXTENDED | wxLB_SORT);
  middle->Add(list_, 1, wxEXPAND | wxRIGHT, 8);
  auto* side = new wxBoxSizer(wxVERTICAL);
  const struct {
    int id;
    const char* label;
  } kButtons[] = {{wxID_OK, "OK"},
                  {wxID_CANCEL, "Cancel"},
                  {kSelectAll, "&Select All"},
                  {kDeselectAll, "&Deselect All"},
                  {kPrintList, "&Print List"},
                  {wxID_HELP, "Help"}};
  for (const auto& b : kButtons) side->Add(new wxButton(this, b.id, b.label), 0, wxEXPAND | wxBOTTOM, 4);
  middle->Add(side, 0);
  top->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(new wxStaticText(this, wxID_ANY, "Hold down the Ctrl key to select several names"), 0, wxALL, 8);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgMakeCard::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &CDlgMakeCard::OnPrintList, this, kPrintList);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(true); }, kSelectAll);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(false); }, kDeselectAll);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpMakeCard);
  }, wxID_HELP);
}

int CDlgMakeCard::ShowModal() {
  return reminder_.Book().db && reminder_.Book().data ? wxDialog::ShowModal() : wxID_CANCEL;
}

void CDlgMakeCard::Fill() {
  const ReminderBook& book = reminder_.Book();
  const int group = book.db->FindGroup(groupName_);
  // An unknown group name leaves the list empty, but the dialog still opens and OK still works.
  if (group < 0) return;
  AddrRecBuffer buffer;
  book.db->ForEachRecord(0, true, &buffer.rec, [&](const AddrRec& rec) {
    // Returning true here skips this record and lets the scan go on to the next one.
    if (!IsInGroup(&rec, group) || !CCardPerson::IsListed(*book.data, rec)) return true;
    std::string name = CCardPerson::NameOf(*book.data, rec);
    // The client data is the size of entries_ before the push, which is the index the person is
    // about to get. If Zoe is read before Amy, entries_ holds Zoe at 0 and Amy at 1, while sorted
    // item 0 is Amy with client data 1.
    list_->Append(wxString::FromUTF8(Cp1252::ToUtf8(name)),
                  reinterpret_cast<void*>(static_cast<std::uintptr_t>(entries_.size())));
    // The name is moved from here, so this has to stay after the Append that shows it.
    entries_.push_back({std::move(name), rec.id});
    return true;
  });
}

const CRecipientText::Person& CDlgMakeCard::EntryAt(unsigned item) const {
  return entries_[reinterpret_cast<std::uintptr_t>(list_->GetClientData(item))];
}

void CDlgMakeCard::SelectAll(bool select) {
  // Clearing comes first in both cases; with select false the loop condition fails at once and
  // nothing is selected again.
  list_->DeselectAll();
  for (unsigned item = 0; select && item < list_->GetCount(); ++item) list_->SetSelection(static_cast<int>(item));
}

// Every entry is printed, selected or not, in the list's order.
void CDlgMakeCard::OnPrintList(wxCommandEvent&) {
  CReminderList rows;
  for (unsigned item = 0; item < list_->GetCount(); ++item) {
    const CRecipientText::Person& person = EntryAt(item);
    rows.AddUnique(std::make_unique<CReminderObject>(std::string(), std::string(), std::string(), person.name,
                                                     std::string(), std::string(), person.id));
  }
  reminder_.PrintGroupMembers(std::move(rows), this);
}

void CDlgMakeCard::OnOK(wxCommandEvent&) {
  bool markSent = false;
  // Make runs before the local markSent is read, so its answer counts only when Make succeeded.
  // From here on markSent_ holds the outcome, no longer the starting state of the check box.
  markSent_ = CCardMaker::Make(this, reminder_.Book(), card_, markSent_, markSent) && markSent;
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
