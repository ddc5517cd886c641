/*
 * Builds the panel that chooses which addresses to print and keeps its list in step with the
 * address browser's selection. On a normal page the constructor makes the controls, fills them
 * from the stored choice and the browser, and binds the events; Choice() reads the result back.
 * While the wizard measures its pages, pickers share two static sizes, so later ones can skip
 * making controls. List rows and browser records are matched through addresses_, which exists only
 * when there is a book with a view.
 */
#include "printwizard/ui/PrWizAddressPicker.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/arrstr.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/record/TextCompare.h"
#include "core/services/ABUtility.h"
#include "core/services/WindowText.h"
#include "core/store/ABDatabase.h"
#include "core/store/DocViewLink.h"
#include "core/store/KelvorDocData.h"
#include "printengine/PrintJobSettings.h"
#include "printwizard/OptionPageIds.h"
#include "printwizard/ui/PrWizControls.h"
#include "printwizard/ui/PrWizPage.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

constexpr const char* kNothingSelected = "No addresses have been selected.  Defaulting to All Addresses.";

const GroupNameTable* GroupsOf(const CKelvorDocData* book) {
  const CABDatabase* db = book ? book->GetDatabase() : nullptr;
  return db ? db->GetGroupTable() : nullptr;
}

// Selects the item of that text, else the first one.
void SelectText(wxChoice* combo, const std::string& text) {
  const int item = combo->FindString(WindowText(text), true);
  // Three cases: the text is found, it is missing and the first item stands in, or the combo is
  // empty and nothing can be selected.
  combo->SetSelection(item != wxNOT_FOUND ? item : combo->IsEmpty() ? wxNOT_FOUND : 0);
}

// Gives an empty string when nothing is selected, as in a group combo without groups.
std::string SelectedText(const wxChoice* combo) {
  const int item = combo->GetSelection();
  return item == wxNOT_FOUND ? std::string() : BookText(combo->GetString(static_cast<unsigned>(item)));
}

// The size of the picker with and without its group and sort choices, once
// one has been made to be measured: it follows the fonts and the theme (the
// sheet's layout key), not the page (the ids) nor the data (the list's rows
// are left out when measuring).
std::optional<wxSize>& MeasuredSize(const std::string& layoutKey, bool groupAndSort) {
  // Shared by all pickers and kept between wizards. Both sizes belong to the one key in
  // measuredUnder, so a new key must clear both, or a size from the old fonts would be used again.
  static std::string measuredUnder;
  static std::optional<wxSize> sizes[2];
  if (layoutKey != measuredUnder) {
    measuredUnder = layoutKey;
    sizes[0].reset();
    sizes[1].reset();
  }
  return sizes[groupAndSort ? 1 : 0];
}

}  // namespace

CPrWizAddressPicker::CPrWizAddressPicker(CPrWizPage* page, const Ids& ids, const AddressChoice& choice)
    : wxPanel(page), ids_(ids), book_(page->Sheet().State().Book()), groups_(GroupsOf(book_)) {
  const bool measuring = page->Sheet().Measuring();
  const std::string& layoutKey = page->Sheet().LayoutKey();
  std::optional<wxSize>& measured = MeasuredSize(layoutKey, ids.groupAndSort);
  if (measuring && measured) {
    // A page made only to be measured takes the room of the picker measured
    // before, without its controls.
    SetMinSize(*measured);
    // The radio buttons, list and combos stay null from here on, so Choice() must not be called on
    // such a picker.
    return;
  }
  MakeControls(choice, measuring);
  if (measuring) MeasureBothWays(layoutKey);
}

void CPrWizAddressPicker::MeasureBothWays(const std::string& layoutKey) {
  // The picker is measured as it stands first, then switched to the other way, measured again and
  // switched back, so it ends as its page asked for it.
  MeasuredSize(layoutKey, ids_.groupAndSort) = GetBestSize();
  std::optional<wxSize>& other = MeasuredSize(layoutKey, !ids_.groupAndSort);
  if (other) return;
  // The same picker with its group and sort choices shown the other way.
  ShowGroupAndSort(!ids_.groupAndSort);
  other = GetBestSize();
  ShowGroupAndSort(ids_.groupAndSort);
}

