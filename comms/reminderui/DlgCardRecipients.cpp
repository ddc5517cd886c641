/*
 * Lets the user choose several people of the open book and turns the selection into one recipient
 * text. The incoming text is split into people first, then the book's records are walked to fill
 * the list, so that each row can be compared with the earlier choice as it is added. The list box
 * shows the texts, while rows_ holds the name and record id behind each row. OK builds the new
 * text from the selected rows and closes only when that succeeds.
 */
#include "comms/reminderui/DlgCardRecipients.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstring>

#include "comms/reminderui/CardPerson.h"
#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/store/ABDatabase.h"
#include "core/store/KelvorDocData.h"
#include "resources/StringIds.h"

namespace {

// The length is bounded by the array, so a field filled to its last byte without a terminator is
// read no further than its end.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(field, strnlen(field, N));
}

}  // namespace

CDlgCardRecipients::CDlgCardRecipients(wxWindow* parent, const ReminderBook& book, std::string recipients)
    : wxDialog(parent, wxID_ANY, "Selected Addresses"), book_(book), recipients_(std::move(recipients)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "&Select one or several people to receive this card."), 0, wxALL, 8);
  list_ = new wxListBox(this, kPeople, wxDefaultPosition, wxSize(300, 240), 0, nullptr, wxLB_EXTENDED | wxLB_SORT);
  top->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  top->Add(new wxStaticText(this, wxID_ANY, "Hold down the Ctrl key to select several names"), 0, wxALL, 8);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxALL, 3);
  buttons->Add(new wxButton(this, wxID_HELP, "Help"), 0, wxALL, 3);
  top->Add(buttons, 0, wxALIGN_CENTRE | wxALL, 5);
  SetSizerAndFit(top);
  Centre();
  Bind(wxEVT_BUTTON, &CDlgCardRecipients::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, [](wxCommandEvent&) {
    if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpCardRecipients);
  }, wxID_HELP);
  // chosen_ must be set before Fill, because AddRow looks in it to select a row. Without a book
  // the list stays empty and ShowModal answers Cancel.
  if (book_.db && book_.data) {
    chosen_ = CRecipientText::People(recipients_);
    Fill();
  }
}

int CDlgCardRecipients::ShowModal() { return book_.db && book_.data ? wxDialog::ShowModal() : wxID_CANCEL; }

void CDlgCardRecipients::AddRow(std::string text, std::int32_t id) {
  // Chosen before: the incoming text names this row's text with its id.
  const bool chosen = std::any_of(chosen_.begin(), chosen_.end(), [&](const CRecipientText::Person& person) {
    return person.id == id && person.name == text;
  });
  // The list sorts its items, so an item's position is not its index in rows_. The index travels
  // as client data instead; it is the size of rows_ before the row is pushed, so Append has to
  // come first.
  const int item = list_->Append(wxString::FromUTF8(Cp1252::ToUtf8(text)),
                                 reinterpret_cast<void*>(static_cast<std::uintptr_t>(rows_.size())));
  rows_.push_back({std::move(text), id});
  if (chosen) list_->SetSelection(item);
}

void CDlgCardRecipients::Fill() {
  AddrRecBuffer buffer;
  book_.db->ForEachRecord(0, false, &buffer.rec, [&](const AddrRec& rec) {
    if (!CCardPerson::IsListed(*book_.data, rec)) return true;
    int field = 0;
    AddRow(CCardPerson::NameOf(*book_.data, rec, &field), rec.id);
    const std::string spouseFirst = Text(rec.ext->spouseFirstName);
    // The spouse gets a row only where the person's own row came from kFieldFirstLast. Both rows
    // carry the same record id, which is why AddRow compares the name as well. Spouse fields "Ann"
    // and "Lee" give "Ann Lee"; with no last name the row is "Ann".
    if (field == kFieldFirstLast && !spouseFirst.empty()) {
      const std::string spouseLast = Text(rec.ext->spouseLastName);
      AddRow(spouseLast.empty() ? spouseFirst : spouseFirst + " " + spouseLast, rec.id);
    }
    return true;
  });
}

std::vector<std::string> CDlgCardRecipients::RowTexts() const {
  std::vector<std::string> texts;
  for (unsigned item = 0; item < list_->GetCount(); ++item)
    texts.push_back(rows_[reinterpret_cast<std::uintptr_t>(list_->GetClientData(item))].name);
  return texts;
}

void CDlgCardRecipients::OnOK(wxCommandEvent&) {
  std::vector<CRecipientText::Person> chosen;
  // Walking the items rather than rows_ hands the people to Build in the order the list shows.
  for (unsigned item = 0; item < list_->GetCount(); ++item)
    if (list_->IsSelected(static_cast<int>(item)))
      chosen.push_back(rows_[reinterpret_cast<std::uintptr_t>(list_->GetClientData(item))]);
  std::string text;
  // On failure recipients_ is left alone, so a later Cancel still leaves the caller the incoming
  // text.
  if (!CRecipientText::Build(chosen, text)) {
    theUtility.MessageBoxId(kMsgTooManyRecipients, wxOK | wxICON_EXCLAMATION, kHelpCardRecipients);
    return;
  }
  recipients_ = text;
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}
