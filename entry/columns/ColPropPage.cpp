/*
 * Edits which columns one set shows and in what order, for the Address Browser or the Card
 * Tracker. SetDocument must come first: it picks the set, and Fill loads it into the list box,
 * where each line carries its field id as client data. Moving and removing lines work on the list
 * box alone, and UpdateButtons then adjusts the buttons to the new selection. StoreColumns turns
 * the lines back into column positions and hands them to the document.
 */
#include "entry/columns/ColPropPage.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <cstdint>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/store/KelvorDocData.h"
#include "core/ui/draw/BitmapResource.h"
#include "entry/columns/DlgInsertItem.h"

namespace {

// The Card Tracker set's column 1 is its fixed name column, never listed.
constexpr int kTrackerNameColumn = 1;

// The id itself is packed into the pointer, which points at nothing and must not be dereferenced
// or freed. FieldAt undoes the cast.
void* FieldData(int fieldId) { return reinterpret_cast<void*>(static_cast<intptr_t>(fieldId)); }

}  // namespace

CColPropPage::CColPropPage(wxWindow* parent) : wxPanel(parent, kId) {
  auto* text = new wxStaticText(this, wxID_ANY, "In what order do you want to display your columns?");
  list_ = new wxListBox(this, kIdList, wxDefaultPosition, wxSize(220, 240), 0, nullptr, wxLB_EXTENDED);
  auto* up = new wxBitmapButton(this, kIdUp, wxArtProvider::GetBitmap(wxART_GO_UP, wxART_BUTTON));
  auto* down = new wxBitmapButton(this, kIdDown, wxArtProvider::GetBitmap(wxART_GO_DOWN, wxART_BUTTON));
  up->SetToolTip("UP");
  down->SetToolTip("DOWN");
  auto* arrows = new wxBoxSizer(wxVERTICAL);
  arrows->Add(up, 0, wxBOTTOM, 6);
  arrows->Add(down);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdInsert, "Insert Item"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kIdRemove, "Remove Item"));
  auto* listColumn = new wxBoxSizer(wxVERTICAL);
  listColumn->Add(list_, 1, wxEXPAND);
  listColumn->Add(buttons, 0, wxTOP, 6);
  auto* middle = new wxBoxSizer(wxHORIZONTAL);
  picture_ = new wxStaticBitmap(this, kIdPicture, wxBitmap(kPictureSize, kPictureSize));
  middle->Add(picture_, 0, wxRIGHT, 12);
  middle->Add(listColumn, 1, wxEXPAND | wxRIGHT, 6);
  middle->Add(arrows, 0, wxALIGN_CENTER_VERTICAL);
  auto* page = new wxBoxSizer(wxVERTICAL);
  page->Add(text, 0, wxALL, 8);
  page->Add(middle, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  step_ = new wxStaticText(this, kIdStep, wxString());
  page->Add(step_, 0, wxALL, 8);
  SetSizerAndFit(page);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveUp(); }, kIdUp);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { MoveDown(); }, kIdDown);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { InsertItems(); }, kIdInsert);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RemoveItems(); }, kIdRemove);
  list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { UpdateButtons(); });
  UpdateButtons();
}

void CColPropPage::SetDocument(CKelvorDocData& data, bool browserSet) {
  data_ = &data;
  browserSet_ = browserSet;
  title_ = browserSet ? "Address Browser" : "Card Tracker";
  maximum_ = browserSet ? kBrowserMaximum : kTrackerMaximum;
  // A missing picture leaves the picture empty.
  wxBitmap picture;
  picture_->SetBitmap(LoadBitmapResource(browserSet ? "BMP552" : "BMP26572", picture) ? picture : wxBitmap());
  // Fill reads data_ and browserSet_, so both are set before it runs.
  Fill();
}

void CColPropPage::SetWizardMode(bool wizard, const wxString& stepNote) {
  wizard_ = wizard;
  step_->SetLabel(wizard ? stepNote : wxString());
}

// The set the page edits: the active one while it is the set the book
// shows, else the one the book keeps for the other mode.
void CColPropPage::Fill() {
  list_->Clear();
  // On the Card Tracker page while the browser set is active, this compares true with false: the
  // page then reads the kept tracker columns, not the document's current ones.
  const bool active = data_->IsBrowserSetActive() == browserSet_;
  const int first = browserSet_ ? 1 : kTrackerNameColumn + 1;
  const LayoutColumnSet& kept = browserSet_ ? data_->GetBrowserColumns() : data_->GetTrackerColumns();
  const int last = active ? data_->GetLastColumn() : kept.lastIndex;
  for (int column = first; column <= last; ++column) {
    const int field = active ? data_->GetColumnField(column) : kept.fieldIds[column];
    std::string caption;
    // The result is ignored on purpose of the line count: a field without a caption still gets its
    // line, so StoreColumns does not lose the column.
    data_->GetFieldCaption(field, caption, false);
    Insert(GetItemCount(), {caption, field}, false);
  }
  if (GetItemCount() > 0) list_->SetSelection(0);
  // Selecting from code sends no list box event, so the buttons must be updated by hand.
  UpdateButtons();
}