void CPrWizAddressPicker::ShowGroupAndSort(bool show) {
  for (wxWindow* control : groupAndSort_) control->Show(show);
  // wxWidgets caches a window's best size; without this, GetBestSize() could return the size from
  // before the controls were shown or hidden.
  InvalidateBestSize();
}

void CPrWizAddressPicker::MakeControls(const AddressChoice& choice, bool measuring) {
  const Ids& ids = ids_;
  // The range constants are the indexes into radios_, and SetRange() and Choice() rely on that.
  // wxRB_GROUP on the first button puts the next two in its group.
  radios_[kRangeListed] = new wxRadioButton(this, ids.allRadio, "&All addresses displaying in ", wxDefaultPosition,
                                            wxDefaultSize, wxRB_GROUP);
  radios_[kRangeSelected] = new wxRadioButton(this, kIdRangeSelected, "&Selected Addresses");
  radios_[kRangeGroup] = new wxRadioButton(this, kIdRangeGroup, "Selected &Group displaying");
  list_ = new wxListBox(this, kIdAddressList, wxDefaultPosition, wxSize(220, 120), 0, nullptr, wxLB_EXTENDED);
  groupCombo_ = new wxChoice(this, ids.groupCombo);
  // This check box stays hidden and checked: should it be clicked, the handler bound below checks
  // it again.
  auto* sortCheck = new wxCheckBox(this, ids.sortCheck, "S&ort by");
  sortCheck->SetValue(true);
  sortCheck->Hide();
  sortCombo_ = new wxChoice(this, ids.sortCombo);

  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(radios_[kRangeListed], 0, wxTOP, 3);
  left->Add(new wxStaticText(this, wxID_ANY, "Address Browser"), 0, wxLEFT, 20);
  left->Add(radios_[kRangeSelected], 0, wxTOP, 6);
  left->Add(list_, 1, wxEXPAND | wxLEFT, 20);
  // The sizer calls below pick these controls by position, so a change of order here changes the
  // layout. sortCombo_ must already exist at this point.
  groupAndSort_ = {radios_[kRangeGroup], groupCombo_, new wxStaticText(this, wxID_ANY, "in Address Browser"),
                   new wxStaticText(this, wxID_ANY, "Sort by"), sortCombo_};
  left->Add(groupAndSort_[0], 0, wxTOP, 6);
  left->Add(groupAndSort_[1], 0, wxEXPAND | wxLEFT, 20);
  left->Add(groupAndSort_[2], 0, wxLEFT, 20);
  left->Add(sortCheck, 0, wxTOP, 6);
  left->Add(groupAndSort_[3], 0, wxTOP, 6);
  left->Add(groupAndSort_[4], 0, wxEXPAND);
  SetSizer(left);
  // Hidden controls take no room in the sizer, so a page without these choices closes up.
  ShowGroupAndSort(ids.groupAndSort);

  // Both combos are filled even when measuring, because the best width of a wxChoice follows its
  // texts.
  FillGroups(choice.groupIndex);
  FillSortTexts(choice.sortBy);
  if (!measuring) FillList(choice);

  radios_[kRangeSelected]->Bind(wxEVT_RADIOBUTTON, &CPrWizAddressPicker::OnSelectedChosen, this);
  list_->Bind(wxEVT_LISTBOX, &CPrWizAddressPicker::OnListChanged, this);
  // Picking a group also turns on the group button, so the user need not click both.
  groupCombo_->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { SetRange(kRangeGroup); });
  sortCheck->Bind(wxEVT_CHECKBOX, [sortCheck](wxCommandEvent&) { sortCheck->SetValue(true); });
}

DocViewLink* CPrWizAddressPicker::View() const { return book_ ? book_->GetView() : nullptr; }

