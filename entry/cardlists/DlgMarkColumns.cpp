/*
 * Offers the card-mark columns in a list box and keeps the captions chosen on OK. The constructor
 * fills the list from the document's field captions, and OnOK copies the selected ones into
 * columns_. GetColumn later turns a kept caption into a year and a mark through ParseColumn, so
 * the result depends on the caption's fixed layout.
 */
#include "entry/cardlists/DlgMarkColumns.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <cstdlib>

#include "core/record/CardMark.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/store/KelvorDocData.h"
#include "entry/cardlists/CardListDialog.h"

namespace {

// A caption is the year (four digits), a blank and "Sent" or "Received".
constexpr size_t kYearDigits = 4;
constexpr size_t kKindStart = kYearDigits + 1;
constexpr const char* kSentKind = "Sent";

}  // namespace

CDlgMarkColumns::CDlgMarkColumns(wxWindow* parent, const CKelvorDocData& data, int mark)
    : wxDialog(parent, kId, mark ? "Mark Selected" : "Unmark Selected"), mark_(mark) {
  auto* body = new wxBoxSizer(wxVERTICAL);
  // Sorting means that an item's position does not tell its field, which is why OnOK keeps
  // captions and not positions.
  list_ = new wxListBox(this, kIdList, wxDefaultPosition, wxSize(200, 260), 0, nullptr, wxLB_EXTENDED | wxLB_SORT);
  for (int field = kFirstCardMarkField; field <= kLastCardMarkField; ++field) {
    std::string caption;
    if (data.GetFieldCaption(field, caption, false)) list_->Append(WindowText(caption));
  }
  body->Add(list_, 1, wxEXPAND);
  CardListDialog::Finish(*this, body, {{kIdSelectAll, "&Select All"}, {kIdDeselectAll, "&Deselect All"}}, kIdHelp,
                         kHelpMarkColumns);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(true); }, kIdSelectAll);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { SelectAll(false); }, kIdDeselectAll);
  Bind(wxEVT_BUTTON, &CDlgMarkColumns::OnOK, this, wxID_OK);
}

void CDlgMarkColumns::SelectAll(bool select) {
  for (unsigned item = 0; item < list_->GetCount(); ++item) list_->SetSelection(static_cast<int>(item), select);
}

void CDlgMarkColumns::OnOK(wxCommandEvent& event) {
  // Emptied first, so that another OK does not add to an earlier choice. Past kMaxColumns,
  // selected items further down the list are dropped.
  columns_.clear();
  for (unsigned item = 0; item < list_->GetCount() && columns_.size() < kMaxColumns; ++item)
    if (list_->IsSelected(static_cast<int>(item)))
      columns_.push_back(Cp1252::FromUtf8(list_->GetString(item).utf8_string()));
  event.Skip();
}

// When it returns false, year and mark are left as the caller had them.
bool CDlgMarkColumns::GetColumn(int index, int& year, char& mark) const {
  if (index < 0 || index >= GetColumnCount()) return false;
  ParseColumn(columns_[static_cast<size_t>(index)], year, mark);
  return true;
}

void CDlgMarkColumns::ParseColumn(const std::string& caption, int& year, char& mark) {
  year = std::atoi(caption.substr(0, kYearDigits).c_str());
  // "1995 Sent" gives 1995 from its first four characters and "Sent" from position 5 on, hence
  // kSent. The size test comes first because substr throws when it starts past the end; any other
  // ending counts as Received.
  mark = caption.size() > kKindStart && caption.substr(kKindStart) == kSentKind ? CardMark::kSent : CardMark::kReceived;
}