int CColPropPage::GetItemCount() const { return static_cast<int>(list_->GetCount()); }

int CColPropPage::FieldAt(int item) const {
  return static_cast<int>(reinterpret_cast<intptr_t>(list_->GetClientData(static_cast<unsigned>(item))));
}

void CColPropPage::Insert(int position, const Item& item, bool selected) {
  list_->Insert(WindowText(item.text), static_cast<unsigned>(position), FieldData(item.fieldId));
  if (selected) list_->SetSelection(position);
}

// Sorted ascending, because callers take front() as the topmost selected line and back() as the
// lowest.
std::vector<int> CColPropPage::Selected() const {
  wxArrayInt selections;
  list_->GetSelections(selections);
  std::vector<int> items(selections.begin(), selections.end());
  std::sort(items.begin(), items.end());
  return items;
}

void CColPropPage::InsertAfterCaret(const std::vector<Item>& items) {
  const std::vector<int> selected = Selected();
  // New items go below the topmost selected line, or to the top of the list when nothing is
  // selected. Counting the position up keeps them in the order given.
  int position = selected.empty() ? 0 : selected.front() + 1;
  for (const Item& item : items) Insert(position++, item, false);
  UpdateButtons();
}

void CColPropPage::UpdateButtons() {
  const std::vector<int> selected = Selected();
  const bool any = !selected.empty();
  FindWindow(kIdInsert)->Enable(GetItemCount() < kMaxItems);
  // Testing any first keeps front() and back() from being called on an empty vector.
  FindWindow(kIdUp)->Enable(any && selected.front() > 0);
  FindWindow(kIdDown)->Enable(any && selected.back() < GetItemCount() - 1);
  FindWindow(kIdRemove)->Enable(any);
}

// Text and field id are saved before Delete discards them. The line is selected again at its new
// place, so repeated clicks keep moving the same lines.
void CColPropPage::MoveItem(int item, int by) {
  const Item moved{Cp1252::FromUtf8(list_->GetString(static_cast<unsigned>(item)).utf8_string()), FieldAt(item)};
  list_->Delete(static_cast<unsigned>(item));
  Insert(item + by, moved, true);
}

void CColPropPage::MoveUp() {
  const std::vector<int> selected = Selected();
  if (selected.empty() || selected.front() == 0) return;
  for (int item : selected) MoveItem(item, -1);
  UpdateButtons();
}

void CColPropPage::MoveDown() {
  std::vector<int> selected = Selected();
  if (selected.empty() || selected.back() == GetItemCount() - 1) return;
  std::reverse(selected.begin(), selected.end());
  for (int item : selected) MoveItem(item, 1);
  UpdateButtons();
}

void CColPropPage::InsertItems() {
  CDlgInsertItem dialog(this, *this);
  dialog.ShowModal();
  UpdateButtons();
}

void CColPropPage::RemoveItems() {
  std::vector<int> selected = Selected();
  if (selected.empty()) return;
  // Removing every line is refused, so at least one remains and the selection set below has a line
  // to land on.
  if (static_cast<int>(selected.size()) == GetItemCount()) {
    theUtility.MessageBoxText(kLastColumnMessage, wxOK | wxICON_EXCLAMATION,
                              browserSet_ ? kHelpColumnsBrowser : kHelpColumnsTracker);
    return;
  }
  // Deleting from the bottom up leaves the positions still to be deleted unchanged.
  for (auto item = selected.rbegin(); item != selected.rend(); ++item) list_->Delete(static_cast<unsigned>(*item));
  list_->SetSelection(std::min(selected.front(), GetItemCount() - 1));
  UpdateButtons();
}

// Element 0 and, for the Card Tracker, the name column stay; positions past
// the new last column keep the old set's fields.
void CColPropPage::StoreColumns() {
  // Without SetDocument there is no set to store.
  if (!data_) return;
  const bool active = data_->IsBrowserSetActive() == browserSet_;
  const LayoutColumnSet& kept = browserSet_ ? data_->GetBrowserColumns() : data_->GetTrackerColumns();
  int32_t fieldIds[kDocColumnCount];
  for (int column = 0; column < kDocColumnCount; ++column)
    fieldIds[column] = active && column <= data_->GetLastColumn() ? data_->GetColumnField(column) : kept.fieldIds[column];
  const int first = browserSet_ ? 1 : kTrackerNameColumn + 1;
  for (int item = 0; item < GetItemCount(); ++item) fieldIds[first + item] = FieldAt(item);
  // The last index is that of the last line written. Three lines in the Card Tracker fill columns
  // 2, 3 and 4, and 2 - 1 + 3 gives 4.
  const int lastIndex = first - 1 + GetItemCount();
  if (browserSet_)
    data_->SetBrowserColumns(fieldIds, lastIndex);
  else
    data_->SetTrackerColumns(fieldIds, lastIndex);
}