void CPrWizAddressPicker::FillList(const AddressChoice& choice) {
  int32_t range = choice.range;
  DocViewLink* view = View();
  if (book_ && view) {
    // Built from the records the browser lists now; rows and record ids are translated through
    // this object from then on.
    addresses_.emplace(*book_, view->GetListedRecordIds(), ids_.addressesOnly);
    // All rows in one go: a list box takes them much faster than one by one.
    wxArrayString texts;
    texts.reserve(addresses_->Rows().size());
    for (const WizardAddressList::Row& row : addresses_->Rows()) texts.push_back(WindowText(row.text));
    list_->Append(texts);
    const std::vector<int32_t> selected = view->GetSelectedRecordIds();
    // Several records selected in the browser override the stored range: with three selected, a
    // stored kRangeListed becomes kRangeSelected. A single one does not, so the stored range
    // stands.
    if (selected.size() > 1) range = kRangeSelected;
    if (range == kRangeSelected) SelectRows(addresses_->RowsOf(selected));
  }
  // Runs without a book too, so that one radio button is on even when the list is empty.
  SetRange(range);
}

void CPrWizAddressPicker::FillGroups(int32_t groupIndex) {
  for (const WizardGroupChoices::Choice& group : groups_.Choices()) groupCombo_->Append(WindowText(group.name));
  // The group is matched by name, and a name not in the combo falls back to the first group.
  SelectText(groupCombo_, groups_.NameOf(groupIndex));
}

void CPrWizAddressPicker::FillSortTexts(const std::string& sortBy) {
  std::vector<const char*> texts(AddressSortTexts().begin(), AddressSortTexts().end());
  // Sorting has to come before the texts are appended. The stored choice is a text and not a
  // position, so it is found again in either order.
  if (ids_.sortAlphabetically)
    std::sort(texts.begin(), texts.end(), [](const char* a, const char* b) { return CompareNoCase1252(a, b) < 0; });
  for (const char* text : texts) sortCombo_->Append(text);
  SelectText(sortCombo_, sortBy);
}

void CPrWizAddressPicker::SetRange(int32_t range) {
  // Guards the array index below: a stored range of 7, say, turns on the first button.
  if (range < kRangeListed || range > kRangeGroup) range = kRangeListed;
  radios_[range]->SetValue(true);
}

void CPrWizAddressPicker::SelectRows(const std::vector<int>& rows) {
  SelectListRows(*list_, rows);
}

AddressChoice CPrWizAddressPicker::Choice() const {
  AddressChoice choice;
  for (int32_t range : {kRangeListed, kRangeSelected, kRangeGroup})
    if (radios_[range]->GetValue()) choice.range = range;
  choice.sortBy = SelectedText(sortCombo_);
  // The combo's position is not used; the selected name is turned back into a group index, the
  // reverse of FillGroups().
  choice.groupIndex = groups_.IndexOf(SelectedText(groupCombo_));
  return choice;
}

void CPrWizAddressPicker::OnSelectedChosen(wxCommandEvent&) {
  DocViewLink* view = View();
  // Replaces the rows selected in the list. Selecting rows from code raises no wxEVT_LISTBOX, so
  // this does not set off OnListChanged().
  if (addresses_ && view) SelectRows(addresses_->RowsOf(view->GetSelectedRecordIds()));
}

void CPrWizAddressPicker::OnListChanged(wxCommandEvent&) {
  // Touching the list means choosing by selection, so the button follows before the rows are
  // looked at.
  SetRange(kRangeSelected);
  wxArrayInt chosen;
  list_->GetSelections(chosen);
  // Deselecting the last row goes back to all addresses and returns early, so the browser keeps
  // the selection it had.
  if (chosen.empty()) {
    theUtility.MessageBoxText(kNothingSelected, wxOK | wxICON_INFORMATION, -1);
    SetRange(kRangeListed);
    radios_[kRangeListed]->SetFocus();
    return;
  }
  DocViewLink* view = View();
  // Row numbers mean nothing to the browser, so they are turned into record ids first.
  if (addresses_ && view) view->SelectRecordIds(addresses_->IdsOf(std::vector<int>(chosen.begin(), chosen.end())));
}
